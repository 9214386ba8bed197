#pragma once
// Hands a web page, a mail link or a local page to the desktop. Reached through an interface
// so that tests can see what would have been opened without starting a browser.

#include <QString>
#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when no program took the link: there is no browser or mail program, or nothing
    // on the desktop says which one to use.
    virtual bool Open(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const QUrl& url) override;
};

// What to tell the user when a link could not be opened: which kind of program was missing
// and the page's path or the address, so that they can open it themselves.
QString CannotOpenText(const QUrl& url);
