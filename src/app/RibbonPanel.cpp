/*
 * Shows one labelled group of ribbon buttons in three ways: large, small, or folded into a single
 * button that opens the group in a popup. One content widget holds the buttons; ShowPopup moves it
 * into the popup and SetMode moves it back when the panel unfolds. RibbonCategory::Fit asks
 * WidthFor what a mode needs and passes its choice to SetMode. Arrange serves both measuring and
 * showing, so WidthFor has to restore the shown arrangement afterwards.
 */
#include "RibbonPanel.h"

#include "RibbonButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kRowsPerColumn = 3;
}  // namespace

RibbonPanel::RibbonPanel(const QString& label, const QString& keyTip, QIcon icon, QWidget* parent)
    : QFrame(parent), m_label(label), m_keyTip(keyTip), m_icon(std::move(icon))
{
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 2, 1, 1);
    outer->setSpacing(1);

    m_content = new QWidget(this);
    m_content->setFixedHeight(RibbonButton::PanelHeight() + 2);
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    outer->addWidget(m_content);

    m_collapsed = new QToolButton(this);
    m_collapsed->setObjectName(QStringLiteral("CollapsedPanel"));
    m_collapsed->setFocusPolicy(Qt::NoFocus);
    m_collapsed->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsed->setIcon(m_icon);
    m_collapsed->setIconSize(QSize(16, 16));
    // The text takes two lines either way: "Font" gets a line break with the mark below it, "Quick
    // Styles" breaks at its space with the mark after "Styles".
    m_collapsed->setText(RibbonButton::TwoLineLabel(m_label) +
                         (m_label.contains(u' ') ? QString() : QStringLiteral("\n")) + QStringLiteral(" \u25BE"));
    m_collapsed->setFixedHeight(RibbonButton::PanelHeight() + 2);
    m_collapsed->setToolTip(m_label);
    m_collapsed->hide();
    outer->addWidget(m_collapsed);
    connect(m_collapsed, &QToolButton::clicked, this, &RibbonPanel::ShowPopup);

    m_caption = new QLabel(m_label, this);
    m_caption->setObjectName(QStringLiteral("RibbonPanelLabel"));
    m_caption->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_caption);

    // The drop-down of a collapsed panel: the panel's buttons over its label, as the panel
    // shows them when there is room.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("RibbonPanelPopup"));
    m_popup->setAttribute(Qt::WA_StyledBackground);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(2, 2, 2, 1);
    popupLayout->setSpacing(1);
    auto* popupCaption = new QLabel(m_label, m_popup);
    popupCaption->setObjectName(QStringLiteral("RibbonPanelLabel"));
    popupCaption->setAlignment(Qt::AlignCenter);
    popupLayout->addWidget(popupCaption);
}

// Qt's parent ownership deletes the content widget even while the popup holds it, as the popup is
// itself a child of the panel.
RibbonPanel::~RibbonPanel() = default;

void RibbonPanel::AddButton(RibbonButton* button)
{
    button->setParent(m_content);
    m_buttons.push_back(button);
    // A command picked from the popup of a collapsed panel closes the popup, as a menu would.
    connect(button, &QToolButton::clicked, m_popup, &QWidget::hide);
    ForgetWidths();
    Arrange(m_mode == Mode::Collapsed ? Mode::Large : m_mode);
}

// True when Small would differ from Large: some button has a large picture and isn't forced large.
// Otherwise Fit starts the panel at Large.
bool RibbonPanel::HasSmallMode() const
{
    for (const RibbonButton* b : m_buttons)
        if (b->HasLarge() && !b->AlwaysLarge())
            return true;
    return false;
}

// Empties the row for a new arrangement. Deleting a layout item leaves its widget alone, so the
// buttons survive as children of m_content.
void RibbonPanel::ClearLayout()
{
    QLayout* row = m_content->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QLayout* column = item->layout()) {
            while (QLayoutItem* inner = column->takeAt(0))
                delete inner;
        }
        delete item;
    }
}

