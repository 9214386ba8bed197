#pragma once
// Fills and wide strokes of large text on a raster surface, one narrow column of it at a time.
//
// Qt's antialiasing rasterizer keeps the cells it finds in each pixel row in a list that it walks
// from the left for every cell it adds, so its time grows with the square of the number of edges
// a row crosses: the stroke outline of a line of large text (both sides of every glyph edge and
// the miter joins) takes over a millisecond, where its glyphs stroked one by one take a third of
// that. What the rasterizer makes of a pixel depends only on the edges in the pixel's row at it
// and to its left, and of those to its left only on how far up or down each one runs. So the
// outline is filled once per column, clipped to the column, with every run of outline elements
// that lies wholly beside the column replaced by one vertical line just outside it that spans
// the same heights: each row then holds only the column's own few cells, and every pixel comes
// out as the whole fill makes it. Nothing is moved or rounded anew; the elements kept are the
// outline's own.

class QBrush;
class QPainter;
class QPainterPath;
class QPen;

namespace TextEffects {

// Fills the path with the brush exactly as QPainter::fillPath does, where that is known to hold
// and pays: an antialiased raster surface without a clip, a transform that only scales and
// moves, a path several columns wide inside the surface, and a brush whose colour along a row
// does not depend on where a run of it starts (a solid colour, or a linear gradient straight up
// or down). Elsewhere returns false, having drawn nothing.
bool FillInColumns(QPainter& painter, const QPainterPath& path, const QBrush& brush);

// Strokes the path with the pen exactly as QPainter::strokePath does, through the outline Qt
// itself fills for a wide solid pen, where FillInColumns takes it; else returns false, having
// drawn nothing.
bool StrokeInColumns(QPainter& painter, const QPainterPath& path, const QPen& pen);

}  // namespace TextEffects
