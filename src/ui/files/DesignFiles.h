#pragma once
// The design file commands: New, Open, Save, Save As (which also exports the card as a BMP, JPEG
// or PNG picture), the recently opened designs, and files dropped on the window.
//
// Nothing the user made is lost without being asked: replacing a design that changed since it
// was opened or saved asks "Save changes to ...?" first. A design that cannot be read leaves the
// open one as it was and says what is wrong with the file; one of which a part cannot be read (a
// damaged back side or guide picture) opens without that part as a design without a name, and
// says what was left out, so that the file keeps it until the user saves over it. A save that
// fails leaves the old file as it was and says why. Opening a design remembers it as the last one (the next start shows
// it again) and in the recent list; saving it under a new name puts it in the recent list.

#include "platform/Result.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <vector>

class Design;
class DesignFileEvents;
class QWidget;
class UserPrompts;
struct UnreadPart;

class DesignFiles {
    Q_DECLARE_TR_FUNCTIONS(DesignFiles)

public:
    // documents: the folder where the file dialogs start. events, when given, hears of every file
    // the design becomes or is saved to.
    DesignFiles(Design& design, UserPrompts& prompts, const QString& documents, DesignFileEvents* events = nullptr);

    // An empty card, after "Are you sure ?" or, with unsaved changes, the question to save them.
    void New();
    // An empty card, after the question to save unsaved changes; nothing else is asked.
    void Close();
    void Open();
    // False when nothing was saved (the user cancelled the dialog, or the save failed).
    bool Save();
    void SaveAs();
    void OpenRecent(int index);
    // A design file opens; a picture is placed on the card at the point.
    void Drop(const QString& path, QPoint point);

    // Reads the design at path and remembers it; on failure nothing changes, and the error says
    // what is wrong with the file (Design::LoadFailure words it).
    Result<> OpenDesign(const QString& path);
    // Before the design is replaced or the window closes: true when it may go (it was saved, the
    // user chose not to, or nothing changed); false when the user cancelled or the save failed.
    bool MaySaveChanges();

    // The file's name, or "Untitled" for a design never saved.
    static QString DisplayName(const Design& design);
    // True for a name the Open command and a drop take for a design file.
    static bool IsDesignFile(const QString& path);

private:
    // Open, a recent design or a dropped one: read and checked first, then the question about
    // unsaved changes, then the design is replaced.
    void OpenAsking(const QString& path);
    // Makes the bytes read from path the design and remembers path; on failure nothing changes.
    Result<> Adopt(const QString& path, const QByteArray& bytes);
    // Tells the user once of the pictures the design just opened holds but does not show.
    void ReportPicturesNotShown(const QString& path);
    // Keeps path as the last design (and, with recent, in the recent list) for the next start.
    void Remember(const QString& path, bool recent);
    // Tells the user when the settings could not keep what was set.
    void ReportUnkept(const Result<>& kept);
    void Report(const QString& message);
    // A design read in part: the user is told what was left out, and the design is not the file's.
    void ReportLeftOut(const QString& path, const std::vector<UnreadPart>& leftOut);
    bool WriteDesign(const QString& path);
    // The design is empty now, or the file at path.
    void Replaced(const QString& path);

    Design& m_design;
    UserPrompts& m_prompts;
    QString m_documents;
    DesignFileEvents* m_events;
};
