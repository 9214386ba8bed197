/*
 * Passes links to the desktop and words the message for a link that failed, choosing by local
 * file, then mail link, then anything else as a web address.
 */
#include "UrlOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrlQuery>

bool DesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString CannotOpenText(const QUrl& url)
{
    if (url.isLocalFile())
        return QCoreApplication::translate("UrlOpener",
                                           "No program to show this page was found.\n\nOpen it in a web browser:\n%1")
            .arg(QDir::toNativeSeparators(url.toLocalFile()));
    if (url.scheme() == QLatin1String("mailto")) {
        // Full decoding turns escapes back into readable text: "MevQSLPrint%20Error%20Report" is
        // shown with blanks.
        const QString subject = QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
        QString text =
            QCoreApplication::translate("UrlOpener", "No mail program could be started.\n\nPlease write to:\n%1")
                .arg(url.path());
        // A link without a subject gets the address alone; url.path() of a mailto link is the
        // mailbox, without the query.
        if (!subject.isEmpty())
            text += QCoreApplication::translate("UrlOpener", "\nwith the subject \"%1\".").arg(subject);
        return text;
    }
    return QCoreApplication::translate("UrlOpener",
                                       "No web browser could be started.\n\nOpen this address in a web browser:\n%1")
        .arg(url.toDisplayString());
}
