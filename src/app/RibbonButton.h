#pragma once
// One command button of a ribbon panel. It shows its large picture with the label under it,
// or its small picture with the label beside it, as the panel's layout asks; a button without
// a large picture is only ever shown small.

#include <QIcon>
#include <QToolButton>

class RibbonButton : public QToolButton {
    Q_OBJECT
public:
    enum class Display { Large, Small };

    RibbonButton(int command, const QString& label, const QString& keyTip, QIcon smallIcon, QIcon largeIcon,
                 bool alwaysLarge, QWidget* parent = nullptr);

    int Command() const { return m_command; }
    QString Label() const { return m_label; }
    QString KeyTip() const { return m_keyTip; }
    void SetKeyTip(const QString& tip) { m_keyTip = tip; }
    QIcon SmallIcon() const { return m_small; }
    QIcon LargeIcon() const { return m_large; }
    bool HasLarge() const { return !m_large.isNull(); }
    bool AlwaysLarge() const { return m_alwaysLarge; }
    bool CanShowLarge() const { return HasLarge() || m_alwaysLarge; }

    void SetDisplay(Display display);
    // Shows another label in the same display.
    void SetLabel(const QString& label);
    Display CurrentDisplay() const { return m_display; }

    // Large buttons break a label of several words over two lines, as the ribbon does.
    static QString TwoLineLabel(const QString& label);

    // The heights of a large button (its picture over two lines of label) and of a small one (one
    // line beside its picture), for the application's font: at least those of a 9-point Latin
    // font, taller for a font of taller lines (Japanese).
    static int LargeHeight();
    static int SmallHeight();
    // A panel's buttons: a large one, or three small ones above each other.
    static int PanelHeight();

private:
    QString DropMark() const;

    int m_command;
    QString m_label;
    QString m_keyTip;
    QIcon m_small;
    QIcon m_large;
    bool m_alwaysLarge;
    Display m_display = Display::Small;
};
