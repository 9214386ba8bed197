/*
 * Turns XML label templates into card stocks in two passes. ParseFile reads a file into Raw
 * records, each with a stock, the reasons against it, or the part it is equivalent to. Resolve
 * then takes all files together, follows the equivalents and sorts the products into offered
 * stocks, left-out products and problem messages. It has to run after the last file is read, since
 * the first template of a name wins and an equivalent may stand in another file. A broken template
 * is reported as its file's problem, while an unusable one is only listed as left out.
 */
#include "LabelTemplates.h"

#include "CardStocks.h"
#include "platform/Result.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPageSize>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kMmPerInch = 25.4;
// Positions closer than this are the same: lengths in points and inches do not turn into
// millimetres exactly.
constexpr double kSlackMm = 0.05;

// The paper names of the database, and the paper a printer knows by the same size.
struct PaperName {
    const char* id;
    // Custom stands where the paper goes to the printer by its measurements instead of by an id.
    // The sizes in the table are all upright.
    QPageSize::PageSizeId pageId;
    double widthMm;
    double heightMm;
};
// clang-format off
constexpr PaperName kPapers[] = {
    {"A4", QPageSize::A4, 210, 297},          {"US-Letter", QPageSize::Letter, 215.9, 279.4},
    {"US-Legal", QPageSize::Legal, 215.9, 355.6}, {"US-Executive", QPageSize::Custom, 184.15, 266.7},
    {"A0", QPageSize::A0, 841, 1189},         {"A1", QPageSize::A1, 594, 841},
    {"A2", QPageSize::A2, 420, 594},          {"A3", QPageSize::A3, 297, 420},
    {"A5", QPageSize::A5, 148, 210},          {"A6", QPageSize::A6, 105, 148},
    {"A7", QPageSize::A7, 74, 105},           {"A8", QPageSize::A8, 52, 74},
    {"A9", QPageSize::A9, 37, 52},            {"A10", QPageSize::A10, 26, 37},
    {"B0", QPageSize::B0, 1000, 1414},        {"B1", QPageSize::B1, 707, 1000},
    {"B2", QPageSize::B2, 500, 707},          {"B3", QPageSize::B3, 353, 500},
    {"B4", QPageSize::B4, 250, 353},          {"B5", QPageSize::B5, 176, 250},
    {"B6", QPageSize::B6, 125, 176},          {"B7", QPageSize::B7, 88, 125},
    {"B8", QPageSize::B8, 62, 88},            {"B9", QPageSize::B9, 44, 62},
    {"B10", QPageSize::B10, 31, 44},          {"number10", QPageSize::Comm10E, 104.775, 241.3},
    {"monarch", QPageSize::EnvelopeMonarch, 98.425, 190.5}, {"c5", QPageSize::C5E, 162, 229},
    {"c6", QPageSize::Custom, 114, 162},      {"dl", QPageSize::DLE, 110, 220},
    {"RA0", QPageSize::Custom, 860, 1220},    {"RA1", QPageSize::Custom, 610, 860},
    {"RA2", QPageSize::Custom, 430, 610},     {"RA3", QPageSize::Custom, 305, 430},
    {"RA4", QPageSize::Custom, 215, 305},     {"SRA0", QPageSize::Custom, 900, 1280},
    {"SRA1", QPageSize::Custom, 640, 900},    {"SRA2", QPageSize::Custom, 450, 640},
    {"SRA3", QPageSize::Custom, 320, 450},    {"SRA4", QPageSize::Custom, 225, 320},
};
// clang-format on

// Files of the database's folders that hold no templates.
const QStringList kNotTemplates = {QStringLiteral("paper-sizes.xml"), QStringLiteral("categories.xml"),
                                   QStringLiteral("vendors.xml")};

// One <Template> as read, before its equivalent is looked up.
struct Raw {
    QString brand;
    QString part;
    // Another part of the same brand whose sizes this product takes. When it is set, stock is not
    // filled in and Resolve finds the sizes.
    QString equiv;
    QString name;
    qint64 line = 0;
    CardStock stock;
    // Why the template is broken; a file's problem.
    QString broken;
    // Why a sound product is not offered.
    QString unusable;
};

struct FileTemplates {
    QString name;
    std::vector<Raw> raws;
    QString unreadable;
};

// Tabs, line breaks, escapes and the like would break the one-line-a-stock listings.
QString Printable(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!CardStocks::BreaksLists(c))
            kept += c;
    // A brand or part of nothing but blanks ends up empty here, which ReadTemplate treats as
    // missing. With line breaks gone, Key can use one as its separator.
    return kept.simplified();
}