// Lays the buttons out: each large button is a column of its own; small buttons stack three
// to a column, in table order.
void RibbonPanel::Arrange(Mode mode)
{
    ClearLayout();
    auto* row = static_cast<QHBoxLayout*>(m_content->layout());
    QVBoxLayout* column = nullptr;
    for (RibbonButton* b : m_buttons) {
        const bool large = mode == Mode::Large ? b->CanShowLarge() : b->AlwaysLarge();
        b->SetDisplay(large ? RibbonButton::Display::Large : RibbonButton::Display::Small);
        if (large) {
            column = nullptr;
            row->addWidget(b, 0, Qt::AlignTop);
            continue;
        }
        // A large button resets the column, so small ones after it start a new one: large, then
        // four small, gives the large button, a column of three and a column of one.
        if (!column || column->count() == kRowsPerColumn) {
            column = new QVBoxLayout;
            column->setSpacing(0);
            column->setContentsMargins(0, 0, 0, 0);
            column->setAlignment(Qt::AlignTop);
            row->addLayout(column);
        }
        column->addWidget(b, 0, Qt::AlignLeft);
    }
    row->addStretch(0);
    m_content->updateGeometry();
}

void RibbonPanel::SetMode(Mode mode)
{
    // isVisible is also false while a parent is hidden, so a folded panel on a hidden tab goes
    // through the switch again.
    if (mode == m_mode && (mode == Mode::Collapsed) == m_collapsed->isVisible())
        return;
    m_mode = mode;
    if (mode == Mode::Collapsed) {
        Arrange(Mode::Large);
        m_content->hide();
        m_collapsed->show();
        m_caption->hide();
    } else {
        m_popup->hide();
        // The popup keeps the content after it closes; it goes back to index 0, above the caption.
        if (m_content->parentWidget() != this) {
            m_content->setParent(this);
            static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_content);
        }
        Arrange(mode);
        m_collapsed->hide();
        m_content->show();
        m_caption->show();
    }
    updateGeometry();
}

int RibbonPanel::WidthFor(Mode mode)
{
    int& width = m_widths[static_cast<int>(mode)];
    if (width >= 0)
        return width;
    if (mode == Mode::Collapsed) {
        // At least 48 before the 4 extra: a hint of 40 gives 52, a hint of 60 gives 64.
        width = std::max(m_collapsed->sizeHint().width(), 48) + 4;
        return width;
    }
    // Measure by laying the buttons out that way; the visible mode is restored afterwards.
    const Mode shown = m_mode;
    Arrange(mode);
    const int buttons = m_content->layout()->sizeHint().width();
    const int caption = m_caption->sizeHint().width();
    width = std::max(buttons, caption) + 4;
    // A folded panel goes back to Large, the arrangement its popup shows.
    Arrange(shown == Mode::Collapsed ? Mode::Large : shown);
    return width;
}

// A negative width means not measured yet. Needed after a change of buttons, font or style, before
// the next Fit.
void RibbonPanel::ForgetWidths() { m_widths[0] = m_widths[1] = m_widths[2] = -1; }

void RibbonPanel::ShowPopup()
{
    if (m_mode != Mode::Collapsed)
        return;
    if (m_content->parentWidget() != m_popup) {
        m_content->setParent(m_popup);
        static_cast<QVBoxLayout*>(m_popup->layout())->insertWidget(0, m_content);
    }
    Arrange(Mode::Large);
    // Changing the parent hides a widget, and folding hid this one too. It must be shown before
    // adjustSize, which skips hidden children.
    m_content->show();
    m_popup->adjustSize();
    QPoint pos = m_collapsed->mapToGlobal(QPoint(0, m_collapsed->height()));
    if (const QScreen* screen = m_collapsed->screen()) {
        const QRect avail = screen->availableGeometry();
        // Moves the popup left if it would pass the right edge: with the edge at 1919 and a width
        // of 300, x is at most 1619.
        pos.setX(std::min(pos.x(), avail.right() - m_popup->width()));
    }
    m_popup->move(pos);
    m_popup->show();
}
