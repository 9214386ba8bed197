#pragma once
// Shared pieces of the shell's tests: a temporary settings store and Documents folder, a
// stand-in canvas that records the commands it receives, an opener that records what the
// desktop would have opened, and message boxes answered as a user would.

#include "app/MainFrame.h"
#include "app/MevQSLPrintApp.h"
#include "app/UrlOpener.h"
#include "FakePrompts.h"
#include "platform/CommandIds.h"
#include "platform/CommandTarget.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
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

// A plain widget standing in for the canvas. It handles the commands it is told to, answers
// their states as told (disabled, checked, named after a step like "Undo Move") and records
// every command it runs.
class StandInCanvas : public QWidget, public CommandTarget {
public:
    explicit StandInCanvas(QWidget* parent, std::set<int> handled = {}) : QWidget(parent), handled(std::move(handled))
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 150);
    }
    bool HandlesCommand(int id) const override { return handled.count(id) != 0; }
    void OnCommand(int id) override { received.push_back(id); }
    void UpdateCommand(int id, CommandState& state) const override
    {
        if (disabled.count(id))
            state.enabled = false;
        if (checked.count(id))
            state.checked = true;
        if (const auto it = texts.find(id); it != texts.end())
            state.text = it->second;
    }

    std::set<int> handled;
    std::set<int> disabled;
    std::set<int> checked;
    std::map<int, QString> texts;
    std::vector<int> received;
};

// Every command the finished canvas handles, so that only the commands nothing handles stay
// disabled.
inline std::set<int> CanvasCommands()
{
    std::set<int> ids = {cmd::InsertPicture, cmd::InsertTextBox, cmd::InsertLine,      cmd::InsertRect,
                         cmd::InsertDate,    cmd::InsertQsoField, cmd::InsertTextArt,  cmd::InsertQsoGrid,
                         cmd::Select,        cmd::Delete,        cmd::ZoomIn,          cmd::ZoomOut,
                         cmd::Properties,    cmd::AlignLeft,     cmd::AlignTop,        cmd::AlignBottom,
                         cmd::AlignRight,    cmd::BringToFront,  cmd::SendToBack,      cmd::SpaceAcross,
                         cmd::SpaceDown,     cmd::CenterHorizontal, cmd::CenterVertical, cmd::FileNew,
                         cmd::FileOpen,      cmd::FileSave,      cmd::FileSaveAs,      cmd::FilePrint,
                         cmd::FilePrintDirect, cmd::FilePrintPreview, cmd::LoadQsosAdif, cmd::PrintQsos,
                         cmd::ClearQsos};
    for (int id = cmd::QsoFieldCall; id <= cmd::QsoFieldMode; ++id)
        ids.insert(id);
    return ids;
}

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

    static QVariant Value(const QString& key) { return QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).value(key); }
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
    std::unique_ptr<CMevQSLPrintApp> app;
    StandInCanvas* canvas = nullptr;

    explicit StartedApp(std::set<int> canvasCommands = CanvasCommands(), bool start = true)
    {
        app = std::make_unique<CMevQSLPrintApp>(opener, env.Documents());
        app->SetPrompts(&prompts);
        if (!start)
            return;
        const bool ok = app->InitInstance([this, canvasCommands](QWidget* parent) {
            canvas = new StandInCanvas(parent, canvasCommands);
            return CanvasParts{canvas, canvas};
        });
        Q_ASSERT(ok);
        Q_UNUSED(ok);
    }
    CMainFrame* Frame() const { return app->MainFrame(); }
};
