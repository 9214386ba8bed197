#include "RibbonButton.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

RibbonButton::RibbonButton(int command, const QString& label, const QString& keyTip, QIcon smallIcon, QIcon largeIcon,
                           bool alwaysLarge, QWidget* parent)
    : QToolButton(parent), m_command(command), m_label(label), m_keyTip(keyTip), m_small(std::move(smallIcon)),
      m_large(std::move(largeIcon)), m_alwaysLarge(alwaysLarge)
{
    setObjectName(QStringLiteral("RibbonButton"));
    // The canvas keeps the keyboard focus: clicking a ribbon button must not take it away.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    SetDisplay(Display::Small);
}

QString RibbonButton::TwoLineLabel(const QString& label)
{
    const QStringList words = label.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return label;
    // Break where the longer of the two lines is shortest.
    int best = 1;
    qsizetype bestLength = label.size();
    for (int i = 1; i < words.size(); ++i) {
        const qsizetype first = words.mid(0, i).join(u' ').size();
        const qsizetype second = words.mid(i).join(u' ').size();
        const qsizetype longer = std::max(first, second);
        if (longer < bestLength) {
            bestLength = longer;
            best = i;
        }
    }
    return words.mid(0, best).join(u' ') + u'\n' + words.mid(best).join(u' ');
}

int RibbonButton::LargeHeight()
{
    constexpr int kLeast = 66;
    constexpr int kPicture = 32;
    return std::max(kLeast, kPicture + 2 * QFontMetrics(QApplication::font()).lineSpacing() + 4);
}

int RibbonButton::SmallHeight()
{
    constexpr int kLeast = 22;
    return std::max(kLeast, QFontMetrics(QApplication::font()).lineSpacing() + 6);
}

int RibbonButton::PanelHeight() { return std::max(LargeHeight(), 3 * SmallHeight()); }

// A button that drops a menu says so after its label, where the mark never covers the text.
QString RibbonButton::DropMark() const { return menu() ? QStringLiteral(" \u25BE") : QString(); }

void RibbonButton::SetLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    SetDisplay(m_display);
}

void RibbonButton::SetDisplay(Display display)
{
    if (display == Display::Large && !CanShowLarge())
        display = Display::Small;
    m_display = display;
    if (display == Display::Large) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setIcon(HasLarge() ? m_large : m_small);
        setIconSize(QSize(32, 32));
        // Two text lines under every large picture keep the labels of a panel on one baseline.
        QString text = TwoLineLabel(m_label);
        if (!text.contains(u'\n'))
            text += u'\n';
        setText(text + DropMark());
        setMinimumWidth(44);
        setFixedHeight(LargeHeight());
    } else {
        setToolButtonStyle(m_small.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
        setIcon(m_small);
        setIconSize(QSize(16, 16));
        setText(m_label + DropMark());
        setMinimumWidth(0);
        setFixedHeight(SmallHeight());
    }
}
