#include "WrappedLabel.h"

#include <QLabel>

void KeepWrappedTextWhole(QLabel& label, int narrowestCharacters)
{
    label.setWordWrap(true);
    const int width = label.fontMetrics().averageCharWidth() * narrowestCharacters;
    label.setMinimumWidth(width);
    // A wider label needs no more lines than a narrower one.
    label.setMinimumHeight(label.heightForWidth(width));
}
