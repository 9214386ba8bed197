/*
 * Binds every card of a run to its contacts and asks each element whether the text it shows fits,
 * gathering cut values and empty fields into one report. Contacts are grouped into cards first;
 * then each card's paint context goes through the elements of the sides asked for. Answers are
 * kept per element and text across the cards, so a repeated text is looked up instead of measured
 * again.
 */
#include "CardCheck.h"

#include "CardGroups.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QHash>

#include <algorithm>

namespace {
constexpr qsizetype kQuotedLength = 60;

// Whether each text one element showed fits it: a log of 20,000 contacts has a few hundred
// distinct values in most of its fields.
using Measured = QHash<QString, bool>;

bool Fits(const CControlRect& element, const QString& text, const PaintContext& paint, Measured& measured)
{
    const auto known = measured.constFind(text);
    if (known != measured.constEnd())
        return *known;
    // The text alone is the key, so the first card's answer stands for later cards whatever else
    // their paint context holds.
    return *measured.insert(text, element.FitsOnCard(text, paint));
}
}  // namespace

CardCheckReport CheckCards(const Design& design, std::span<const Side> sides, const std::vector<const QSO*>& contacts,
                           int contactsPerCard, const StationDetails* station)
{
    CardCheckReport report;
    // The front sets the limit even when only the back is checked: with contactsPerCard 4 and a
    // front of 3 rows, a card takes at most 3 contacts.
    const auto groups = GroupContacts(contacts, std::min(contactsPerCard, DesignContactRows(design, Side::Front)));
    // What each element of each side measured, by side and list index.
    std::vector<std::vector<Measured>> measured;
    for (const Side side : sides)
        measured.emplace_back(design.GetSide(side).elements.Elements().size());
    report.cards = int(groups.size());
    for (int card = 0; card < int(groups.size()); ++card) {
        const std::span<const QSO* const> group = groups[size_t(card)];
        const PaintContext paint = CardPaint(design, PrintedCard(group, station));
        bool cut = false;
        bool empty = false;
        for (size_t s = 0; s < sides.size(); ++s) {
            const auto& elements = design.GetSide(sides[s]).elements.Elements();
            for (size_t i = 0; i < elements.size(); ++i) {
                const std::optional<CardValue> value = elements[i]->ValueOnCard(paint);
                if (!value)
                    continue;
                if (!Fits(*elements[i], value->text, paint, measured[s][i])) {
                    // A group holds at least one contact, so front() is valid. The finding keeps
                    // the caller's pointer, which must outlive the report.
                    report.cut.push_back({card + 1, sides[s], group.front(), value->field, value->text});
                    cut = true;
                }
                for (const QString& field : value->emptyFields) {
                    report.empty.push_back({card + 1, sides[s], group.front(), field, QString()});
                    empty = true;
                }
            }
        }
        report.cutCards += cut ? 1 : 0;
        report.emptyCards += empty ? 1 : 0;
    }
    return report;
}

QString QuotedValue(const QString& value)
{
    QString shown = value;
    // The pair goes first, or replacing its line feed alone would leave a stray carriage return.
    shown.replace(QLatin1String("\r\n"), QLatin1String(" / ")).replace(u'\n', QLatin1String(" / "));
    if (shown.size() > kQuotedLength)
        shown = shown.left(kQuotedLength) + QStringLiteral("…");
    return u'"' + shown + u'"';
}
