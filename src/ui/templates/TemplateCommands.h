#pragma once
// The template and station commands: File > New from Template… (also offered when the program
// starts with no design), File > Save as Template…, and My Station….

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class Session;
class UserPrompts;

class TemplateCommands {
    Q_DECLARE_TR_FUNCTIONS(TemplateCommands)

public:
    struct Hooks {
        // Before the design is replaced: false when the user keeps it (see DesignFiles).
        std::function<bool()> mayReplace;
        // A line for the status bar.
        std::function<void(const QString&)> status;
        // After the design became a template's card: a new design that is no file, so whoever
        // watched the file the design was before stops doing so.
        std::function<void()> replaced;
    };
    TemplateCommands(Session& session, UserPrompts& prompts, QWidget& window, Hooks hooks);

    // The gallery; the template chosen opens as a new, unnamed design.
    void NewFromTemplate();
    // The gallery, when the settings ask for it at a start that showed no design.
    void OfferAtStart(bool designShown);
    void SaveAsTemplate();
    void MyStation();

private:
    Session& m_session;
    UserPrompts& m_prompts;
    QWidget& m_window;
    Hooks m_hooks;
};
