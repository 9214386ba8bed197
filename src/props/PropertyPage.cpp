#include "PropertyPage.h"

#include "IntegerBox.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int kLabelGap = 3;  // dialog units between a label and its control

// Every control carries the page font itself. A font it merely inherited would not survive
// the page's move into the sheet once the control was measured: under an application style
// sheet (the program's looks) Qt then falls back to the application font, larger than the
// one the page was laid out with, and captions get clipped.
void GiveFont(QWidget* control, const QFont& font) { control->setFont(font); }

}  // namespace

PropertyPage::PropertyPage(const QString& caption, int widthUnits, int heightUnits)
    : m_caption(caption), m_units(QFontMetrics(PageFont()))
{
    setFont(PageFont());
    setFixedSize(m_units.X(widthUnits), m_units.Y(heightUnits));
}

QFont PropertyPage::PageFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

void PropertyPage::Initialise()
{
    if (m_initialised)
        return;
    m_initialised = true;
    OnInitPage();
}

IntegerBox* PropertyPage::FirstInvalidIntegerBox() const
{
    const auto invalid = std::find_if(m_integerBoxes.begin(), m_integerBoxes.end(),
                                      [](const IntegerBox* box) { return !box->Value().has_value(); });
    return invalid == m_integerBoxes.end() ? nullptr : *invalid;
}

void PropertyPage::Place(QWidget* control, int x, int y, int cx, int cy)
{
    GiveFont(control, font());
    QRect area = m_units.Rect(x, y, cx, cy);
    if (cy == 0)
        area.setHeight(control->sizeHint().height());
    control->setGeometry(area);
}

void PropertyPage::PlaceCaptioned(QWidget* control, int x, int y, int cx, int cy)
{
    GiveFont(control, font());
    QRect area = m_units.Rect(x, y, cx, cy);
    const QSize needed = control->sizeHint();
    area.setWidth(std::max(area.width(), needed.width()));
    area.setHeight(std::max(area.height(), needed.height()));
    control->setGeometry(area);
}

QLabel* PropertyPage::AddLabelFor(QWidget* control, const QString& text)
{
    auto* label = new QLabel(text, this);
    GiveFont(label, font());
    label->setBuddy(control);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect of = control->geometry();
    const int width = label->sizeHint().width();
    label->setGeometry(of.left() - m_units.X(kLabelGap) - width, of.top(), width, of.height());
    return label;
}

IntegerBox* PropertyPage::AddIntegerBox(const QString& name, int x, int y, int cx, int cy)
{
    auto* box = new IntegerBox(this);
    box->setObjectName(name);
    Place(box, x, y, cx, cy);
    m_integerBoxes.push_back(box);
    return box;
}
