/*
 * Reads and writes the user's card stocks as a text file of [name] sections with key = value
 * lines. Parse goes through the lines in order, keeps one stock open at a time and hands each
 * setting to ReadLine; a stock is completed, checked and added to the list when the next section
 * or the end of the text closes it. The first mistake ends the reading with an error naming its
 * line, so a caller gets all stocks or none. Format writes the same keys that ReadLine takes.
 */
#include "CardStockFile.h"

#include "CardStocks.h"
#include "platform/AppInfo.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cmath>

namespace {

std::optional<double> Number(const QString& text)
{
    // The C locale makes the decimal sign a point on every system, so a file can move between
    // them. The finite check refuses words such as inf and nan, which the conversion itself
    // accepts.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// "W x H" (or with ×): two numbers.
std::optional<QSizeF> Pair(const QString& text)
{
    QString plain = text;
    plain.replace(QChar(0x00D7), QLatin1Char('x'));
    // Empty parts are kept so that "90 x" still has two parts and fails on the missing number,
    // while "90 x 140 x 2" fails on the count.
    const QStringList parts = plain.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> first = Number(parts[0]);
    const std::optional<double> second = Number(parts[1]);
    if (!first || !second)
        return std::nullopt;
    return QSizeF(*first, *second);
}

std::optional<int> Whole(double value)
{
    // The range is checked before the cast, since converting a double too large for an int is
    // undefined. 2.5 is refused; a negative whole number passes here.
    return value == std::floor(value) && std::abs(value) <= 1e6 ? std::optional(int(value)) : std::nullopt;
}

// A paper's name, maybe followed by "landscape", or its size in millimetres.
bool ReadPage(const QString& text, CardStock& stock)
{
    // Trying the size first takes nothing from the names: "Executive" also splits at its x, but
    // neither half is a number.
    if (const std::optional<QSizeF> size = Pair(text)) {
        stock.pageId = QPageSize::Custom;
        stock.pageMm = *size;
        return true;
    }
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (words.size() == 2 && words[1].compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0) {
        orientation = QPageLayout::Landscape;
        words.removeLast();
    }
    if (words.size() != 1)
        return false;
    // Goes through all of Qt's page sizes and compares their keys in any letter case. Custom is
    // passed over because it is a name without a size; such a page has to be given as W x H.
    for (int id = 0; id < int(QPageSize::LastPageSize) + 1; ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(words[0], Qt::CaseInsensitive) == 0) {
            stock.pageId = pageId;
            stock.pageMm = CardStocks::PaperMm(pageId, orientation);
            return true;
        }
    }
    return false;
}

// One "key = value" line into the stock; the reason when it says nothing a stock takes.
std::optional<QString> ReadLine(const QString& key, const QString& value, CardStock& stock, bool& pitchGiven)
{
    if (key == QLatin1String("page"))
        return ReadPage(value, stock)
                   ? std::nullopt
                   : std::optional(QCoreApplication::translate("CardStockFile",
                                                               "the page is a paper's name (A4, Letter, A4 "
                                                               "landscape) or W x H in millimetres"));
    if (key == QLatin1String("kind")) {
        // Compares with the same KindText that Format writes, so a change to those texts also
        // changes which files can be read.
        for (const StockKind kind :
             {StockKind::LoosePaper, StockKind::CardSheet, StockKind::LabelSheet, StockKind::Roll})
            if (value.compare(CardStocks::KindText(kind), Qt::CaseInsensitive) == 0) {
                stock.kind = kind;
                return std::nullopt;
            }
        return QCoreApplication::translate("CardStockFile", "the kind is loose paper, card sheet, label sheet or roll");
    }
    if (key == QLatin1String("turned")) {
        if (value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
            value.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0) {
            stock.turned = value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
            return std::nullopt;
        }
        return QCoreApplication::translate("CardStockFile", "turned is yes or no");
    }
    // Parsed before the key is looked at, because every key left takes two numbers; a failure is
    // reported only once the key is known to be one of them.
    const std::optional<QSizeF> pair = Pair(value);
    if (key == QLatin1String("grid")) {
        // Columns are the first number and rows the second, carried as the pair's width and
        // height. Both are checked before either is stored, so a refused line leaves the grid as
        // it was.
        const std::optional<int> columns = pair ? Whole(pair->width()) : std::nullopt;
        const std::optional<int> rows = pair ? Whole(pair->height()) : std::nullopt;
        if (!columns || !rows)
            return QCoreApplication::translate("CardStockFile", "the grid is COLUMNS x ROWS, whole numbers");
        stock.columns = *columns;
        stock.rows = *rows;
        return std::nullopt;
    }
    // Points at the field to fill for cell and pitch. It stays null for margin, which is a point
    // and not a size, and for an unknown key.
    QSizeF* size = key == QLatin1String("cell")    ? &stock.cellMm
                   : key == QLatin1String("pitch") ? &stock.pitchMm
                                                   : nullptr;
    // Comes before the check of the numbers, so that "colour = red" is reported as an unknown key
    // and not as a bad measure.
    if (!size && key != QLatin1String("margin"))
        return QCoreApplication::translate("CardStockFile",
                                           "\"%1\" is none of page, cell, grid, margin, pitch, turned and kind")
            .arg(key);
    if (!pair)
        return QCoreApplication::translate("CardStockFile", "the %1 is two numbers of millimetres, as 90 x 140")
            .arg(key);
    if (size)
        *size = *pair;
    else
        stock.marginMm = QPointF(pair->width(), pair->height());
    // Remembered so that Parse can tell a pitch from the file from one left at its default.
    pitchGiven = pitchGiven || size == &stock.pitchMm;
    return std::nullopt;
}

IoError LineError(int line, const QString& reason)
{
    return {IoError::Stage::Content, QCoreApplication::translate("CardStockFile", "line %1: %2").arg(line).arg(reason),
            std::nullopt};
}

// Eight significant digits in the C locale, which Number reads back; trailing zeros are dropped,
// so 90.0 is written as 90 and 63.50 as 63.5.
QString Mm(double value) { return QLocale::c().toString(value, 'g', 8); }
QString PairText(double a, double b) { return Mm(a) + QStringLiteral(" x ") + Mm(b); }

}  // namespace

