#include "CardStockList.h"

#include "CardStockFile.h"
#include "CardStocks.h"

#include <QFile>

CardStockList::CardStockList()
{
    const std::span<const CardStock> builtIn = CardStocks::BuiltIn();
    m_all.assign(builtIn.begin(), builtIn.end());
}

CardStockList CardStockList::Load(const QString& path)
{
    CardStockList list;
    if (!QFile::exists(path))
        return list;
    const Result<std::vector<CardStock>> own = CardStockFile::Read(path);
    if (!own.Ok()) {
        list.m_problem = own.Error().Message(path);
        return list;
    }
    list.m_all.insert(list.m_all.end(), own->begin(), own->end());
    return list;
}

std::span<const CardStock> CardStockList::Own() const { return std::span(m_all).subspan(CardStocks::BuiltIn().size()); }

const CardStock* CardStockList::Find(const QString& name) const { return CardStocks::Find(m_all, name); }

QString CardStockList::KeptCopy(const QString& path) { return path + QStringLiteral(".unread"); }

bool CardStockList::SaveOwn(const QString& path, std::vector<CardStock> own, QString* error)
{
    if (!m_problem.isEmpty() && QFile::exists(path)) {
        const QString kept = KeptCopy(path);
        QFile::remove(kept);
        if (!QFile::copy(path, kept)) {
            *error =
                QStringLiteral("The file that could not be read was not kept as %1, so it is left as it is.").arg(kept);
            return false;
        }
    }
    if (!CardStockFile::Write(path, own, error))
        return false;
    m_all.resize(CardStocks::BuiltIn().size());
    m_all.insert(m_all.end(), own.begin(), own.end());
    m_problem.clear();
    return true;
}
