#pragma once
// What a QSO print job leaves in the QSO fields of the design. A printed card shows its contact
// without storing it (the contact is bound for the paint only); afterwards every QSO field shows
// its placeholder word, which for some kinds differs from the word it was created with ("UTC",
// "MODE", "PSE QSL"). That is one step of the history, named `step`; none when every field
// shows its word already.

#include <QString>

class Design;

void RestoreQsoPlaceholders(Design& design, const QString& step);
