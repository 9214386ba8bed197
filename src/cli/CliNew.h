#pragma once
// mevqslprint-cli new OUT.mevqsl: a new design, written only where no file is: an empty design of
// a face in millimetres (--face WxH), of a stock's label (--stock NAME), or a copy of a shipped
// template (--template NAME).

#include "document/CardFace.h"

#include <QString>
#include <QTextStream>

#include <optional>

// "63.5x38.1", "63.5 x 38.1" or "63.5×38.1" millimetres; nothing for text of another form or a
// size that is no face.
std::optional<CardFace> ParseFace(const QString& text);

// What the new design is: an empty one of the face, or a copy of the template at the path.
struct NewDesign {
    CardFace face;
    QString templatePath;
};

// The shipped template of that name, ignoring case; empty when none has it.
QString ShippedTemplatePath(const QString& name);

// Returns the exit status: 0, or 1 after one line on err when a file is at the path already, the
// template cannot be read or the design cannot be written.
int RunNewCommand(const QString& outPath, const NewDesign& design, QTextStream& out, QTextStream& err);
