#pragma once
// The stocks a run can choose from: the built-in ones, then the user's own from their file, then
// the products of the label database that no stock before them is named as. A file that is
// missing holds no stocks; one that cannot be read or is damaged leaves the others alone and
// says why, naming the file and the line.

#include "LabelTemplates.h"
#include "document/CardStock.h"
#include "platform/Result.h"

#include <QString>

#include <span>
#include <vector>

class CardStockList {
public:
    // Only the built-in stocks.
    CardStockList();
    // The built-in stocks, those of the file at path and the label products.
    static CardStockList Load(const QString& path, const LabelCatalog& labels = {});

    std::span<const CardStock> All() const { return m_all; }
    // The user's own, after the built-in ones.
    std::span<const CardStock> Own() const;
    // The label products, after the user's own.
    std::span<const CardStock> Labels() const;
    // The label database's products that are not offered, and why.
    std::span<const LeftOutProduct> LeftOut() const { return m_shownLeftOut; }
    // The stock of that name, ignoring case; null when there is none.
    const CardStock* Find(const QString& name) const;
    // Why the user's file was not read, for the user; empty when it was, or is missing.
    const QString& FileProblem() const { return m_problem; }

    // Writes own as the user's stocks into the file at path and keeps them; on failure nothing
    // changed. A file that could not be read is not written over: it is first kept as
    // KeptCopy(path), so that stocks mended by hand are not lost.
    Result<> SaveOwn(const QString& path, std::vector<CardStock> own);
    static QString KeptCopy(const QString& path);

private:
    void Assemble(std::span<const CardStock> own);

    std::vector<CardStock> m_all;
    size_t m_ownCount = 0;
    std::vector<CardStock> m_products;
    std::vector<LeftOutProduct> m_leftOut;
    // Those no stock of the list is named as.
    std::vector<LeftOutProduct> m_shownLeftOut;
    QString m_problem;
};
