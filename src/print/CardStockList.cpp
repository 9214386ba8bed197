/*
 * Joins built-in stocks, the user's own and the label products into one vector, in that order, and
 * hands out the last two as views cut by position. Loading sets the products and any read problem
 * first and then assembles; saving writes the file before it assembles again, so a failed write
 * leaves the list untouched. Spans and pointers taken from the list go stale whenever it is
 * assembled anew.
 */
#include "CardStockList.h"

#include "CardStockFile.h"
#include "CardStocks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <unistd.h>

CardStockList::CardStockList() { Assemble({}); }

CardStockList CardStockList::Load(const QString& path, const LabelCatalog& labels)
{
    CardStockList list;
    list.m_products = labels.stocks;
    list.m_leftOut = labels.leftOut;
    std::vector<CardStock> own;
    if (QFile::exists(path)) {
        Result<std::vector<CardStock>> read = CardStockFile::Read(path);
        if (read.Ok())
            own = std::move(*read);
        else
            list.m_problem = read.Error().Message(path);
    }
    list.Assemble(own);
    return list;
}

void CardStockList::Assemble(std::span<const CardStock> own)
{
    const std::span<const CardStock> builtIn = CardStocks::BuiltIn();
    m_all.assign(builtIn.begin(), builtIn.end());
    m_all.insert(m_all.end(), own.begin(), own.end());
    m_ownCount = own.size();
    QSet<QString> taken;
    for (const CardStock& stock : m_all)
        taken.insert(stock.name.toCaseFolded());
    // A product's name is not added to taken, so only built-in and own stocks hide one: an own
    // stock "sheet 1" keeps out the product "Sheet 1".
    for (const CardStock& product : m_products)
        if (!taken.contains(product.name.toCaseFolded()))
            m_all.push_back(product);
    // A stock named as a product the database leaves out is that product, offered after all.
    m_shownLeftOut.clear();
    for (const LeftOutProduct& product : m_leftOut)
        if (!taken.contains(product.name.toCaseFolded()))
            m_shownLeftOut.push_back(product);
}

std::span<const CardStock> CardStockList::Own() const
{
    return std::span(m_all).subspan(CardStocks::BuiltIn().size(), m_ownCount);
}

std::span<const CardStock> CardStockList::Labels() const
{
    return std::span(m_all).subspan(CardStocks::BuiltIn().size() + m_ownCount);
}

const CardStock* CardStockList::Find(const QString& name) const { return CardStocks::Find(m_all, name); }

QString CardStockList::KeptCopy(const QString& path) { return path + QStringLiteral(".unread"); }

Result<> CardStockList::SaveOwn(const QString& path, std::vector<CardStock> own)
{
    if (!m_problem.isEmpty() && QFileInfo(path).exists()) {
        const QString kept = KeptCopy(path);
        // link() fails when its target exists, so an older kept file has to go first.
        QFile::remove(kept);
        // A second name for the file as it is, not a copy read through it: what could not be read
        // may be a pipe, or far too large to copy, and the new file never replaces its bytes.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
            return IoError{
                IoError::Stage::Write,
                QCoreApplication::translate("CardStockList",
                                            "the file that could not be read could not be kept as %1 (%2), so it is "
                                            "left as it is")
                    .arg(kept, qt_error_string(errno)),
                std::nullopt};
    }
    if (Result<> written = CardStockFile::Write(path, own); !written.Ok())
        return written;
    // own is a vector of this call, not a view into m_all, which Assemble overwrites before it
    // copies own in. Clearing m_problem afterwards lets the next save write without keeping the
    // old file again.
    Assemble(own);
    m_problem.clear();
    return {};
}
