/*
 * Turns the print choices into flat keys of the program's settings store and back. Each call opens
 * the store anew, and each setter returns what SettingsFile::Write reports, so the caller learns
 * whether the values were kept. Readers trust no stored number: it passes through Whole,
 * Millimetres or a check of its own, and a missing or unusable one gives a default instead of
 * reaching a print job. Enums are stored as their integers, so renumbering one changes what
 * existing settings mean. The four offsets are shared by the calibration and the run options, and
 * whichever is kept last wins.
 */
#include "PrintSettings.h"

#include "model/ContactRow.h"
#include "platform/SettingsFile.h"
#include "ui/printrun/ContactTableModel.h"

#include <algorithm>

namespace {
// These names tie existing settings to the program: a renamed key reads as unset, and the value
// under the old name is no longer found.
const QString kOffsetXKey = QStringLiteral("Settings/PrinterOffsetX");
const QString kOffsetYKey = QStringLiteral("Settings/PrinterOffsetY");
const QString kBackOffsetXKey = QStringLiteral("Settings/BackOffsetX");
const QString kBackOffsetYKey = QStringLiteral("Settings/BackOffsetY");
const QString kSidesKey = QStringLiteral("PrintRun/Sides");
const QString kTwoSidedKey = QStringLiteral("PrintRun/TwoSided");
const QString kFlipKey = QStringLiteral("PrintRun/Flip");
const QString kFaceDownKey = QStringLiteral("PrintRun/FaceDown");
const QString kLayoutKey = QStringLiteral("PrintRun/Layout");
const QString kStartKey = QStringLiteral("PrintRun/StartPosition");
const QString kGroupKey = QStringLiteral("PrintRun/ContactsPerCard");
const QString kFillKey = QStringLiteral("PrintRun/FillLastSheet");
const QString kStockKey = QStringLiteral("PrintRun/Stock");
const QString kFitKey = QStringLiteral("PrintRun/FitPrintable");
const QString kUnsentKey = QStringLiteral("PrintRun/OnlyUnsent");
const QString kFromKey = QStringLiteral("PrintRun/From");
const QString kToKey = QStringLiteral("PrintRun/To");
const QString kCallKey = QStringLiteral("PrintRun/Call");
const QString kOrderKey = QStringLiteral("PrintRun/Order");
const QString kSortColumnKey = QStringLiteral("PrintRun/SortColumn");
const QString kSortDescendingKey = QStringLiteral("PrintRun/SortDescending");
const QString kSentViaKey = QStringLiteral("PrintRun/SentVia");
const QString kPrinterKey = QStringLiteral("Printer/Name");
// The presence of this key also tells SavedPrinterSetup that a setup was kept at all.
const QString kPaperWidthKey = QStringLiteral("Printer/PaperWidthMm");
const QString kPaperHeightKey = QStringLiteral("Printer/PaperHeightMm");
const QString kLandscapeKey = QStringLiteral("Printer/Landscape");
// Paper larger than this is no paper a printer takes (a setting edited by hand).
constexpr double kMaxPaperMm = 2000.0;

QSettings Store() { return SettingsFile::Open(); }

// Only sets the values; the caller must still pass the store to SettingsFile::Write to learn
// whether they were kept.
void SetOffsets(QSettings& store, const PrintRunOptions& options)
{
    store.setValue(kOffsetXKey, options.offsetXMm);
    store.setValue(kOffsetYKey, options.offsetYMm);
    store.setValue(kBackOffsetXKey, options.backOffsetXMm);
    store.setValue(kBackOffsetYKey, options.backOffsetYMm);
}

// A setting edited by hand may hold anything: what is not a number within the range reads as
// the default.
double Millimetres(const QVariant& value)
{
    bool ok = false;
    const double mm = value.toDouble(&ok);
    // "nan" converts with ok true and would pass through clamp unchanged, so mm == mm, false for
    // NaN alone, turns it into 0. A number beyond the limit moves to the nearest limit.
    return ok && mm == mm ? std::clamp(mm, -PrintRunOptions::kMaxOffsetMm, PrintRunOptions::kMaxOffsetMm) : 0.0;
}

// Gives the number only when it lies in low to high, both included. Unlike Millimetres it does not
// clamp: with low 1, high 4 and otherwise 1, a stored 9 gives 1, not 4. A missing key fails the
// conversion and gives otherwise too.
int Whole(const QVariant& value, int low, int high, int otherwise)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number >= low && number <= high ? number : otherwise;
}

// No day is written as empty text, which replaces a day kept earlier and reads back as an invalid
// date.
QString DayText(const QDate& day) { return day.isValid() ? day.toString(Qt::ISODate) : QString(); }
}  // namespace

