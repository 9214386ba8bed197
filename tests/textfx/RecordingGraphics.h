#pragma once
// A graphics surface that draws nothing and writes down every stroke and fill instead, so a
// test can see which strokes an effect makes, in which order, colour and width, and where.

#include "textfx/Graphics.h"

#include <QBrush>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

struct DrawOp {
    enum Kind { Stroke, Fill, Image } kind;
    ARGB color = 0;   // stroke colour, or a solid fill's colour
    float width = 0;  // strokes only
    bool roundJoin = false;
    Qt::BrushStyle brushStyle = Qt::NoBrush;
    QRectF bounds;  // of the path drawn
};

class RecordingGraphics : public TextEffects::Graphics {
public:
    RecordingGraphics() = default;

    bool StrokePath(const QPainterPath& path, ARGB color, float width, bool roundJoin) override
    {
        ops.push_back({DrawOp::Stroke, color, width, roundJoin, Qt::NoBrush, path.controlPointRect()});
        return true;
    }
    bool FillPath(const QPainterPath& path, const QBrush& brush) override
    {
        ops.push_back({DrawOp::Fill, ArgbFromColor(brush.color()), 0, false, brush.style(), path.controlPointRect()});
        return true;
    }
    bool DrawImage(const QImage&, int x, int y, int w, int h) override
    {
        ops.push_back({DrawOp::Image, 0, 0, false, Qt::NoBrush, QRectF(x, y, w, h)});
        return true;
    }

    // "S<colour>/<width>" per stroke and "F<colour>" per solid fill ("F*" for another brush),
    // joined by spaces: one line that reads like the drawing order.
    QString Script() const
    {
        QStringList parts;
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Stroke)
                parts << QStringLiteral("S%1/%2").arg(op.color, 8, 16, QLatin1Char('0')).arg(double(op.width));
            else if (op.kind == DrawOp::Fill)
                parts << (op.brushStyle == Qt::SolidPattern
                              ? QStringLiteral("F%1").arg(op.color, 8, 16, QLatin1Char('0'))
                              : QStringLiteral("F*"));
            else
                parts << QStringLiteral("I");
        }
        return parts.join(QLatin1Char(' '));
    }

    std::vector<DrawOp> ops;
};
