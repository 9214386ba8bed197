// Draws the icons of the icon theme at build time from the program's own picture files, so
// that menus, launchers and file managers show exactly the picture the window shows.
//
// usage: mevqslprint-icons OUTDIR APP.svg DOCUMENT.svg SIZE...
// writes OUTDIR/SIZE/app.png (the program) and OUTDIR/SIZE/document.png (a design file).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
bool Render(const QString& svgPath, int size, const QString& path)
{
    QSvgRenderer svg(svgPath);
    if (!svg.isValid()) {
        std::fprintf(stderr, "mevqslprint-icons: cannot read %s\n", qPrintable(svgPath));
        return false;
    }
    // One pixel per pixel whatever scale factor the build environment sets.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "mevqslprint-icons: cannot write %s\n", qPrintable(path));
    return false;
}
}  // namespace

int main(int argc, char** argv)
{
    // The build machine need not have a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: mevqslprint-icons OUTDIR APP.svg DOCUMENT.svg SIZE...\n");
        return 2;
    }
    const QDir out(args[0]);
    const QString& appSvg = args[1];
    const QString& documentSvg = args[2];
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "mevqslprint-icons: %s is not a size\n", qPrintable(sizeText));
            return 2;
        }
        if (!out.mkpath(sizeText))
            return 1;
        if (!Render(appSvg, size, out.filePath(sizeText + QStringLiteral("/app.png"))) ||
            !Render(documentSvg, size, out.filePath(sizeText + QStringLiteral("/document.png"))))
            return 1;
    }
    return 0;
}
