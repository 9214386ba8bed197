#pragma once
// What the session's commands ask of the world outside the session: message boxes and file
// dialogs, the printers, how the print-run, check and Export Pictures dialogs run, where file
// dialogs start, who watches the design's file, and the Recovery Copies dialog. Given once when the
// commands are made; tests answer each in place of a user, and whatever is left unset is the
// real dialog.

#include <QString>
#include <functional>

class CardCheckDialog;
class DesignFileEvents;
class FaceDialog;
class PictureExportDialog;
class PrintRunDialog;
class PrinterAccess;
class UserPrompts;

struct SessionServices {
    // Unset: the program's message boxes and file dialogs over the window.
    UserPrompts* prompts = nullptr;
    // The printers the print commands use; they print nothing without one.
    PrinterAccess* printers = nullptr;
    // Runs the print-run dialog; true when the user chose to print. Unset: shown modally.
    std::function<bool(PrintRunDialog&)> runPrintRun;
    // Shows what the check before printing found; the choice is the dialog's. Unset: shown
    // modally.
    std::function<void(CardCheckDialog&)> runCardCheck;
    // Runs New Label's and Card Size's dialog; true when the user chose a face. Unset: shown
    // modally.
    std::function<bool(FaceDialog&)> runFaceDialog;
    // Runs the Export Pictures dialog; true when the user chose to export. Unset: shown modally.
    std::function<bool(PictureExportDialog&)> runPictureExport;
    // Opens a folder the pictures went to. Unset: the desktop's file manager.
    std::function<void(const QString& folder)> openFolder;
    // The program's folder in the user's Documents, where file dialogs start.
    QString documentsFolder;
    // Hears of every file the design becomes or is saved to (not owned). Unset: nobody.
    DesignFileEvents* fileEvents = nullptr;
    // Shows the Recovery Copies dialog. Unset: the program keeps no copies, the command does nothing.
    std::function<void()> recoveryCopies;
};
