#include "TextStylePage.h"

#include "ColorButton.h"

#include "model/ContactRow.h"
#include "model/ControlProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <array>

namespace {

constexpr int kComboWidth = 48;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// Each box holds its three entries in a fixed order, each entry carrying its flag.
QComboBox* MakeAlignmentBox(QWidget* page, const QString& name, const QStringList& entries,
                            const std::array<std::uint32_t, 3>& flags)
{
    // Each flag travels as item data, so StoreStyle needs no table of positions. EntryFor does
    // count on the order: first, middle, last.
    auto* box = new QComboBox(page);
    box->setObjectName(name);
    for (int i = 0; i < 3; ++i)
        box->addItem(entries[i], QVariant::fromValue(flags[std::size_t(i)]));
    return box;
}

// The later test wins, so a format with both flags selects the third entry.
int EntryFor(std::uint32_t format, std::uint32_t middle, std::uint32_t last)
{
    // With neither flag set the first entry stands, Left or Top, whose own flag is 0.
    int entry = 0;
    if (format & middle)
        entry = 1;
    if (format & last)
        entry = 2;
    return entry;
}

std::uint32_t FlagOf(const QComboBox* box) { return box->currentIndex() < 0 ? 0 : box->currentData().toUInt(); }

}  // namespace

TextStylePage::TextStylePage(const QString& caption, int widthUnits, int heightUnits, ControlProperties& record,
                             PropDialogs& dialogs)
    : PropertyPage(caption, widthUnits, heightUnits), m_record(&record), m_dialogs(&dialogs)
{
}

void TextStylePage::AddStyleControls(const StyleLayout& layout)
{
    m_font = new QPushButton(tr("&Font"), this);
    m_font->setObjectName(QStringLiteral("font"));
    Place(m_font, layout.buttonsX, 11, kButtonWidth, kButtonHeight);

    m_textColor = new ColorButton(*m_dialogs, this);
    m_textColor->setObjectName(QStringLiteral("textColor"));
    Place(m_textColor, layout.buttonsX, 29, kButtonWidth, kButtonHeight);
    AddLabelFor(m_textColor, tr("Te&xt Color"));

    m_backColor = new ColorButton(*m_dialogs, this);
    m_backColor->setObjectName(QStringLiteral("backColor"));
    Place(m_backColor, layout.buttonsX, 47, kButtonWidth, kButtonHeight);
    AddLabelFor(m_backColor, tr("&Back Color"));
    m_backColor->EnableNoColour();

    m_horz = MakeAlignmentBox(this, QStringLiteral("horzAlign"), {tr("Left"), tr("Center"), tr("Right")},
                              {0, kCenter, kRight});
    Place(m_horz, layout.alignX, layout.horzY, kComboWidth);
    AddLabelFor(m_horz, tr("&Horz Align"));

    m_vert = MakeAlignmentBox(this, QStringLiteral("vertAlign"), {tr("Top"), tr("Center"), tr("Bottom")},
                              {0, kVCenter, kBottom});
    Place(m_vert, layout.alignX, layout.vertY, kComboWidth);
    AddLabelFor(m_vert, tr("&Vert Align"));

    m_singleLine = new QCheckBox(tr("&SingleLine"), this);
    m_singleLine->setObjectName(QStringLiteral("singleLine"));
    PlaceCaptioned(m_singleLine, layout.singleLineX, layout.singleLineY, 47, 10);
}

void TextStylePage::ShowStyle(bool singleLineFromRecord)
{
    m_textColor->SetColor(m_record->TextColor);
    m_backColor->SetColor(m_record->BackColor);
    const std::uint32_t format = m_record->TextFormat;
    m_horz->setCurrentIndex(EntryFor(format, kCenter, kRight));
    m_vert->setCurrentIndex(EntryFor(format, kVCenter, kBottom));
    // When the argument is false the box starts clear, whatever the record's format says.
    m_singleLine->setChecked(singleLineFromRecord && (format & kSingleLine));
}

void TextStylePage::StoreStyle()
{
    m_record->TextFormat = FlagOf(m_horz) | FlagOf(m_vert) | (m_singleLine->isChecked() ? kSingleLine : kWordBreak);
    m_record->BackColor = m_backColor->Color();
    m_record->TextColor = m_textColor->Color();
}

void TextStylePage::AddContactRowBox(int x, int y)
{
    m_row = new QSpinBox(this);
    m_row->setObjectName(QStringLiteral("row"));
    m_row->setRange(1, kMaxContactRows);
    m_row->setToolTip(tr("When contacts with the same station share a card, the contact this element shows: "
                         "1 the first, 2 the second, and so on."));
    Place(m_row, x, y, 30, 12);
    AddLabelFor(m_row, tr("Contact &row"));
}

void TextStylePage::ShowContactRow()
{
    // The spin box limits what it is given to its range, so a row above kMaxContactRows would show
    // as kMaxContactRows.
    if (m_row)
        m_row->setValue(ContactRow(*m_record));
}

void TextStylePage::StoreContactRow()
{
    if (m_row)
        SetContactRow(*m_record, m_row->value());
}

void TextStylePage::AddShrinkBox(int x, int y)
{
    m_shrink = new QCheckBox(tr("Shrin&k to fit"), this);
    m_shrink->setObjectName(QStringLiteral("shrinkToFit"));
    m_shrink->setToolTip(tr("A value too long for the element is printed smaller, down to half the font's size, "
                            "so that it is not cut off."));
    PlaceCaptioned(m_shrink, x, y, 60, 10);
}

void TextStylePage::AddDateBox(int x, int y, Dates dates)
{
    m_dates = new QComboBox(this);
    m_dates->setObjectName(QStringLiteral("dateStyle"));
    const QDate example(2024, 6, 1);
    for (const DateStyle style : DateStyles()) {
        if (style == DateStyle::AsLogged)
            m_dates->addItem(dates == Dates::OfTheLog ? tr("As logged") : FormatDate(example, style), int(style));
        else if (style != DateStyle::DayMonthYear || dates == Dates::OfTheLog)
            m_dates->addItem(FormatDate(example, style), int(style));
    }
    Place(m_dates, x, y, 70);
    AddLabelFor(m_dates, tr("Date for&mat"));
}

void TextStylePage::ShowTextSettings()
{
    const ControlProperties::TextSettings& settings = m_record->textSettings;
    if (m_shrink)
        m_shrink->setChecked(settings.shrinkToFit);
    if (m_dates) {
        const int entry = m_dates->findData(int(settings.dateStyle));
        // The QSO field lists no "01Jun2024" of its own: its own form is that.
        m_dates->setCurrentIndex(entry >= 0 ? entry : 0);
    }
}

void TextStylePage::StoreTextSettings()
{
    ControlProperties::TextSettings& settings = m_record->textSettings;
    if (m_shrink)
        settings.shrinkToFit = m_shrink->isChecked();
    if (m_dates && m_dates->currentIndex() >= 0)
        settings.dateStyle = DateStyleOf(m_dates->currentData().toInt()).value_or(DateStyle::AsLogged);
}