QString Mm(double value) { return QLocale::c().toString(value, 'g', 6); }

// "12.5mm", "1in", "0.7cm", "6pc" or points, in millimetres.
std::optional<double> LengthMm(QStringView text)
{
    text = text.trimmed();
    qsizetype digits = text.size();
    while (digits > 0 && text[digits - 1].isLetter())
        --digits;
    const QStringView unit = text.sliced(digits);
    double factor = 0;
    // A point is 1/72 inch, and a number without a unit is in points: "36" gives 12.7 mm.
    if (unit.isEmpty() || unit == u"pt")
        factor = kMmPerInch / 72;
    else if (unit == u"mm")
        factor = 1;
    else if (unit == u"cm")
        factor = 10;
    else if (unit == u"in")
        factor = kMmPerInch;
    else if (unit == u"pc")
        factor = kMmPerInch / 6;
    else
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.first(digits).trimmed(), &ok);
    return ok && std::isfinite(value) ? std::optional(value * factor) : std::nullopt;
}

// Reads the lengths and counts of one template, keeping the first reason it is broken.
class Attributes {
public:
    // Both arguments are held by reference, so the attributes must be a local that outlives this
    // object, not the temporary that xml.attributes() returns.
    Attributes(const QXmlStreamAttributes& attributes, QString& broken) : m_attributes(attributes), m_broken(broken) {}

    // A length from low up to the largest paper; 0 after a reason.
    double Length(QLatin1StringView name, const QString& what, double low, bool above)
    {
        const QStringView text = m_attributes.value(name);
        const std::optional<double> mm = LengthMm(text);
        if (!mm)
            return Fail(text.isEmpty() ? QCoreApplication::translate("LabelTemplates", "%1 has no %2").arg(what, name)
                                       : QCoreApplication::translate("LabelTemplates", "%1's %2 \"%3\" is no length")
                                             .arg(what, name, text));
        // With above set, low itself is refused: a label 0 mm wide is broken, while a margin or
        // pitch of 0 mm is accepted.
        if ((above ? *mm <= low : *mm < low) || *mm > CardStock::kMaxPageMm)
            return Fail(QCoreApplication::translate("LabelTemplates", "%1's %2 of %3 mm is %4 %5 mm and at most %6 mm")
                            .arg(what, name, Mm(*mm),
                                 above ? QCoreApplication::translate("LabelTemplates", "above")
                                       : QCoreApplication::translate("LabelTemplates", "at least"),
                                 Mm(low), Mm(CardStock::kMaxPageMm)));
        return *mm;
    }
    int Count(QLatin1StringView name, const QString& what)
    {
        bool ok = false;
        const int count = m_attributes.value(name).toInt(&ok);
        if (!ok || count < 1 || count > CardStock::kMaxCells) {
            Fail(QCoreApplication::translate("LabelTemplates", "%1's %2 is a whole number from 1 to %3")
                     .arg(what, name)
                     .arg(CardStock::kMaxCells));
            return 0;
        }
        return count;
    }
    // Returns 0 so that Length can end with it. Only the first reason is kept; reading goes on
    // with the 0, and the reason keeps the template from being offered.
    double Fail(const QString& reason)
    {
        if (m_broken.isEmpty())
            m_broken = reason;
        return 0;
    }

private:
    const QXmlStreamAttributes& m_attributes;
    QString& m_broken;
};

struct Layout {
    int nx = 0;
    int ny = 0;
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;
};

// The distinct values, sorted, and whether they lie one step apart; the step in *step.
bool EvenlySpaced(std::vector<double>& values, double* step)
{
    // Sorting brings equal positions together, so that a column named by several layouts counts
    // once. Values 10, 10.02, 80 and 150 become 10, 80 and 150, with a step of 70.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return b - a <= kSlackMm; }),
                 values.end());
    *step = values.size() > 1 ? values[1] - values[0] : 0;
    // Each gap is held against the first one, not against its neighbour, so gaps that grow little
    // by little are refused once one differs from the first by more than the slack.
    for (size_t i = 1; i < values.size(); ++i)
        if (std::abs(values[i] - values[i - 1] - *step) > kSlackMm)
            return false;
    return true;
}

