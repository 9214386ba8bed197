#pragma once
// Shared pieces of the shell's tests: a temporary settings store and Documents folder, a
// stand-in canvas that says what state it is in and records the commands it receives, a stand-in
// for the session's commands that records what reaches it, an opener that records what the
// desktop would have opened, and message boxes answered as a user would.

#include "FakePrompts.h"
#include "actions/CommandIds.h"
#include "actions/CommandTarget.h"
#include "app/MainFrame.h"
#include "app/MevQSLPrintApp.h"
#include "app/UrlOpener.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

// Records every link; `opens` false plays a desktop without a browser or mail program.
class RecordingOpener final : public UrlOpener {
public:
    bool Open(const QUrl& url) override
    {
        opened.push_back(url);
        return opens;
    }
    std::vector<QUrl> opened;
    bool opens = true;
};

// What the stand-in canvas says of itself unless a test says otherwise: elements selected, a
// log loaded, a step to undo and one to redo, something to paste. Every card command is
// enabled then.
inline CommandContext BusyCanvas()
{
    CommandContext state;
    state.selected = 2;
    state.elements = 3;
    state.canPaste = true;
    state.qsos = 4;
    state.undoStep = QStringLiteral("Move");
    state.redoStep = QStringLiteral("Move");
    return state;
}

// A plain widget standing in for the canvas. It describes the state a test gives it and
// records every command it runs.
class StandInCanvas : public QWidget, public CommandTarget {
public:
    explicit StandInCanvas(QWidget* parent, const CommandContext& state = BusyCanvas()) : QWidget(parent), state(state)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 150);
    }
    bool OnCommand(int id) override
    {
        received.push_back(id);
        return true;
    }
    void Describe(CommandContext& context) const override
    {
        // The look is the frame's to say.
        const int look = context.look;
        context = state;
        context.look = look;
    }

    CommandContext state;
    std::vector<int> received;
};

// Stands in for the session's commands: records every command it runs. The stand-in canvas says
// the whole state, the log's and the recent designs' included.
class StandInSession : public CommandTarget {
public:
    bool OnCommand(int id) override
    {
        received.push_back(id);
        return true;
    }

    std::vector<int> received;
};

// A temporary settings store and Documents folder for one test.
struct TempEnvironment {
    QTemporaryDir settingsDir;
    QTemporaryDir documentsDir;

    TempEnvironment()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    QString Documents() const { return documentsDir.path(); }

    static QVariant Value(const QString& key)
    {
        return QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).value(key);
    }
    static void SetValue(const QString& key, const QVariant& value)
    {
        QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).setValue(key, value);
    }
};

// An application started with a stand-in canvas in a temporary environment.
struct StartedApp {
    TempEnvironment env;
    RecordingOpener opener;
    FakePrompts prompts;
    // Outlives the frame, which routes to it.
    StandInSession session;
    std::unique_ptr<CMevQSLPrintApp> app;
    StandInCanvas* canvas = nullptr;

    explicit StartedApp(const CommandContext& canvasState = BusyCanvas(), bool start = true)
    {
        app = std::make_unique<CMevQSLPrintApp>(opener, env.Documents());
        app->SetPrompts(&prompts);
        if (!start)
            return;
        const bool ok = app->InitInstance([this, canvasState](QWidget* parent) {
            canvas = new StandInCanvas(parent, canvasState);
            return CanvasParts{canvas, canvas, &session};
        });
        Q_ASSERT(ok);
        Q_UNUSED(ok);
    }
    CMainFrame* Frame() const { return app->MainFrame(); }
};
