#include "UrlOpener.h"

#include <QDesktopServices>

void DesktopUrlOpener::Open(const QUrl& url) { QDesktopServices::openUrl(url); }
