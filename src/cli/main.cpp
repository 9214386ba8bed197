// mevqslprint-cli: card work from a script, and a way to check a design without a display.

#include "CliAdif.h"
#include "CliDesign.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {
constexpr int kUsageError = 2;
// A card at 1200 dpi is already 6875 by 4375 pixels.
constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 1200;

// Only the tool's own messages reach the terminal: scripts read stderr, and Qt's notes about
// the session (no runtime folder, no screen) are not about the card.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Usage(QTextStream& err)
{
    err << "usage: mevqslprint-cli dump DESIGN.mevqsl\n"
           "       mevqslprint-cli render DESIGN.mevqsl OUT.png [--zoom 1|2] [--dpi 24..1200]\n"
           "       mevqslprint-cli resave DESIGN.mevqsl OUT.mevqsl\n"
           "       mevqslprint-cli adif LOG.adi"
        << Qt::endl;
    return kUsageError;
}
}  // namespace

int main(int argc, char** argv)
{
    // Rendering needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage(err);
    const QString command = args.takeFirst();

    if (command == QLatin1String("dump") && args.size() == 1)
        return RunDumpCommand(args[0], out, err);
    if (command == QLatin1String("resave") && args.size() == 2)
        return RunResaveCommand(args[0], args[1], err);
    if (command == QLatin1String("adif") && args.size() == 1)
        return RunAdifCommand(args[0], out, err);
    if (command == QLatin1String("render") && args.size() >= 2 && args.size() % 2 == 0) {
        int zoom = 1;
        int dpi = 96;
        for (int i = 2; i < args.size(); i += 2) {
            bool ok = false;
            const int value = args[i + 1].toInt(&ok);
            if (args[i] == QLatin1String("--zoom") && ok && (value == 1 || value == 2))
                zoom = value;
            else if (args[i] == QLatin1String("--dpi") && ok && value >= kMinDpi && value <= kMaxDpi)
                dpi = value;
            else
                return Usage(err);
        }
        return RunRenderCommand(args[0], args[1], zoom, dpi, err);
    }
    return Usage(err);
}