// The layouts as one grid of cells into the stock; false when they make none.
bool MakeGrid(const std::vector<Layout>& layouts, CardStock& stock)
{
    if (layouts.size() == 1) {
        const Layout& only = layouts.front();
        stock.columns = only.nx;
        stock.rows = only.ny;
        stock.marginMm = {only.x0, only.y0};
        // One column or row has no pitch to tell, and the database gives 0 for it.
        stock.pitchMm = {only.nx > 1 ? only.dx : stock.cellMm.width(), only.ny > 1 ? only.dy : stock.cellMm.height()};
        return true;
    }
    std::vector<double> xs;
    std::vector<double> ys;
    size_t cells = 0;
    for (const Layout& layout : layouts) {
        for (int i = 0; i < layout.nx; ++i)
            xs.push_back(layout.x0 + i * layout.dx);
        for (int j = 0; j < layout.ny; ++j)
            ys.push_back(layout.y0 + j * layout.dy);
        cells += size_t(layout.nx) * size_t(layout.ny);
    }
    // Two layouts of 1 by 5 labels side by side give 2 columns, 5 rows and 10 cells, and 2 * 5 =
    // 10 makes a grid. If the second one starts half a pitch lower there are 10 rows, 2 * 10 is
    // not 10, and they are refused.
    double stepX = 0;
    double stepY = 0;
    // Every column meets every row once: the layouts lie side by side or one below the other.
    if (!EvenlySpaced(xs, &stepX) || !EvenlySpaced(ys, &stepY) || xs.size() * ys.size() != cells)
        return false;
    stock.columns = int(xs.size());
    stock.rows = int(ys.size());
    stock.marginMm = {xs.front(), ys.front()};
    // A single column or row has a step of 0, which is no usable pitch; the cell's own size stands
    // in, as for a single layout above.
    stock.pitchMm = {xs.size() > 1 ? stepX : stock.cellMm.width(), ys.size() > 1 ? stepY : stock.cellMm.height()};
    return true;
}

bool SetPaper(const QXmlStreamAttributes& attributes, Attributes& read, CardStock& stock)
{
    const QStringView size = attributes.value(QLatin1String("size"));
    if (size == u"Other") {
        stock.pageId = QPageSize::Custom;
        const double width =
            read.Length(QLatin1String("width"), QCoreApplication::translate("LabelTemplates", "the page"), 0, true);
        const double height =
            read.Length(QLatin1String("height"), QCoreApplication::translate("LabelTemplates", "the page"), 0, true);
        stock.pageMm = {width, height};
        return width > 0 && height > 0;
    }
    // The name has to match exactly, capitals included, and a template without a size falls
    // through to the failure below.
    for (const PaperName& paper : kPapers)
        if (size == QLatin1String(paper.id)) {
            stock.pageId = paper.pageId;
            stock.pageMm = {paper.widthMm, paper.heightMm};
            return true;
        }
    read.Fail(QCoreApplication::translate("LabelTemplates", "its paper \"%1\" is none that gLabels names").arg(size));
    return false;
}

void ReadRectangle(QXmlStreamReader& xml, Raw& raw, std::vector<Layout>& layouts)
{
    // A copy, because the reader's own attributes change as soon as a child element is read.
    const QXmlStreamAttributes own = xml.attributes();
    Attributes read(own, raw.broken);
    const QString label = QCoreApplication::translate("LabelTemplates", "the label");
    raw.stock.cellMm = {read.Length(QLatin1String("width"), label, 0, true),
                        read.Length(QLatin1String("height"), label, 0, true)};
    // A running total over the layouts, in 64 bits. It never goes down, so once it is over the
    // limit no further layout is kept, and the positions MakeGrid collects stay bounded.
    qint64 cells = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Layout") {
            const QXmlStreamAttributes attributes = xml.attributes();
            Attributes layout(attributes, raw.broken);
            const QString what = QCoreApplication::translate("LabelTemplates", "a layout");
            Layout made{layout.Count(QLatin1String("nx"), what),
                        layout.Count(QLatin1String("ny"), what),
                        layout.Length(QLatin1String("x0"), what, 0, false),
                        layout.Length(QLatin1String("y0"), what, 0, false),
                        0,
                        0};
            // A single column or row has no pitch, and may leave it out.
            if (made.nx > 1 || attributes.hasAttribute(QLatin1String("dx")))
                made.dx = layout.Length(QLatin1String("dx"), what, 0, false);
            if (made.ny > 1 || attributes.hasAttribute(QLatin1String("dy")))
                made.dy = layout.Length(QLatin1String("dy"), what, 0, false);
            cells += qint64(made.nx) * made.ny;
            if (cells > CardStock::kMaxCells)
                read.Fail(QCoreApplication::translate("LabelTemplates",
                                                      "its layouts hold more than the %1 labels a page may have")
                              .arg(CardStock::kMaxCells));
            else
                layouts.push_back(made);
        }
        xml.skipCurrentElement();
    }
    // Also true when the very first layout is over the limit, but then Fail has a reason already
    // and this one is dropped.
    if (layouts.empty())
        read.Fail(QCoreApplication::translate("LabelTemplates", "it has no layout of labels"));
}

