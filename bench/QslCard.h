#pragma once
// The card and log the printing and export benchmarks share: a text-art call sign with a diffused
// shadow, a 400 by 300 picture, a QSO grid with its six fields and ten text elements; contacts
// DX0ABC, DX1ABC, ... on four modes, read from an ADIF log as Load QSOs reads one. The text art
// reads what the benchmark asks: the contact's call "{CALL}", a text of its own on every card, or
// the station's "{MY_CALL}", one text for the whole run as on the templates.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"
#include "qso/Qso.h"
#include "qso/Qsos.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace bench {

inline void Add(Design& design, std::vector<std::unique_ptr<CControlRect>> elements)
{
    for (auto& element : elements) {
        element->Layout();
        design.AddWithoutHistory(std::move(element));
    }
}

inline std::vector<std::unique_ptr<CControlRect>> Tool(Design& design, int tool, QPoint at)
{
    return design.Factory().CreateForTool(tool, at, 1, design.CardSize(), design.NextSerial());
}

// A photo-like picture: smooth colour with fine detail, as a JPEG from a camera would decode.
inline QByteArray Picture()
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient sky(200, 120, 260);
    sky.setColorAt(0, QColor(250, 220, 150));
    sky.setColorAt(1, QColor(40, 80, 160));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 300; ++i)
        painter.fillRect(QRect((i * 37) % 400, 180 + (i * 13) % 120, 6, 3), QColor(30 + i % 60, 90 + i % 90, 40));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

inline void MakeCard(Design& design, const QString& artText)
{
    design.SetZoom(1);
    auto art = Tool(design, enumOutlinedText, {20, 15});
    art.front()->_Properties.Text = artText;
    art.front()->_Properties.bArtDiffusedShadow = true;
    Add(design, std::move(art));

    auto picture = design.Factory().Create(enumImage);
    picture->m_rect = {360, 15, 530, 143};
    static_cast<ImageControl&>(*picture).SetPictureBytes(Picture());
    design.AddWithoutHistory(std::move(picture));

    Add(design, Tool(design, enumQSOGRID, {30, 200}));

    const char* texts[] = {"Operator: Hans", "QTH: Munich",  "Locator JN58", "DOK C01",      "CQ zone 14",
                           "ITU zone 28",    "Rig: IC-7300", "Ant: dipole",  "73 de DL1ABC", "Via bureau"};
    int i = 0;
    for (const char* text : texts) {
        auto element = design.Factory().Create(enmText);
        element->_Properties.Text = QString::fromLatin1(text);
        element->m_rect = {20 + (i % 2) * 160, 95 + (i / 2) * 20, 170 + (i % 2) * 160, 113 + (i / 2) * 20};
        design.AddWithoutHistory(std::move(element));
        ++i;
    }
}

// The contacts of a log written and read back: real records, every field in them. Each call is
// worked `repeat` times running, as a station's contacts lie together in bureau order.
class Log {
public:
    explicit Log(int count, int repeat = 1)
    {
        static const char* modes[] = {"SSB", "CW", "FT8", "RTTY"};
        // Names and towns of the lengths logs have, a few of them longer than a field is made for.
        static const char* names[] = {
            "Hans", "Bob",    "Gwendolyn", "Jean-Pierre", "Ana", "Christopher", "Hans-Jürgen Featherstonehaugh",
            "Li",   "Sergei", "Maria"};
        static const char* towns[] = {
            "Munich", "Christchurch",   "Buenos Aires", "Oslo", "Rio de Janeiro", "Llanfairpwllgwyngyll",
            "Tokyo",  "San Bernardino", "Kyiv",         "Perth"};
        QByteArray adif = "<EOH>\n";
        for (int i = 0; i < count; ++i) {
            const auto field = [&adif](const char* name, const QByteArray& value) {
                adif += '<' + QByteArray(name) + ':' + QByteArray::number(value.size()) + '>' + value;
            };
            field("CALL", "DX" + QByteArray::number(i / std::max(repeat, 1)) + "ABC");
            field("QSO_DATE", "202403" + QByteArray::number(1 + i % 28).rightJustified(2, '0'));
            field("TIME_ON", QByteArray::number(i % 24).rightJustified(2, '0') +
                                 QByteArray::number(i % 60).rightJustified(2, '0'));
            field("FREQ", "14." + QByteArray::number(100 + i % 200));
            field("MODE", modes[i % 4]);
            field("RST_SENT", "59");
            if (i % 3 == 0)
                field("QSL_RCVD", "Y");
            field("NAME", names[i % std::size(names)]);
            field("QTH", towns[i % std::size(towns)]);
            field("GRIDSQUARE", "JO" + QByteArray::number(10 + i % 90) + "ab");
            if (i % 7 == 0)
                field("QSL_VIA", "EA" + QByteArray::number(i % 10) + "XX");
            adif += "<EOR>\n";
        }
        QFile file(m_dir.filePath(QStringLiteral("log.adi")));
        if (!file.open(QIODevice::WriteOnly) || file.write(adif) != adif.size() || !file.flush() ||
            !m_qsos.ReadAdif(file.fileName()).Ok())
            qFatal("the benchmark's log cannot be written and read");
        for (int i = 0; i < m_qsos.GetCount(); ++i)
            m_contacts.push_back(&m_qsos.GetAt(i));
    }
    const std::vector<const QSO*>& Contacts() const { return m_contacts; }

private:
    QTemporaryDir m_dir;
    Qsos m_qsos;
    std::vector<const QSO*> m_contacts;
};

}  // namespace bench
