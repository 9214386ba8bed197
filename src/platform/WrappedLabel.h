#pragma once
// A label whose text wraps gets, from its layout, the height its text needs at the width of its
// size hint; when the dialog is at its smallest, or the label stands in a row beside fields, it
// is narrower than that and its last lines are cut off. Keeping it at least some characters wide,
// and as high as its text needs at that width, holds every line in every language.

class QLabel;

void KeepWrappedTextWhole(QLabel& label, int narrowestCharacters);
