#pragma once
// Hands a web page, a mail link or a local page to the desktop. Reached through an interface
// so that tests can see what would have been opened without starting a browser.

#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // The result is not examined by any caller: a missing browser or mail program leaves the
    // command without effect, and the desktop reports that itself.
    virtual void Open(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    void Open(const QUrl& url) override;
};
