/*
 * Matches typed words against case-folded names and sorts the hits by whether a stock takes the
 * design's face. The constructor copies the stocks and products, then folds each name and asks
 * StockFit about each stock once, so that Find only has to compare strings. Find returns indices
 * rather than objects, and WhyNot looks them up again, so a Found belongs to the StockSearch that
 * made it.
 */
#include "StockSearch.h"

#include <QCoreApplication>

#include "StockFit.h"

namespace {
QStringList Words(const QString& search) { return search.toCaseFolded().split(u' ', Qt::SkipEmptyParts); }

// The words may lie anywhere in the name and in any order: "51 ave" finds "Avery 5160". With no
// words all_of is true, so an empty or blank search matches every name.
bool HoldsAll(const QString& folded, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(), [&folded](const QString& word) { return folded.contains(word); });
}
}  // namespace

bool NameMatches(const QString& name, const QString& search) { return HoldsAll(name.toCaseFolded(), Words(search)); }

StockSearch::StockSearch(std::span<const CardStock> stocks, std::span<const LeftOutProduct> leftOut,
                         const QSizeF& faceMm)
    : m_stocks(stocks.begin(), stocks.end()), m_leftOut(leftOut.begin(), leftOut.end()), m_faceMm(faceMm)
{
    // m_folded and m_fits run parallel to m_stocks: entry i of each belongs to stock i, which is
    // what lets Find return plain indices.
    m_folded.reserve(m_stocks.size());
    m_fits.reserve(m_stocks.size());
    for (const CardStock& stock : m_stocks) {
        m_folded.push_back(stock.name.toCaseFolded());
        m_fits.push_back(StockFit::ForFace(stock, faceMm).has_value());
    }
    for (const LeftOutProduct& product : m_leftOut)
        m_foldedLeftOut.push_back(product.name.toCaseFolded());
}

StockSearch::Found StockSearch::Find(const QString& search) const
{
    const QStringList words = Words(search);
    Found found;
    for (size_t i = 0; i < m_folded.size(); ++i)
        if (HoldsAll(m_folded[i], words))
            (m_fits[i] ? found.fitting : found.misfits).push_back(int(i));
    // A product that is no stock is told of only when asked for.
    if (!words.isEmpty())
        for (size_t i = 0; i < m_foldedLeftOut.size(); ++i)
            if (HoldsAll(m_foldedLeftOut[i], words))
                found.leftOut.push_back(int(i));
    return found;
}

// Misfits come before products left out. With most = 3, two misfits and four left out give two
// misfit lines, one left-out line and "And 3 more.", so the list can be one line longer than
// `most`.
QStringList StockSearch::WhyNot(const Found& found, int most) const
{
    QStringList lines;
    const qsizetype all = qsizetype(found.misfits.size() + found.leftOut.size());
    for (const int index : found.misfits) {
        if (lines.size() == most)
            break;
        lines << StockFit::Misfit(m_stocks[size_t(index)], m_faceMm).value_or(QString());
    }
    for (const int index : found.leftOut) {
        if (lines.size() == most)
            break;
        const LeftOutProduct& product = m_leftOut[size_t(index)];
        lines << QCoreApplication::translate("StockSearch", "%1: not offered, %2.").arg(product.name, product.reason);
    }
    if (all > lines.size())
        lines << (all - lines.size() == 1
                      ? QCoreApplication::translate("StockSearch", "And 1 more.")
                      : QCoreApplication::translate("StockSearch", "And %1 more.").arg(all - lines.size()));
    return lines;
}
