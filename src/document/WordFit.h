#pragma once
// Words put into an element of a template so that they stay whole in the room the template gave
// them: a word of another language, longer than the English one. Text art
// spans its text, so a longer one would run into what lies beside it; a text box cuts what its
// box does not hold. Either is drawn smaller, just enough to fit (never below a readable size),
// and text art stays in the middle of the room's height.

#include <QString>
#include <QStringList>

class CControlRect;

namespace WordFit {
// Puts the first of the forms (longest first) that fits the text box or text art element as it
// is; where none does, the last, drawn smaller (see above).
void PutFirstFitting(CControlRect& element, const QStringList& forms);
// Whether the text, as one line in the font of the element, is no wider than width card pixels
// at zoom 1.
bool FitsWidth(const CControlRect& element, const QString& text, int width);
}  // namespace WordFit
