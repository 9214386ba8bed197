#pragma once
// New Label… and Card Size…: the design's face chosen in FaceDialog among the label stocks (the
// built-in ones, the user's own and the label database's) or by its size. New Label makes an
// empty design of that face once the user may let the open one go; Card Size gives the open
// design the face chosen as one step of its history, its elements where they are.

#include "FaceDialog.h"

#include <QCoreApplication>

#include <functional>

class Design;
class QWidget;

class FaceCommands {
    Q_DECLARE_TR_FUNCTIONS(FaceCommands)

public:
    struct Hooks {
        // Runs the dialog; true when the user chose a face. Unset: shown modally.
        std::function<bool(FaceDialog&)> runDialog;
        // Before New Label replaces the design: false keeps it (the user cancelled saving it).
        std::function<bool()> mayReplace;
        // After New Label replaced it.
        std::function<void()> replaced;
    };

    // window: the one the dialog opens over.
    FaceCommands(Design& design, QWidget& window, Hooks hooks);

    void NewLabel();
    void CardSize();

private:
    std::optional<CardFace> Choose(FaceDialog::Purpose purpose);

    Design& m_design;
    QWidget& m_window;
    Hooks m_hooks;
};
