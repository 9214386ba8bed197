#pragma once
// Export Pictures: where the card pictures go (a folder), as what (JPEG or PNG, 96 to 600 dpi,
// the JPEG quality, a transparent PNG paper), of which sides (the front, the back, or both as two
// files or one picture side by side) and under which names (a pattern of log fields,
// with the first card's name shown as an example and a warning for a field no contact has), and how
// the pictures go out (electronic, unless the user says otherwise) for the log of sent cards. It
// starts with the choices of the last export.

#include "document/CardFace.h"
#include "export/PictureBatch.h"
#include "platform/Result.h"

#include <QDialog>

#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SentViaBox;
class UserPrompts;
enum class QslRoute;

class PictureExportDialog : public QDialog {
    Q_OBJECT

public:
    // contacts: those to export, in order; the first card's name is shown as the example, and a
    // field of the name pattern that none of them has is pointed out. They must outlive the dialog.
    // face: the design's, whose pixels each resolution gives.
    PictureExportDialog(const PictureExportSettings& initial, QslRoute sentVia, std::span<const QSO* const> contacts,
                        UserPrompts& prompts, const CardFace& face = {}, QWidget* parent = nullptr);

    PictureExportSettings Settings() const;
    // Whether the design has a back: without one, only the front is offered.
    void SetHasBack(bool hasBack);
    QslRoute SentVia() const;

    // The choices the dialog starts with: the last export's, or the defaults (the Documents
    // folder given, JPEG, 300 dpi, quality 90, the default pattern).
    static PictureExportSettings LastSettings(const QString& documentsFolder);
    static Result<> SetLastSettings(const PictureExportSettings& settings);
    // How the last export's pictures went out; electronic until set.
    static QslRoute LastSentVia();
    static Result<> SetLastSentVia(QslRoute via);

private:
    void Browse();
    void ShowChoices();

    std::span<const QSO* const> m_contacts;
    UserPrompts& m_prompts;
    QLineEdit* m_folder = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_dpi = nullptr;
    QSpinBox* m_quality = nullptr;
    QCheckBox* m_transparent = nullptr;
    QComboBox* m_sides = nullptr;
    QComboBox* m_bothAs = nullptr;
    QLineEdit* m_pattern = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_missing = nullptr;
    SentViaBox* m_sentVia = nullptr;
    QPushButton* m_export = nullptr;
};
