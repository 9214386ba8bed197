#pragma once
// A log read from the text of an ADI file, as Load QSOs reads one, and its contacts in the log's
// order, as a print run or an export is given them.

#include "FixtureFiles.h"
#include "qso/Qsos.h"

#include <QTemporaryDir>

#include <vector>

// The text of an ADI file that holds these records.
inline QByteArray AdiFile(const QByteArray& records) { return "<EOH>\n" + records; }

class LoadedLog {
public:
    explicit LoadedLog(const QByteArray& adi)
    {
        if (!m_qsos.ReadAdif(WriteFixture(m_dir.filePath(QStringLiteral("log.adi")), adi)).Ok())
            qFatal("the fixture's log does not read");
        for (int i = 0; i < m_qsos.GetCount(); ++i)
            m_contacts.push_back(&m_qsos.GetAt(i));
    }
    LoadedLog(const LoadedLog&) = delete;
    LoadedLog& operator=(const LoadedLog&) = delete;

    const std::vector<const QSO*>& Contacts() const { return m_contacts; }
    const QSO* At(int i) const { return m_contacts[size_t(i)]; }

private:
    QTemporaryDir m_dir;
    Qsos m_qsos;
    std::vector<const QSO*> m_contacts;
};
