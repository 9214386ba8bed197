#pragma once
// Services of the canvas and of the session's commands whose message boxes and file dialogs a
// test answers in place of the user; a test sets whatever else it answers on the result.

#include "FakePrompts.h"
#include "canvas/CanvasServices.h"
#include "ui/session/SessionServices.h"

inline CanvasServices AnsweredServices(FakePrompts& prompts)
{
    CanvasServices services;
    services.prompts = &prompts;
    return services;
}

inline SessionServices AnsweredSessionServices(FakePrompts& prompts, const QString& documentsFolder = {})
{
    SessionServices services;
    services.prompts = &prompts;
    services.documentsFolder = documentsFolder;
    return services;
}
