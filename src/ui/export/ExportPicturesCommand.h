#pragma once
// Export Pictures... of the print-run dialog: asks where and how (PictureExportDialog), asks once
// before replacing pictures already there ("Replace 12 existing pictures?"), writes a picture of
// every card with "Exporting picture i of N" and Cancel, and ends with how many were written and
// where, offering to open the folder. A folder that cannot take pictures or a picture that cannot
// be written is reported with the reason; the pictures already written stay. An export that wrote
// every picture says how they go out, so that whoever ran it can offer the log of sent cards.

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Design;
class PictureExportDialog;
class QWidget;
class UserPrompts;
struct QSO;
struct StationDetails;
enum class QslRoute;

struct ExportPicturesHooks {
    // Runs the export dialog; true when the user chose to export. Unset: shown modally.
    std::function<bool(PictureExportDialog&)> runDialog;
    // Opens a folder in the platform's file manager. Unset: the desktop's own.
    std::function<void(const QString& folder)> openFolder;
    // Where the first export's folder lies.
    QString documentsFolder;
};

class ExportPicturesCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportPicturesCommand)

public:
    ExportPicturesCommand(UserPrompts& prompts, QWidget& window, ExportPicturesHooks hooks);

    // The cards of the contacts, in their order, up to contactsPerCard of one station on a card.
    // The route chosen for them once every picture was written; none after Cancel or a failure.
    std::optional<QslRoute> Run(const Design& design, const std::vector<const QSO*>& contacts, int contactsPerCard,
                                const StationDetails& station);

private:
    UserPrompts& m_prompts;
    QWidget& m_window;
    ExportPicturesHooks m_hooks;
};