namespace CardStockFile {

QString DefaultPath()
{
    // The program's data folder, which the command-line tool, with a name of its own, shares.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(
            QStringLiteral("%1/%2/stocks.txt").arg(QLatin1String(AppInfo::kCompany), QLatin1String(AppInfo::kAppName)));
}

Result<std::vector<CardStock>> Parse(const QByteArray& text)
{
    // The stock being read. Its line is that of the [name], where mistakes of the stock as a whole
    // are reported, as no single setting is to blame for them.
    struct Open {
        CardStock stock;
        int line = 0;
        bool pageGiven = false;
        bool cellGiven = false;
        bool pitchGiven = false;
    };
    std::vector<CardStock> stocks;
    std::optional<Open> open;
    // A finished stock: complete, printable and named as no other.
    const auto close = [&]() -> std::optional<IoError> {
        // Nothing is open before the first section, or in a text without any, and that is no
        // mistake.
        if (!open)
            return std::nullopt;
        CardStock& stock = open->stock;
        if (!open->pageGiven || !open->cellGiven)
            return LineError(open->line,
                             QCoreApplication::translate("CardStockFile", "the stock \"%1\" needs its page and cell")
                                 .arg(stock.name));
        // Without a pitch the cells touch: a cell of 90 x 140 repeats every 90 mm across and 140
        // mm down. This waits until the stock is closed because the cell may come on any of its
        // lines, and it must come before Problem, which is to judge the stock with its final
        // pitch.
        if (!open->pitchGiven)
            stock.pitchMm = stock.cellMm;
        if (const std::optional<QString> wrong = CardStocks::Problem(stock))
            return LineError(open->line, *wrong);
        // Looks at the built-in stocks and those closed earlier, so of two sections with one name
        // the second is reported.
        if (CardStocks::Find(CardStocks::BuiltIn(), stock.name) || CardStocks::Find(stocks, stock.name))
            return LineError(
                open->line,
                QCoreApplication::translate("CardStockFile", "another stock is named \"%1\" already").arg(stock.name));
        stocks.push_back(std::move(stock));
        // The stock has been moved from, so it must not stay open; the next section starts a fresh
        // one.
        open.reset();
        return std::nullopt;
    };

    // Editors on some systems start a UTF-8 file with a byte order mark.
    const QByteArray bom = "\xEF\xBB\xBF";
    // A mark left in place would keep the first line from starting with a bracket or #, and so
    // from being recognised.
    const QList<QByteArray> lines = (text.startsWith(bom) ? text.mid(bom.size()) : text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        // Trimming also takes the carriage return that a Windows line ending leaves after the
        // split. Blank and comment lines are skipped below but still counted, so the numbers agree
        // with an editor's.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Fewer than three characters leaves no room for a name, as in "[]".
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return LineError(
                    number, QCoreApplication::translate("CardStockFile",
                                                        "a stock starts with its name in brackets, as [My cards]"));
            // The section before is closed first; its mistakes are reported with its own line, not
            // this one.
            if (std::optional<IoError> wrong = close())
                return *wrong;
            open = Open{};
            open->stock.name = line.mid(1, line.size() - 2).trimmed();
            open->line = number;
            continue;
        }
        // Only the first equals sign divides the line; later ones belong to the value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return LineError(
                number, QCoreApplication::translate("CardStockFile", "a line is KEY = VALUE, a [name] or a # comment"));
        if (!open)
            return LineError(number,
                             QCoreApplication::translate("CardStockFile", "a setting comes after its stock's [name]"));
        // Lower case here lets ReadLine and the two flags below compare keys exactly, so "Page"
        // and "page" are the same. A key given twice keeps its last value.
        const QString key = line.left(equals).trimmed().toLower();
        if (const std::optional<QString> wrong =
                ReadLine(key, line.mid(equals + 1).trimmed(), open->stock, open->pitchGiven))
            return LineError(number, *wrong);
        // Reached only when ReadLine took the value, so a flag means that the stock really holds
        // it.
        open->pageGiven = open->pageGiven || key == QLatin1String("page");
        open->cellGiven = open->cellGiven || key == QLatin1String("cell");
    }
    // No further section follows the last stock, so it is closed here; without this it would be
    // lost.
    if (std::optional<IoError> wrong = close())
        return *wrong;
    return stocks;
}

