#pragma once
// The program's per-user settings: QSettings("MevSoft", "MevQSLPrint") with the groups
// "Workspace" (the look, the window placement, the language) and "Support" (the addresses the support
// commands open). The "Settings" group belongs to the canvas, which keeps the last design there.
//
// Each call opens the store afresh, so a value written here is seen at once by any other
// part of the program that reads the same store.

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

class AppSettings {
public:
    static constexpr int kDefaultLook = 220;

    int ReadApplicationLook() const;
    Result<> WriteApplicationLook(int look);

    // The code of the language chosen for the next start ("de"); empty for the system's.
    QString Language() const;
    Result<> WriteLanguage(const QString& code);

    QByteArray WindowGeometry() const;
    Result<> WriteWindowGeometry(const QByteArray& geometry);

    // Support endpoints. They are settings so that a new address needs no new build; an
    // unusable value (wrong scheme, stray characters) gives the default back.
    QString WebLocation() const;
    QString SupportGroup() const;
    QString SupportMailbox() const;

    static QString DefaultWebLocation();
    static QString DefaultSupportGroup();
    static QString DefaultSupportMailbox();
};