// The word for a label that is not rectangular.
QString ShapeOf(QStringView element)
{
    const QStringView shape = element.sliced(6);
    return shape == u"cd" ? QStringLiteral("CD") : shape.toString();
}

// A stock's problem as a reason that follows the product's name: without the stock's name and
// the full stop.
QString Unnamed(QString problem, const QString& name)
{
    // Has to be worded as CardStocks::Problem words it. Where the two differ, as they may in a
    // translation, nothing is cut and the name stays in the reason.
    const QString named = QCoreApplication::translate("LabelTemplates", "The stock \"%1\": ").arg(name);
    if (problem.startsWith(named))
        problem.remove(0, named.size());
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return problem;
}

Raw ReadTemplate(QXmlStreamReader& xml)
{
    Raw raw;
    raw.line = xml.lineNumber();
    const QXmlStreamAttributes attributes = xml.attributes();
    raw.brand = Printable(attributes.value(QLatin1String("brand")));
    raw.part = Printable(attributes.value(QLatin1String("part")));
    raw.equiv = Printable(attributes.value(QLatin1String("equiv")));
    raw.name = raw.brand + QLatin1Char(' ') + raw.part;
    Attributes read(attributes, raw.broken);
    if (raw.brand.isEmpty() || raw.part.isEmpty())
        read.Fail(QCoreApplication::translate("LabelTemplates", "the template of line %1 has no brand and part")
                      .arg(raw.line));
    // A template with an equivalent is only a name for another product; whatever is inside it is
    // passed over, and its paper is not read.
    if (!raw.equiv.isEmpty()) {
        xml.skipCurrentElement();
        return raw;
    }
    SetPaper(attributes, read, raw.stock);
    std::vector<Layout> layouts;
    int frames = 0;
    bool card = false;
    while (xml.readNextStartElement()) {
        const QStringView element = xml.name();
        if (element == u"Meta") {
            const QStringView category = xml.attributes().value(QLatin1String("category"));
            // Remembered until the loop is done, because the category may stand before or after
            // the label, and one matching category among several is enough.
            card = card || category == u"card" || category == u"business-card";
        } else if (element.startsWith(u"Label-")) {
            ++frames;
            // Only the first label is read, and only if it is a rectangle. ReadRectangle has
            // consumed the element to its end, so the skip below would swallow the rest of the
            // template; hence the continue.
            if (element == u"Label-rectangle" && frames == 1) {
                ReadRectangle(xml, raw, layouts);
                continue;
            }
            raw.unusable = frames > 1
                               ? QCoreApplication::translate("LabelTemplates", "its labels are of more than one shape")
                               : QCoreApplication::translate("LabelTemplates", "its labels are %1, not rectangular")
                                     .arg(ShapeOf(element));
        }
        xml.skipCurrentElement();
    }
    if (frames == 0)
        read.Fail(QCoreApplication::translate("LabelTemplates", "it has no label"));
    // MakeGrid needs at least one layout and counts of 1 or more: with no layouts it would take
    // the front of empty vectors. Broken templates therefore end here, before the grid.
    if (!raw.broken.isEmpty() || !raw.unusable.isEmpty())
        return raw;

    CardStock& stock = raw.stock;
    stock.name = raw.name;
    if (!MakeGrid(layouts, stock)) {
        raw.unusable = QCoreApplication::translate("LabelTemplates", "its %1 layouts do not make one grid of labels")
                           .arg(layouts.size());
        return raw;
    }
    // One label that covers a page of its own size within the slack, such as 62 by 29 mm on 62 by
    // 29 mm, is taken for a roll, even when its category says card. None of the three kinds given
    // here may shrink to the printable area.
    const bool one = stock.CellsPerPage() == 1;
    const bool filled = std::abs(stock.cellMm.width() - stock.pageMm.width()) <= kSlackMm &&
                        std::abs(stock.cellMm.height() - stock.pageMm.height()) <= kSlackMm;
    stock.kind = one && filled && stock.pageId == QPageSize::Custom ? StockKind::Roll
                 : card                                             ? StockKind::CardSheet
                                                                    : StockKind::LabelSheet;
    // Problem would refuse such cells too, but as broken. Small labels are sound products, so they
    // are sorted out first and end up left out without a file problem.
    if (std::min(stock.cellMm.width(), stock.cellMm.height()) < CardStock::kMinCellMm)
        raw.unusable = QCoreApplication::translate("LabelTemplates", "its labels of %1 are smaller than any design")
                           .arg(CardStocks::SizeText(stock.cellMm));
    else if (const std::optional<QString> wrong = CardStocks::Problem(stock))
        raw.broken = Unnamed(*wrong, stock.name);
    return raw;
}

