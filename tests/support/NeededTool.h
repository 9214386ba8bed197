#pragma once
// Some checks read what another program makes of our files: poppler reads the printed PDFs,
// librsvg draws the icons as desktops do, the desktop tools validate the installed entries. On a
// developer's machine without that program such a check is skipped. Where CI is set, a missing
// program is a missing install step, and the check fails so that it shows instead of passing
// unseen.

#include <QStandardPaths>
#include <QString>
#include <QTest>

// Empty when tool is installed; otherwise what is missing and the Debian package that has it.
inline QString MissingTool(const QString& tool, const char* package)
{
    if (!QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    return QStringLiteral("%1 (%2) is not installed").arg(tool, QLatin1String(package));
}

// Ends the check unless tool is installed: skipped, or failed where CI is set.
#define REQUIRE_TOOL(tool, package)                                                                                    \
    do {                                                                                                               \
        if (const QString missing = MissingTool(tool, package); !missing.isEmpty()) {                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL(qPrintable(missing));                                                                            \
            QSKIP(qPrintable(missing));                                                                                \
        }                                                                                                              \
    } while (false)
