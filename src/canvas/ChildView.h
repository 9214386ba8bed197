#pragma once
// The canvas: the one view of the main window. It owns the open design and the editing state,
// paints the card with its grid and the design's elements through an off-screen buffer, and is
// the first to receive every command.

#include "model/CardView.h"
#include "model/ControlTracker.h"
#include "platform/Color.h"
#include "platform/CommandTarget.h"
#include "qso/Qsos.h"

#include <QString>
#include <QWidget>
#include <memory>

class Dc;
class UserPrompts;

class CChildView : public QWidget, public CardView, public CommandTarget {
    Q_OBJECT

public:
    static constexpr int kCardWidth = 550;
    static constexpr int kCardHeight = 350;
    static constexpr COLORREF kBackground = 0xFFFAFF;
    static constexpr COLORREF kGridColor = 0xFA8080;

    explicit CChildView(QWidget* parent = nullptr);
    ~CChildView() override;

    // Opens the design the settings name as the last one opened, if any. Called once the window
    // exists; a design that cannot be read leaves an empty card and a message.
    void OpenLastDesign();
    // Reads the design at path. On success the design, file name and setting are replaced and
    // the zoom is 1; on failure the design and file name stay as they were, and *error says
    // what is wrong with the file.
    bool OpenDesign(const QString& path, QString* error);

    // Paints the area `clip` of the canvas (background, grid, elements) onto `target`.
    void OnDraw(QPainter& target, const QRect& clip);
    void DrawCardGrid(Dc& dc) const;

    // Message boxes and file dialogs go through these; tests answer them in place of a user.
    void SetPrompts(UserPrompts* prompts) { m_prompts = prompts; }
    // The program's folder in the user's Documents, where file dialogs start.
    void SetDocumentsFolder(const QString& folder) { m_documentsFolder = folder; }

    // CardView
    int ZoomFactor() const override { return m_nZoom; }
    void AdoptFileZoom(int zoom) override;
    QSize CardSize() const override { return QSize(m_nCardWidth, m_nCardHeight); }
    int NextSerialNumber() override { return m_nNextID++; }
    void RepaintAll() override { update(); }
    QPoint MousePosition() const override { return m_mousePosition; }
    void SetCursorShape(Qt::CursorShape shape) override { setCursor(shape); }

    // CommandTarget
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
    void UpdateCommand(int id, CommandState& state) const override;

    QSize sizeHint() const override;

    CControlTracker m_Tracker;
    std::int32_t m_nNextID = 100;
    int m_nCardWidth = 0;
    int m_nCardHeight = 0;
    int m_nZoom = 2;
    int m_nTool = 0;
    QString m_strFileName;
    Qsos m_Qsos;

signals:
    // A message for the status bar (for example why the last design could not be opened).
    void statusMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetZoom(int zoom);
    void UpdateCardSize();
    void OnLoadQsosAdif();

    QPoint m_mousePosition;
    std::unique_ptr<UserPrompts> m_dialogPrompts;
    UserPrompts* m_prompts;
    QString m_documentsFolder;
};