QString XmlError(const QXmlStreamReader& xml)
{
    return QCoreApplication::translate("LabelTemplates", "line %1, column %2: %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber())
        .arg(xml.errorString());
}

FileTemplates ParseFile(const QByteArray& bytes, const QString& name)
{
    FileTemplates file{name, {}, {}};
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    bool root = false;
    // ReadTemplate and skipCurrentElement each consume an element to its end, so a start element
    // met here is either the root or a direct child of it.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities declared there could expand a small file into a huge one; the database
            // declares none.
            file.unreadable =
                QCoreApplication::translate("LabelTemplates",
                                            "line %1: it declares a document type, which a label database has no "
                                            "need of")
                    .arg(xml.lineNumber());
            return file;
        case QXmlStreamReader::EntityReference:
            file.unreadable = QCoreApplication::translate("LabelTemplates",
                                                          "line %1: it refers to the entity \"%2\", which is not known")
                                  .arg(xml.lineNumber())
                                  .arg(xml.name());
            return file;
        case QXmlStreamReader::StartElement:
            if (!root) {
                root = true;
                if (xml.name() != u"Glabels-templates") {
                    file.unreadable = QCoreApplication::translate("LabelTemplates",
                                                                  "it is no gLabels template file: it starts with <%1>")
                                          .arg(xml.name());
                    return file;
                }
            } else if (xml.name() == u"Template") {
                file.raws.push_back(ReadTemplate(xml));
            } else {
                xml.skipCurrentElement();
            }
            break;
        default: break;
        }
    }
    // An error anywhere, also one met inside ReadTemplate, voids the file: templates read before
    // it are dropped too, and the last of them may have been cut off halfway.
    if (xml.hasError()) {
        file.raws.clear();
        file.unreadable = XmlError(xml);
    } else if (!root) {
        file.unreadable = QCoreApplication::translate("LabelTemplates", "it holds no XML");
    }
    return file;
}

QString Key(const QString& brand, const QString& part)
{
    // Capitals do not count. The line break keeps brand and part apart, as Printable lets none
    // into either: "A B" with "C" and "A" with "B C" get different keys.
    return brand.toCaseFolded() + QLatin1Char('\n') + part.toCaseFolded();
}

