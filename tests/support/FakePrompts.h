#pragma once
// Answers message boxes and file dialogs the way a user would, and remembers what was shown.

#include "platform/UserPrompts.h"

#include <QList>
#include <QStringList>

class FakePrompts : public UserPrompts {
public:
    struct Shown {
        QString text;
        QString caption;
        Buttons buttons;
        Icon icon;
        // The buttons of a Choose question; empty for a message box.
        QStringList choices;
    };

    // What the next file dialog returns; empty means the user cancelled.
    QString fileToPick;
    Answer answer = Answer::Ok;
    // Answers for the next message boxes, in order; `answer` once they are used up.
    QList<Answer> nextAnswers;
    // The button Enter would have chosen in each Choose question, in order.
    QList<int> enterButtons;
    // What the next Choose questions answer (the index of a button), in order; then `choice`.
    QList<int> nextChoices;
    int choice = 0;
    int fileDialogs = 0;

    QList<Shown> messages;
    QString lastDialogFolder;
    QString lastDialogFilters;

    // The texts of the messages and questions shown, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const Shown& m : messages)
            texts << m.text;
        return texts;
    }

    Answer Message(const QString& text, const QString& caption, Buttons buttons, Icon icon) override
    {
        messages.append({text, caption, buttons, icon, {}});
        return nextAnswers.isEmpty() ? answer : nextAnswers.takeFirst();
    }
    int Choose(const QString& text, const QString& caption, const QStringList& buttons, Icon icon,
               int enterButton = 0) override
    {
        enterButtons.append(enterButton);
        messages.append({text, caption, Buttons::Ok, icon, buttons});
        return nextChoices.isEmpty() ? choice : nextChoices.takeFirst();
    }
    QString OpenFileName(const QString&, const QString& folder, const QString& filters) override
    {
        ++fileDialogs;
        lastDialogFolder = folder;
        lastDialogFilters = filters;
        return fileToPick;
    }
    QString SaveFileName(const QString&, const QString& suggestion, const QString& filters, const QString&) override
    {
        ++fileDialogs;
        lastDialogFolder = suggestion;
        lastDialogFilters = filters;
        return fileToPick;
    }
    QString FolderName(const QString&, const QString& folder) override
    {
        ++fileDialogs;
        lastDialogFolder = folder;
        return fileToPick;
    }
};
