#pragma once
// Message boxes and file dialogs, reached through one interface so that tests can answer them
// exactly as a user would while everything behind them runs for real. The real dialogs are
// DialogPrompts, in the platform's widget library.

#include <QString>
#include <QStringList>

class UserPrompts {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    // OkOpenFolder: OK and "Open Folder", which answers Yes.
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel, OkOpenFolder };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~UserPrompts() = default;

    virtual Answer Message(const QString& text, const QString& caption, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;
    // A question answered with one of buttons, named in the order given; Enter means the one at
    // enterButton, Escape the last. The result is the index of the one chosen.
    virtual int Choose(const QString& text, const QString& caption, const QStringList& buttons, Icon icon,
                       int enterButton = 0) = 0;
    // Qt filter strings ("ADIF (*.adi);;All Files (*)"); an empty result means cancelled.
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filters) = 0;
    virtual QString SaveFileName(const QString& title, const QString& suggestion, const QString& filters,
                                 const QString& defaultSuffix) = 0;
    // An existing folder, starting at folder; an empty result means cancelled.
    virtual QString FolderName(const QString& title, const QString& folder) = 0;
};