namespace PrintSettings {

// Leaves the other options of the last run as they are, so a calibration does not pass for a run.
Result<> SetPrinterOffsetsMm(const PrintRunOptions& options)
{
    QSettings store = Store();
    SetOffsets(store, options);
    return SettingsFile::Write(store);
}

PrintRunOptions LastRunOptions(const CardStockList& stocks)
{
    const QSettings store = Store();
    PrintRunOptions options;
    // The two enumerators are the ends of the accepted range, here and for the enums below; a new
    // value outside them would be read as the default until the range is widened.
    options.layout = SheetLayout(
        Whole(store.value(kLayoutKey), int(SheetLayout::FourUp), int(SheetLayout::OneUp), int(options.layout)));
    if (const CardStock* stock = stocks.Find(store.value(kStockKey).toString()))
        options.stock = *stock;
    options.fitPrintable = store.value(kFitKey, true).toBool();
    // Read after layout and stock, because CardsPerSheet needs both. If the stock is gone and the
    // sheet now holds four cards, a saved position 8 starts at 1 instead of beyond the sheet.
    options.startPosition = Whole(store.value(kStartKey), 1, CardsPerSheet(options), 1);
    options.contactsPerCard = Whole(store.value(kGroupKey), 1, kMaxContactRows, 1);
    options.fillLastSheet = store.value(kFillKey, true).toBool();
    options.offsetXMm = Millimetres(store.value(kOffsetXKey));
    options.offsetYMm = Millimetres(store.value(kOffsetYKey));
    options.backOffsetXMm = Millimetres(store.value(kBackOffsetXKey));
    options.backOffsetYMm = Millimetres(store.value(kBackOffsetYKey));
    options.sides = Sides(Whole(store.value(kSidesKey), int(Sides::Front), int(Sides::Both), int(options.sides)));
    options.twoSided = TwoSided(
        Whole(store.value(kTwoSidedKey), int(TwoSided::Duplex), int(TwoSided::OneSideAtATime), int(options.twoSided)));
    options.flip =
        SheetFlip(Whole(store.value(kFlipKey), int(SheetFlip::LongEdge), int(SheetFlip::ShortEdge), int(options.flip)));
    options.faceDown = store.value(kFaceDownKey, options.faceDown).toBool();
    return options;
}

Result<> SetLastRunOptions(const PrintRunOptions& options)
{
    QSettings store = Store();
    SetOffsets(store, options);
    store.setValue(kLayoutKey, int(options.layout));
    store.setValue(kSidesKey, int(options.sides));
    store.setValue(kTwoSidedKey, int(options.twoSided));
    store.setValue(kFlipKey, int(options.flip));
    store.setValue(kFaceDownKey, options.faceDown);
    store.setValue(kStartKey, options.startPosition);
    store.setValue(kGroupKey, options.contactsPerCard);
    store.setValue(kFillKey, options.fillLastSheet);
    // Without a stock an empty name is written, so that the stock of an earlier run does not come
    // back.
    store.setValue(kStockKey, options.stock ? options.stock->name : QString());
    store.setValue(kFitKey, options.fitPrintable);
    return SettingsFile::Write(store);
}

std::optional<PrinterSetup> SavedPrinterSetup()
{
    const QSettings store = Store();
    if (!store.contains(kPaperWidthKey))
        return std::nullopt;
    PrinterSetup setup;
    setup.printer = store.value(kPrinterKey).toString();
    bool wide = false, high = false;
    const double width = store.value(kPaperWidthKey).toDouble(&wide);
    const double height = store.value(kPaperHeightKey).toDouble(&high);
    // Both sides must be usable, or setup.paper stays at its default while printer and orientation
    // are still taken: 210 by 297 passes, 0 by 297 does not. The fuzzy match lets a size that is
    // off by a rounding come back as the standard paper.
    if (wide && high && width > 0 && height > 0 && width <= kMaxPaperMm && height <= kMaxPaperMm)
        setup.paper = QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    setup.orientation = store.value(kLandscapeKey, false).toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return setup;
}

Result<> SetPrinterSetup(const PrinterSetup& setup)
{
    QSettings store = Store();
    // The paper is kept as its size rather than its name, so one outside the standard sizes
    // survives as well. Orientation is not part of a QPageSize and has its own key.
    const QSizeF paper = setup.paper.size(QPageSize::Millimeter);
    store.setValue(kPrinterKey, setup.printer);
    store.setValue(kPaperWidthKey, paper.width());
    store.setValue(kPaperHeightKey, paper.height());
    store.setValue(kLandscapeKey, setup.orientation == QPageLayout::Landscape);
    return SettingsFile::Write(store);
}

ContactChoice LastContactChoice()
{
    const QSettings store = Store();
    ContactChoice choice;
    choice.filter.onlyUnsent = store.value(kUnsentKey, false).toBool();
    // A missing or malformed day gives an invalid QDate, the same value DayText stores as empty
    // text.
    choice.filter.from = QDate::fromString(store.value(kFromKey).toString(), Qt::ISODate);
    choice.filter.to = QDate::fromString(store.value(kToKey).toString(), Qt::ISODate);
    choice.filter.call = store.value(kCallKey).toString();
    choice.order = ContactOrder(
        Whole(store.value(kOrderKey), int(ContactOrder::Log), int(ContactOrder::Bureau), int(ContactOrder::Log)));
    // -1 is no column; a stored column past the table's last one ends up there too.
    choice.sortColumn = Whole(store.value(kSortColumnKey), 0, ContactTableModel::ColumnCount - 1, -1);
    choice.sortDescending = store.value(kSortDescendingKey, false).toBool();
    return choice;
}

Result<> SetLastContactChoice(const ContactChoice& choice)
{
    QSettings store = Store();
    store.setValue(kUnsentKey, choice.filter.onlyUnsent);
    store.setValue(kFromKey, DayText(choice.filter.from));
    store.setValue(kToKey, DayText(choice.filter.to));
    store.setValue(kCallKey, choice.filter.call);
    store.setValue(kOrderKey, int(choice.order));
    store.setValue(kSortColumnKey, choice.sortColumn);
    store.setValue(kSortDescendingKey, choice.sortDescending);
    return SettingsFile::Write(store);
}

QslRoute LastSentVia()
{
    // A code that RouteOfCode does not know counts as unset.
    return SentMark::RouteOfCode(Store().value(kSentViaKey).toString()).value_or(QslRoute::Bureau);
}

Result<> SetLastSentVia(QslRoute via)
{
    QSettings store = Store();
    // Stored as the route's code, not its integer, so the order of the enumerators does not matter
    // here.
    store.setValue(kSentViaKey, QString::fromLatin1(SentMark::ViaCode(via)));
    return SettingsFile::Write(store);
}

}  // namespace PrintSettings
