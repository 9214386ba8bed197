#pragma once
// Answers the pages' colour, font and file dialogs as a user would, and remembers what each
// dialog was opened with.

#include "props/PropDialogs.h"

#include <QWidget>

class FakePropDialogs : public PropDialogs {
public:
    // The answers; empty means the user cancelled.
    std::optional<QColor> colorToPick;
    std::optional<QFont> fontToPick;
    QString fileToPick;
    std::optional<QString> fieldToPick;
    int logPixelsY = 96;

    int colorDialogs = 0;
    QColor colorShown;
    int fontDialogs = 0;
    QFont fontShown;
    int fileDialogs = 0;
    QString filters;
    QString defaultSuffix;
    int fieldDialogs = 0;
    QStringList fieldsOffered;

    std::optional<QColor> ChooseColor(const QColor& initial, QWidget*) override
    {
        ++colorDialogs;
        colorShown = initial;
        return colorToPick;
    }
    std::optional<QFont> ChooseFont(const QFont& initial, QWidget*) override
    {
        ++fontDialogs;
        fontShown = initial;
        return fontToPick;
    }
    QString OpenFileName(QWidget*, const QString& filterText, const QString& suffix) override
    {
        ++fileDialogs;
        filters = filterText;
        defaultSuffix = suffix;
        return fileToPick;
    }
    int LogPixelsY(const QWidget*) override { return logPixelsY; }
    std::optional<QString> ChooseField(const QStringList& fields, QWidget*) override
    {
        ++fieldDialogs;
        fieldsOffered = fields;
        return fieldToPick;
    }
};
