#pragma once
// The program's folder in the user's Documents folder ("MevQslPrint"): the starting folder of
// the file dialogs and the home of the help page.

#include "platform/Result.h"

#include <QString>

class DocumentsFolder {
public:
    // documentsRoot is the user's Documents folder; tests hand in a temporary one.
    explicit DocumentsFolder(QString documentsRoot);

    static QString UserDocumentsRoot();

    // Empty when the user has no Documents folder; then nothing is created and the file
    // dialogs simply start elsewhere.
    QString Path() const;
    QString HelpPagePath() const;

    // Creates the folder when missing; an existing folder is left as it is.
    bool Ensure() const;
    // Writes the help page when it is missing, whole or not at all (a full disk leaves no half
    // page that the next start would then keep for good). A page that is already there is never
    // replaced: the user may have edited it. Nothing to do (no Documents folder, a page there)
    // is no failure.
    Result<> InstallHelpPage() const;

    // The page as the program ships it.
    static QByteArray HelpPageContents();

private:
    QString m_root;
};
