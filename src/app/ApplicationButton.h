#pragma once
// The button at the left end of the ribbon that opens the File menu. Its picture, text and
// size follow the look: a round button (with the program's picture, or the look's own
// emblem) in the older looks, a coloured tab in the Windows 7 mode of the ribbon.

#include "LookManager.h"

#include <QAbstractButton>
#include <QPixmap>

class ApplicationButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ApplicationButton(QWidget* parent = nullptr);

    // The picture is kept as an icon so it is drawn sharp at every scale; a null icon clears it.
    void SetPicture(const QIcon& picture);
    bool HasPicture() const { return !m_picture.isNull(); }
    // The label set by the looks ("f"); the key tip stays what the ribbon gave.
    void SetLabel(const QString& label);
    QString Label() const { return m_label; }
    void SetKeyTip(const QString& tip) { m_keyTip = tip; }
    QString KeyTip() const { return m_keyTip; }
    void SetButtonSize(const QSize& size);
    QSize ButtonSize() const { return m_size; }
    void SetWindows7Mode(bool on);
    bool Windows7Mode() const { return m_windows7; }
    void SetColors(const LookColors& colors);
    // What a tab-shaped button without a picture shows.
    void SetMenuName(const QString& name)
    {
        m_menuName = name;
        update();
    }
    QString ShownText() const;

    // Height of the tab row, where the tab-shaped button sits.
    void SetTabRowHeight(int height);

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintOrb(QPainter& p);
    void PaintTab(QPainter& p);

    QIcon m_picture;
    QString m_label;
    QString m_keyTip;
    QString m_menuName;
    QSize m_size{45, 45};
    bool m_windows7 = false;
    bool m_hover = false;
    int m_tabRowHeight = 24;
    LookColors m_colors;
};
