#pragma once
// Canvas services whose message boxes and file dialogs a test answers in place of the user;
// a test sets whatever else it answers on the result.

#include "FakePrompts.h"
#include "canvas/CanvasServices.h"

inline CanvasServices AnsweredServices(FakePrompts& prompts, const QString& documentsFolder = {})
{
    CanvasServices services;
    services.prompts = &prompts;
    services.documentsFolder = documentsFolder;
    return services;
}
