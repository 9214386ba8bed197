#pragma once
// What the canvas asks of the world outside the session: message boxes and file dialogs, the
// dialogs a property sheet opens, how sheets run, the log field chooser, the guide picture
// chooser, and the time. Given once
// when the canvas is made; tests answer each in place of a user, and whatever is left unset is the
// real dialog. The session's commands have services of their own (SessionServices).

#include "model/GuidePicture.h"
#include "platform/MillisecondClock.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PropDialogs;
class PropertySheet;
class UserPrompts;

struct CanvasServices {
    // Unset: the program's message boxes and file dialogs over the canvas.
    UserPrompts* prompts = nullptr;
    // The colour, font and file dialogs the sheets open. Unset: Qt's own.
    PropDialogs* propDialogs = nullptr;
    // Runs a property sheet; true when confirmed. Unset: shown modally.
    std::function<bool(PropertySheet&)> runSheet;
    // The clock that tells a burst of arrow-key presses from presses a pause apart.
    MillisecondClock clock = SteadyMilliseconds;
    // Asks which of the fields a new log field shows; empty when the user cancelled. Unset: the
    // program's field chooser.
    std::function<std::optional<QString>(const QStringList& fields)> chooseLogField;
    // Asks for the guide picture of the side shown, starting from the one it has (if any): the
    // picture and its opacity, or none when the user cancelled. Unset: the program's Guide
    // Picture dialog.
    std::function<std::optional<GuidePicture>(const std::optional<GuidePicture>& current)> chooseGuide;
};
