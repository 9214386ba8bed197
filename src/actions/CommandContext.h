#pragma once
// The state the commands' enabling rules read: a plain snapshot, filled in by the command
// targets whenever the commands are shown again, so that a rule is a function of data alone.

#include <QString>
#include <QStringList>
#include <optional>

struct CommandContext {
    int selected = 0;                 // elements selected on the side shown
    int elements = 0;                 // elements on the side shown
    bool blankDesign = true;          // nothing on either side of the card
    bool canPaste = false;            // the clipboard holds something the card can take
    int qsos = 0;                     // contacts loaded from the log
    int previewContact = -1;          // the contact the card is drawn with (from 0); -1: the design
    std::optional<QString> undoStep;  // what Undo would take back, when there is a step
    std::optional<QString> redoStep;
    bool hasBack = false;       // the design has a back side
    bool backShown = false;     // the canvas shows the back
    bool guidePicture = false;  // the side shown has a guide picture
    int toolCommand = 0;        // the command of the canvas's tool
    int look = 0;               // the command of the application's look
    int language = 0;           // the command of the language chosen for the next start
    QStringList recentDesigns;  // the recent designs' file names, newest first
    QString lastLog;            // the log loaded last, while its file is there; empty: none
    int lastLogContacts = 0;    // what it held then
};
