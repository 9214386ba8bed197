#pragma once
// Finding a stock among some two thousand as the user types ("7160", "Avery 51"): the stocks
// whose names hold every word of the search, ignoring case, split into those whose cells take
// the design's face and those that do not, with the products of the label database that are not
// stocks at all; and why the ones found cannot be chosen.

#include "LabelTemplates.h"
#include "document/CardStock.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// Whether every word of the search lies in the name, ignoring case; an empty search finds all.
bool NameMatches(const QString& name, const QString& search);

class StockSearch {
public:
    StockSearch() = default;
    StockSearch(std::span<const CardStock> stocks, std::span<const LeftOutProduct> leftOut, const QSizeF& faceMm);

    struct Found {
        // Indices into the stocks, in their order.
        std::vector<int> fitting;
        std::vector<int> misfits;
        // Indices into the products left out.
        std::vector<int> leftOut;
    };
    Found Find(const QString& search) const;
    bool Fits(int stock) const { return m_fits[size_t(stock)]; }
    // Why the stocks and products found cannot be chosen, one line each, at most `most` of them
    // and then how many more.
    QStringList WhyNot(const Found& found, int most) const;

private:
    std::vector<CardStock> m_stocks;
    std::vector<LeftOutProduct> m_leftOut;
    QSizeF m_faceMm;
    // The names case-folded once, so that a search only compares.
    std::vector<QString> m_folded;
    std::vector<QString> m_foldedLeftOut;
    std::vector<bool> m_fits;
};