Result<std::vector<CardStock>> Read(const QString& path)
{
    // Far more than any person's stocks (a thousand of them take some 150 KiB), and never a pipe
    // or a device put at the path by mistake.
    const Result<QByteArray> bytes = ReadWholeFile(path, kMaxFileBytes);
    // A failed read is handed on as an error and not taken for an empty list, so the caller can
    // tell the two apart.
    if (!bytes.Ok())
        return bytes.Error();
    return Parse(*bytes);
}

QByteArray Format(std::span<const CardStock> stocks)
{
    QString text = QStringLiteral("# Card stocks of MevQSLPrint, sizes in millimetres.\n");
    for (const CardStock& stock : stocks) {
        text += QStringLiteral("\n[%1]\n").arg(stock.name);
        // A custom page has no name to be found by, so it is written as its two lengths, the form
        // ReadPage tries first.
        text += QStringLiteral("page = %1\n")
                    .arg(stock.pageId == QPageSize::Custom ? PairText(stock.pageMm.width(), stock.pageMm.height())
                                                           : CardStocks::PageText(stock));
        text += QStringLiteral("cell = %1\n").arg(PairText(stock.cellMm.width(), stock.cellMm.height()));
        text += QStringLiteral("grid = %1 x %2\n").arg(stock.columns).arg(stock.rows);
        text += QStringLiteral("margin = %1\n").arg(PairText(stock.marginMm.x(), stock.marginMm.y()));
        // Written even when it equals the cell, so a saved stock does not rely on the default in
        // Parse.
        text += QStringLiteral("pitch = %1\n").arg(PairText(stock.pitchMm.width(), stock.pitchMm.height()));
        text += QStringLiteral("turned = %1\n").arg(stock.turned ? QStringLiteral("yes") : QStringLiteral("no"));
        text += QStringLiteral("kind = %1\n").arg(CardStocks::KindText(stock.kind));
    }
    return text.toUtf8();
}

Result<> Write(const QString& path, std::span<const CardStock> stocks)
{
    // Makes all the missing folders on the way to the file; folders already there are no failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteWholeFile(path, Format(stocks));
}

}  // namespace CardStockFile
