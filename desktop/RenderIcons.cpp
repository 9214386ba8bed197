// Draws the icons of the icon theme at build time with the code that draws the window icon,
// so that menus, launchers and file managers show exactly the picture the window shows.
//
// usage: mevqslprint-icons OUTDIR SIZE...
// writes OUTDIR/SIZE/app.png (the program) and OUTDIR/SIZE/document.png (a design file).

#include "app/IconFactory.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {
bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "mevqslprint-icons: cannot write %s\n", qPrintable(path));
    return false;
}
}

int main(int argc, char** argv)
{
    // The build machine need not have a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: mevqslprint-icons OUTDIR SIZE...\n");
        return 2;
    }
    const QDir out(args.first());
    for (const QString& sizeText : args.mid(1)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "mevqslprint-icons: %s is not a size\n", qPrintable(sizeText));
            return 2;
        }
        if (!out.mkpath(sizeText))
            return 1;
        // One pixel per pixel whatever scale factor the build environment sets.
        const QImage appIcon = IconFactory::ApplicationIcon().pixmap(QSize(size, size), 1.0).toImage();
        if (!Save(appIcon, out.filePath(sizeText + QStringLiteral("/app.png"))) ||
            !Save(IconFactory::DesignDocumentImage(size), out.filePath(sizeText + QStringLiteral("/document.png"))))
            return 1;
    }
    return 0;
}
