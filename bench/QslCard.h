#pragma once
// The card and log the printing and export benchmarks share: a text-art call sign with a diffused
// shadow, a 400 by 300 picture, a QSO grid with its six fields and ten text elements; contacts
// DX0ABC, DX1ABC, ... on four modes.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ImageControl.h"
#include "qso/Qso.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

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

inline void MakeCard(Design& design)
{
    design.SetZoom(1);
    auto art = Tool(design, enumOutlinedText, {20, 15});
    art.front()->_Properties.Text = QStringLiteral("DL1ABC");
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

inline std::vector<QSO> Log(int count)
{
    static const char* modes[] = {"SSB", "CW", "FT8", "RTTY"};
    std::vector<QSO> log(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        QSO& qso = log[size_t(i)];
        qso.Call = QStringLiteral("DX%1ABC").arg(i);
        qso.Date = QStringLiteral("%1Mar2024").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        qso.Time = QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
        qso.Freq = QStringLiteral("14.%1").arg(100 + i % 200);
        qso.Mode = QString::fromLatin1(modes[i % 4]);
        qso.RstSent = QStringLiteral("59");
        qso.QslRcvd = i % 3 == 0;
    }
    return log;
}

// The log's contacts as a print run or an export takes them.
inline std::vector<const QSO*> Contacts(const std::vector<QSO>& log)
{
    std::vector<const QSO*> contacts;
    contacts.reserve(log.size());
    for (const QSO& qso : log)
        contacts.push_back(&qso);
    return contacts;
}

}  // namespace bench
