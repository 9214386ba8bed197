#pragma once
// The translation context of the tool's messages and help. The tool's commands are free
// functions; one context keeps everything it says to a user together for the translators.

#include <QCoreApplication>

class CliText {
    Q_DECLARE_TR_FUNCTIONS(CliText)
};
