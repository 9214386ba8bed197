#pragma once
// A group of buttons on a ribbon category, with its label underneath. When the window is
// too narrow the panel first shows its buttons small and at last collapses into a single
// button with the panel's icon, which drops the buttons down in a popup.

#include <QFrame>
#include <QIcon>
#include <vector>

class QLabel;
class QToolButton;
class RibbonButton;

class RibbonPanel : public QFrame {
    Q_OBJECT
public:
    enum class Mode { Large, Small, Collapsed };

    RibbonPanel(const QString& label, const QString& keyTip, QIcon icon, QWidget* parent = nullptr);
    ~RibbonPanel() override;

    // The panel takes the button into its layout; the button's parent becomes the panel.
    void AddButton(RibbonButton* button);

    QString Label() const { return m_label; }
    QString KeyTip() const { return m_keyTip; }
    void SetKeyTip(const QString& tip) { m_keyTip = tip; }
    // See RibbonPanelDef::foldOrder.
    int FoldOrder() const { return m_foldOrder; }
    void SetFoldOrder(int order) { m_foldOrder = order; }
    const std::vector<RibbonButton*>& Buttons() const { return m_buttons; }
    QToolButton* CollapsedButton() const { return m_collapsed; }
    QWidget* Popup() const { return m_popup; }

    void SetMode(Mode mode);
    Mode CurrentMode() const { return m_mode; }
    // Width the panel needs in a mode; measured once and kept until the look changes.
    int WidthFor(Mode mode);
    void ForgetWidths();
    // True when the Small mode differs from Large (some button has a large picture).
    bool HasSmallMode() const;

    // Opens the popup of a collapsed panel under its button.
    void ShowPopup();

private:
    void Arrange(Mode mode);
    void ClearLayout();

    QString m_label;
    QString m_keyTip;
    QIcon m_icon;
    std::vector<RibbonButton*> m_buttons;
    QWidget* m_content = nullptr;  // the buttons, in the panel or in the popup
    QLabel* m_caption = nullptr;
    QToolButton* m_collapsed = nullptr;
    QFrame* m_popup = nullptr;
    Mode m_mode = Mode::Large;
    int m_foldOrder = 0;
    int m_widths[3] = {-1, -1, -1};
};
