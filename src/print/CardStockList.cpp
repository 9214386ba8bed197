#include "CardStockList.h"

#include "CardStockFile.h"
#include "CardStocks.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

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

Result<> CardStockList::SaveOwn(const QString& path, std::vector<CardStock> own)
{
    if (!m_problem.isEmpty() && QFileInfo(path).exists()) {
        const QString kept = KeptCopy(path);
        QFile::remove(kept);
        // A second name for the file as it is, not a copy read through it: what could not be read
        // may be a pipe, or far too large to copy, and the new file never replaces its bytes.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
            return IoError{IoError::Stage::Write,
                           QStringLiteral("the file that could not be read could not be kept as %1 (%2), so it is "
                                          "left as it is")
                               .arg(kept, qt_error_string(errno)),
                           std::nullopt};
    }
    if (Result<> written = CardStockFile::Write(path, own); !written.Ok())
        return written;
    m_all.resize(CardStocks::BuiltIn().size());
    m_all.insert(m_all.end(), own.begin(), own.end());
    m_problem.clear();
    return {};
}
