#include "SupportLinks.h"

namespace SupportLinks {

QString ErrorReportLink(const QString& mailbox)
{
    const QString lineBreak = QStringLiteral("%0d%0a");
    return QStringLiteral("mailto:") + mailbox + QStringLiteral("?subject=MevQSLPrint Error Report") +
           QStringLiteral("&body=Describe here the problem you have.%1%2").arg(lineBreak, lineBreak);
}

QUrl ErrorReportUrl(const QString& mailbox)
{
    // Tolerant parsing encodes the blanks for the mail program and leaves the existing %0d%0a
    // escapes alone, so the body still ends in two line breaks.
    return QUrl(ErrorReportLink(mailbox), QUrl::TolerantMode);
}

}  // namespace SupportLinks
