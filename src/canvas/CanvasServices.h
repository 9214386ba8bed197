#pragma once
// What the canvas asks of the world outside the session: message boxes and file dialogs, the
// dialogs a property sheet opens, how sheets and the print-run dialog run, the printers, where
// file dialogs start, and the time. Given once when the canvas is made; tests answer each in place of a
// user, and whatever is left unset is the real dialog.

#include "platform/MillisecondClock.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DesignFileEvents;
class PictureExportDialog;
class PrintRunDialog;
class PrinterAccess;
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
    // The printers the print commands use; they print nothing without one.
    PrinterAccess* printers = nullptr;
    // Runs the print-run dialog; true when the user chose to print. Unset: shown modally.
    std::function<bool(PrintRunDialog&)> runPrintRun;
    // Runs the Export Pictures dialog; true when the user chose to export. Unset: shown modally.
    std::function<bool(PictureExportDialog&)> runPictureExport;
    // Opens a folder the pictures went to. Unset: the desktop's file manager.
    std::function<void(const QString& folder)> openFolder;
    // The program's folder in the user's Documents, where file dialogs start.
    QString documentsFolder;
    // The clock that tells a burst of arrow-key presses from presses a pause apart.
    MillisecondClock clock = SteadyMilliseconds;
    // Asks which of the fields a new log field shows; empty when the user cancelled. Unset: the
    // program's field chooser.
    std::function<std::optional<QString>(const QStringList& fields)> chooseLogField;
    // Hears of every file the design becomes or is saved to (not owned). Unset: nobody.
    DesignFileEvents* fileEvents = nullptr;
    // Shows the Recovery Copies dialog. Unset: the program keeps no copies, the command does nothing.
    std::function<void()> recoveryCopies;
};
