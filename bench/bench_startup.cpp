// Start-up time: from the moment the process is started to the first painted frame of the
// main window, with the real canvas, ribbon and look. Target: at most 400 ms.
//
// The program starts copies of itself, so the time includes loading the executable and its
// libraries, as a user double-clicking the program would wait for. Each copy uses a fresh
// settings store and Documents folder, so it is a first start: the documents folder is
// created and the help page written.
//
//   bench_startup [runs]        (default 10; uses the offscreen platform when no display)

#include "Timing.h"
#include "app/MevQSLPrintApp.h"
#include "app/SessionWindow.h"
#include "canvas/ChildView.h"
#include "document/Session.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Watches for the first paint of the canvas and ends the run just after it has been drawn.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* view) : m_view(view) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && watched == m_view && event->type() == QEvent::Paint) {
            m_seen = true;
            // Queued, so it runs once this paint has been drawn and shown.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_view;
    bool m_seen = false;
};

int RunChild(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settings;
    QTemporaryDir documents;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    DesktopUrlOpener opener;
    Session session;
    CMevQSLPrintApp app(opener, documents.path());
    SessionWindow window;
    if (!app.InitInstance([&session, &window](QWidget* parent) {
            window = SessionWindow::Make(*static_cast<CMainFrame*>(parent), session, {}, {});
            return window.Parts();
        }))
        return 1;
    FirstPaint watch(window.canvas);
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return RunChild(argc, argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const Stopwatch watch;
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        // Stop the clock at the child's report of its first paint, not at its exit.
        while (child.state() != QProcess::NotRunning && !child.canReadLine())
            child.waitForReadyRead(5000);
        const double ms = watch.Milliseconds();
        const QByteArray line = child.readLine().trimmed();
        child.waitForFinished(10000);
        if (line != "painted") {
            std::fprintf(stderr, "run %d: no painted frame (%s)\n", i + 1, child.readAllStandardError().constData());
            return 1;
        }
        times.push_back(ms);
    }
    const Spread spread = SpreadOf(times);
    std::printf(
        "start-up to first painted frame over %d runs: min %.1f ms, median %.1f ms, max %.1f ms (target 400 ms)\n",
        runs, spread.best, spread.median, spread.worst);
    return 0;
}
