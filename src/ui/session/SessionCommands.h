#pragma once
// The session's commands: the design's file (New, New Label, Open, Save, Save As, Close, the recent
// designs, files dropped on the card), the design's face (Card Size), templates and My Station, the recovery copies,
// the log (Load QSOs ADIF, Clear QSOs), the preview with a loaded contact, and printing. They act on the session the
// window shows and ask the user through the services they are given; the window's title and the
// commands' states follow what they change. The canvas keeps the commands that edit and arrange
// the card's elements and choose its tools.

#include "SessionServices.h"
#include "actions/CommandTarget.h"
#include "platform/Result.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

class DesignFiles;
class FaceCommands;
class QWidget;
class Session;
class TemplateCommands;

class SessionCommands : public QObject, public CommandTarget {
    Q_OBJECT

public:
    // The session outlives the commands; their dialogs open over window, which outlives them too.
    SessionCommands(Session& session, QWidget& window, SessionServices services = {}, QObject* parent = nullptr);
    ~SessionCommands() override;

    // CommandTarget: the file, template, log, preview and print commands, as the command table
    // gives them to the session.
    bool OnCommand(int id) override;
    void Describe(CommandContext& context) const override;

    // Opens the design the settings name as the last one opened, if any. Called once the window
    // exists; a design that cannot be read leaves an empty card and a status message.
    void OpenLastDesign();
    // Reads the design at path. On success the design and its file name are replaced, the setting
    // remembers the path and the zoom is 1; on failure nothing changes, and the error says what
    // is wrong with the file (Design::LoadFailure words it).
    Result<> OpenDesign(const QString& path);
    // Once the start's design is open (or none was): the template gallery, when the settings
    // offer it to a start that shows no design.
    void OfferTemplatesAtStart();
    // Before the window closes: asks to save a changed design. False when the user cancelled.
    bool MaySaveChanges();
    // "card.mevqsl - MevQSLPrint", with a star before the name while there are unsaved changes,
    // and the side shown after it for a design with a back: "card.mevqsl (Back) - MevQSLPrint".
    QString Title() const;

public slots:
    // A file dropped on the card at point (the canvas's coordinates): a design opens, a picture
    // goes on the card there.
    void Drop(const QString& path, QPoint point);

signals:
    // A message for the status bar (for example why the last design could not be opened).
    void statusMessage(const QString& text);
    // Something a command's enabled or checked state or its text depends on has changed.
    void commandStatesChanged();
    // The window's title changed: another file, or unsaved changes made or saved.
    void titleChanged(const QString& title);

private:
    DesignFiles Files();
    TemplateCommands Templates();
    FaceCommands Faces();
    // The design was replaced by one without a file (a template, a new label).
    void ReplacedByNewDesign();
    void OnDesignChanged();
    void OnLoadQsosAdif();
    // Appends the log's contacts, asking about those already loaded, and says what came of it.
    void LoadLog(const QString& path);
    void OnClearQsos();
    void OnPreviewCommand(int command);
    void OnPrintCommand(int command);

    Session& m_session;
    QWidget& m_window;
    // The real dialogs, for the prompts left unset.
    std::unique_ptr<UserPrompts> m_dialogPrompts;
    SessionServices m_services;
    QString m_title;
};
