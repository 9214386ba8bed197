#pragma once
// The canvas: the one view of the main window. It shows the open design, paints the card with
// its grid and the design's elements through an off-screen buffer, and is the first to receive
// every command.

#include "document/Design.h"
#include "model/MevTracker.h"
#include "platform/Color.h"
#include "platform/CommandTarget.h"
#include "qso/Qsos.h"

#include <QString>
#include <QWidget>
#include <memory>

class Dc;
class UserPrompts;

class CChildView : public QWidget, public CursorHost, public CommandTarget {
    Q_OBJECT

public:
    static constexpr COLORREF kBackground = 0xFFFAFF;
    static constexpr COLORREF kGridColor = 0xFA8080;

    explicit CChildView(QWidget* parent = nullptr);
    ~CChildView() override;

    Design& GetDesign() { return m_design; }
    const Design& GetDesign() const { return m_design; }

    // Opens the design the settings name as the last one opened, if any. Called once the window
    // exists; a design that cannot be read leaves an empty card and a message.
    void OpenLastDesign();
    // Reads the design at path. On success the design and its file name are replaced, the setting
    // remembers the path and the zoom is 1; on failure nothing changes, and *error says what is
    // wrong with the file.
    bool OpenDesign(const QString& path, QString* error);

    // Paints the area `clip` of the canvas (background, grid, elements) onto `target`.
    void OnDraw(QPainter& target, const QRect& clip);
    void DrawCardGrid(Dc& dc) const;

    // Message boxes and file dialogs go through these; tests answer them in place of a user.
    void SetPrompts(UserPrompts* prompts) { m_prompts = prompts; }
    // The program's folder in the user's Documents, where file dialogs start.
    void SetDocumentsFolder(const QString& folder) { m_documentsFolder = folder; }

    // CursorHost
    QPoint MousePosition() const override { return m_mousePosition; }
    void SetCursorShape(Qt::CursorShape shape) override { setCursor(shape); }

    // CommandTarget
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
    void UpdateCommand(int id, CommandState& state) const override;

    QSize sizeHint() const override;

    int m_nTool = 0;
    Qsos m_Qsos;

signals:
    // A message for the status bar (for example why the last design could not be opened).
    void statusMessage(const QString& text);
    // Something a command's enabled or checked state or its text depends on has changed.
    void commandStatesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnDesignChanged();
    void OnLoadQsosAdif();

    Design m_design;
    QPoint m_mousePosition;
    std::unique_ptr<UserPrompts> m_dialogPrompts;
    UserPrompts* m_prompts;
    QString m_documentsFolder;
};
