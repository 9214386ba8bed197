#pragma once
// What the print jobs leave in the QSO fields of the design, each as one step of its history.
// A printed card shows its contact without storing it (the contact is bound for the paint
// only); what changes is what the fields show on the canvas afterwards.

class Design;

// After a QSO print job: every QSO field shows its placeholder word, which for some kinds
// differs from the word it was created with ("UTC", "MODE", "PSE QSL").
void RestoreQsoPlaceholders(Design& design);

// After the design itself was printed or previewed: every QSO field is empty, so the cards
// printed from the design leave them blank, and stays so until the next QSO print job.
void ClearQsoFields(Design& design);
