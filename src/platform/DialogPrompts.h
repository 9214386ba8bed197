/*
 * Asks the user through modal Qt dialogs, so a call returns only once its dialog has closed.
 */
#pragma once
// The real message boxes and file dialogs, parented to a window.

#include "UserPrompts.h"

class QWidget;

class DialogPrompts final : public UserPrompts {
public:
    explicit DialogPrompts(QWidget* parent) : m_parent(parent) {}

    Answer Message(const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    // Returns the index of the pressed button, or -1 when buttons is empty. Escape counts as the
    // last button, and an enterButton out of range falls back to the first.
    int Choose(const QString& text, const QString& caption, const QStringList& buttons, Icon icon,
               int enterButton = 0) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filters) override;
    QString SaveFileName(const QString& title, const QString& suggestion, const QString& filters,
                         const QString& defaultSuffix) override;
    QString FolderName(const QString& title, const QString& folder) override;

private:
    QWidget* m_parent;
};
