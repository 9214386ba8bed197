#pragma once
// A design of two sides whose printed pages tell the sides and their places apart: each side shows
// the contact's call in a QSO field, the front's near the face's top left corner and the back's near
// its bottom right corner, with a text naming the side.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "fields/QsoFieldControl.h"
#include "model/ControlRect.h"

#include <algorithm>

// A part of the face from one corner to the other, each as shares of the face's width and height.
struct FaceShare {
    QPointF topLeft;
    QPointF bottomRight;
};

// Puts a call field and a text on the side shown, each in its part of the face.
inline void AddSideMarks(Design& design, const QString& word, FaceShare callShare, FaceShare wordShare)
{
    const QSize face = design.Face().Pixels();
    const auto pixels = [&face](const FaceShare& share) {
        return Rect{int(share.topLeft.x() * face.width()), int(share.topLeft.y() * face.height()),
                    int(share.bottomRight.x() * face.width()), int(share.bottomRight.y() * face.height())};
    };
    // Text the height of a fifth of the face, but no larger than on a card.
    const int height = std::clamp(face.height() / 5, 8, 24);
    auto call = design.Factory().Create(enumQSOFieldCall);
    static_cast<QSOFieldControl&>(*call).InitField(QStringLiteral("CALL"), pixels(callShare));
    call->_Properties.lf.lfHeight = -height;
    design.AddWithoutHistory(std::move(call));
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = word;
    text->m_rect = pixels(wordShare);
    text->_Properties.lf.lfHeight = -height;
    design.AddWithoutHistory(std::move(text));
}

// The design of that face at zoom 1, its front reading FRONTSIDE and its back BACKSIDE.
inline void MakeTwoSided(Design& design, const CardFace& face = {})
{
    design.Clear(face);
    design.SetZoom(1);
    AddSideMarks(design, QStringLiteral("FRONTSIDE"), {{0.05, 0.05}, {0.6, 0.3}}, {{0.05, 0.6}, {0.6, 0.9}});
    design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
    AddSideMarks(design, QStringLiteral("BACKSIDE"), {{0.45, 0.65}, {0.95, 0.95}}, {{0.45, 0.1}, {0.95, 0.4}});
    design.Show(Side::Front);
}
