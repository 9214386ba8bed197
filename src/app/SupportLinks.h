#pragma once
// The addresses behind "Web Location", "Technical Support" and "Report a Bug".

#include <QString>
#include <QUrl>

namespace SupportLinks {
// "mailto:<mailbox>?subject=MevQSLPrint Error Report&body=Describe here the problem you
// have.%0d%0a%0d%0a": blanks stay as they are, the body ends in two encoded line breaks.
QString ErrorReportLink(const QString& mailbox);
// The link as a URL for the desktop, keeping the encoded line breaks encoded.
QUrl ErrorReportUrl(const QString& mailbox);
}  // namespace SupportLinks
