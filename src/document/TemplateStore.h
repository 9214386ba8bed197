#pragma once
// Where card templates live: the ones shipped with the program (installed in its data folder, or
// built in when the program runs from its build folder) and the user's own (in the user's data
// folder). A template is an ordinary design file; its name is the file's name without ".mevqsl".
//
// Only the user's own templates are ever written: saved, renamed or deleted here. A name the
// user gives is made safe for a file name first, so that no name reaches another folder or
// makes a file the desktop cannot show.

#include "platform/Result.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class Design;

struct TemplateEntry {
    QString name;
    QString path;
    bool own = false;
};

class TemplateStore {
    Q_DECLARE_TR_FUNCTIONS(TemplateStore)

public:
    TemplateStore(QString shippedFolder, QString ownFolder);
    // The installed templates (or the built-in ones) and the user's template folder.
    static TemplateStore Standard();
    // The installed templates' folder next to the program, or the built-in ones.
    static QString ShippedFolder();

    // By name, in the order people read names in.
    std::vector<TemplateEntry> Shipped() const;
    std::vector<TemplateEntry> Own() const;

    // The design's elements and face written as a template of that name (made safe), replacing an own
    // template of the same name, whole or not at all; the design itself, its name and its saved
    // state stay as they are. The result is the new template, or why it could not be written (a name
    // NameProblem refuses among them).
    Result<TemplateEntry> SaveOwn(const Design& design, const QString& name) const;
    // What the user is told when SaveOwn failed.
    static QString SaveFailure(const QString& name, const IoError& error);
    // Whether SaveOwn under that name would replace an own template.
    bool HasOwn(const QString& name) const;
    // Nothing when done, else why not. An own template is never renamed over another one, nor
    // to a name NameProblem refuses.
    std::optional<QString> Rename(const TemplateEntry& entry, const QString& newName) const;
    std::optional<QString> Remove(const TemplateEntry& entry) const;

    // Why a name the user typed cannot name a template: it holds a control character (a tab,
    // NUL, Escape) or a line break, which no list of templates, one a line, could show. Nothing
    // for a good name.
    static std::optional<QString> NameProblem(const QString& name);
    // The name with every character a file name cannot hold on some desktop (path separators,
    // ':*?"<>|', control characters) as '-', without leading or trailing spaces and dots, at most
    // 100 characters; "Template" for a name that keeps nothing.
    static QString SafeName(const QString& name);
    static constexpr const char* kSuffix = ".mevqsl";

private:
    static std::vector<TemplateEntry> List(const QString& folder, bool own);
    QString OwnPath(const QString& name) const;

    QString m_shipped;
    QString m_own;
};