// Every product of the files by its name: the first one of a name, its equivalents followed.
LabelCatalog Resolve(const std::vector<FileTemplates>& files)
{
    // Points into files, which stay unchanged while this runs. Insertion goes in file order and
    // skips names already there, so the earlier template wins.
    QHash<QString, const Raw*> byName;
    for (const FileTemplates& file : files)
        for (const Raw& raw : file.raws)
            if (!raw.brand.isEmpty() && !raw.part.isEmpty())
                if (const QString key = Key(raw.brand, raw.part); !byName.contains(key))
                    byName.insert(key, &raw);

    LabelCatalog catalog;
    for (const FileTemplates& file : files) {
        if (!file.unreadable.isEmpty()) {
            catalog.problems
                << QCoreApplication::translate("LabelTemplates", "%1: not read: %2").arg(file.name, file.unreadable);
            continue;
        }
        QStringList broken;
        for (const Raw& raw : file.raws) {
            if (raw.broken.isEmpty() && byName.value(Key(raw.brand, raw.part)) != &raw)
                continue;  // the same product again, from a later file
            const Raw* product = &raw;
            QString wrong = raw.broken;
            // seen starts with the product itself, so the limit below lets kMaxEquivSteps steps
            // pass and refuses the next one.
            std::vector<const Raw*> seen{product};
            // Follows the chain to a template without an equivalent of its own. If X names Y and Y
            // names X, seen holds X and Y when X comes up again, and the search ends as a circle.
            while (wrong.isEmpty() && !product->equiv.isEmpty()) {
                const Raw* next = byName.value(Key(raw.brand, product->equiv));
                if (!next)
                    wrong =
                        QCoreApplication::translate("LabelTemplates", "it is the same as %1 %2, which is no product")
                            .arg(raw.brand, product->equiv);
                else if (std::find(seen.begin(), seen.end(), next) != seen.end())
                    wrong = QCoreApplication::translate("LabelTemplates", "its equivalents lead round in a circle");
                else if (int(seen.size()) > LabelTemplates::kMaxEquivSteps)
                    wrong = QCoreApplication::translate("LabelTemplates", "its chain of equivalents is longer than %1")
                                .arg(LabelTemplates::kMaxEquivSteps);
                else
                    seen.push_back(product = next);
            }
            if (!wrong.isEmpty()) {
                broken << QStringLiteral("%1: %2").arg(raw.name, wrong);
                catalog.leftOut.push_back({raw.name, wrong});
            } else if (!product->broken.isEmpty() || !product->unusable.isEmpty()) {
                // The product it is the same as: its own file tells what is broken.
                catalog.leftOut.push_back({raw.name, product->broken.isEmpty() ? product->unusable : product->broken});
            } else {
                // A copy under this product's own name, so the product it is equivalent to keeps
                // its stock and its name.
                CardStock stock = product->stock;
                stock.name = raw.name;
                catalog.stocks.push_back(std::move(stock));
            }
        }
        // One line for each file, whatever the number: with three broken templates it gives the
        // first with its reason and adds "(and 2 more)". The four texts are put in by one arg
        // call, so a percent sign in a file name or reason is not taken for a place marker.
        if (!broken.isEmpty())
            catalog.problems
                << QCoreApplication::translate("LabelTemplates", "%1: %2 left out: %3%4")
                       .arg(file.name,
                            broken.size() == 1
                                ? QCoreApplication::translate("LabelTemplates", "1 template")
                                : QCoreApplication::translate("LabelTemplates", "%1 templates").arg(broken.size()),
                            broken.front(),
                            broken.size() == 1 ? QString()
                                               : QCoreApplication::translate("LabelTemplates", " (and %1 more)")
                                                     .arg(broken.size() - 1));
    }
    return catalog;
}

FileTemplates ReadFile(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    const Result<QByteArray> bytes = ReadWholeFile(path, LabelTemplates::kMaxFileBytes);
    if (!bytes.Ok())
        return {name, {}, bytes.Error().reason};
    return ParseFile(*bytes, name);
}

}  // namespace

namespace LabelTemplates {

// Resolves this one text by itself, so an equivalent has to be in it too.
LabelCatalog Parse(const QByteArray& xml, const QString& name) { return Resolve({ParseFile(xml, name)}); }

LabelCatalog ReadFolders(const QStringList& folders)
{
    std::vector<FileTemplates> files;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Sorted by name, so which of two templates of one name wins does not depend on the order
        // in which the file system lists their files.
        for (const QString& entry :
             dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.template")}, QDir::Files, QDir::Name))
            if (!kNotTemplates.contains(entry))
                files.push_back(ReadFile(dir.filePath(entry)));
    }
    return Resolve(files);
}

QStringList InstalledFolders()
{
    // The user's folder goes first so that, with Resolve keeping the first template of a name, a
    // user's own template takes the place of an installed one.
    QStringList folders;
    const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                            .filePath(QStringLiteral("libglabels/templates"));
    // writableLocation gives a path whether or not it exists; locateAll below returns only folders
    // that do.
    if (QFileInfo(own).isDir())
        folders << own;
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("libglabels-3.0/templates"), QStandardPaths::LocateDirectory);
    return folders;
}

const LabelCatalog& Installed()
{
    // Read on the first call and kept until the program ends, so templates added meanwhile show up
    // at the next start.
    static const LabelCatalog catalog = ReadFolders(InstalledFolders());
    return catalog;
}

QString ProblemSummary(const LabelCatalog& catalog)
{
    if (catalog.problems.isEmpty())
        return {};
    QString first =
        QCoreApplication::translate("LabelTemplates", "the label database: %1").arg(catalog.problems.front());
    // Resolve adds at most one problem for a file, so the number of the remaining problems is a
    // number of files: with three, the first is told in full and 2 more are counted.
    if (catalog.problems.size() == 1)
        return first;
    // A named count: lupdate loops forever on a functional cast as the plural's argument.
    const int more = static_cast<int>(catalog.problems.size() - 1);
    return QCoreApplication::translate("LabelTemplates", "%1 (and %n more files with problems)", nullptr, more)
        .arg(first);
}

}  // namespace LabelTemplates
