#pragma once
// Pages as pictures: a print output a test can look at pixel by pixel. Each page reports the
// size given in pixels and millimetres, as a printer's printable area does, and the test can
// make a step fail as a printer might.

#include "print/PageOutput.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <cmath>

class ImagePages final : public PageOutput {
public:
    // Grey pages keep large test pages small; colours are not what such tests look at.
    ImagePages(QSize pixels, QSizeF millimetres, QImage::Format format = QImage::Format_Grayscale8)
        : m_page(pixels, format)
    {
        m_page.setDotsPerMeterX(int(std::lround(pixels.width() * 1000.0 / millimetres.width())));
        m_page.setDotsPerMeterY(int(std::lround(pixels.height() * 1000.0 / millimetres.height())));
        m_page.fill(Qt::white);
    }

    // Make a step fail: Begin, or NewPage when it would start page number failPage (from 0), or Finish.
    bool failBegin = false;
    int failPage = -1;
    bool failFinish = false;

    QList<QImage> pages;
    QString documentName;
    bool finished = false;
    bool aborted = false;

    Result<QPainter*> Begin(const QString& name) override
    {
        documentName = name;
        if (failBegin || !m_painter.begin(&m_page))
            return Refusal();
        return &m_painter;
    }
    Result<> NewPage() override
    {
        if (pages.size() + 1 == failPage)
            return Refusal();
        pages.append(m_page.copy());
        // A painter is active on the page: the grey and RGB pages are white with every bit set.
        m_page.fill(0xFFFFFFFFu);
        return {};
    }
    Result<> Finish() override
    {
        m_painter.end();
        if (failFinish)
            return Refusal();
        pages.append(m_page);
        finished = true;
        return {};
    }
    void Abort() override
    {
        m_painter.end();
        aborted = true;
    }

private:
    static IoError Refusal()
    {
        return {IoError::Stage::Write, QStringLiteral("the test printer said no"), std::nullopt};
    }

    QImage m_page;
    QPainter m_painter;
};
