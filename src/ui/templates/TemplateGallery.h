#pragma once
// The template gallery: every template drawn by the program's own renderer as what it is made for,
// a card or a label of its own size, with its name; the shipped cards, the shipped labels and the
// user's own in groups of their own. The user's own can be
// renamed and deleted here; the questions and failures go through the prompts. A template that
// cannot be read is left out and named in Damaged(), for the status bar. The card language
// (English, then the program's languages by their own names) is the language the templates are
// drawn in and the chosen one opens in.

#include "document/CardWords.h"
#include "document/TemplateStore.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QDialog>

#include <functional>

class Design;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class UserPrompts;

class TemplateGallery : public QDialog {
    Q_OBJECT
public:
    // The cards are drawn as printed for the contact, with the station's details, in the card
    // language of that code (English for an unknown one).
    TemplateGallery(const TemplateStore& store, const QSO& contact, const StationDetails& station,
                    const QString& cardLanguage, UserPrompts& prompts, QWidget* parent = nullptr);

    // The template chosen with OK or a double click; empty when none.
    QString ChosenPath() const;
    // "name (reason)" for each template left out.
    const QStringList& Damaged() const { return m_damaged; }
    bool ShowAtStartup() const;
    void SetShowAtStartup(bool show);
    // The card language's code ("en", "de"); another one chosen draws the templates again.
    QString CardLanguage() const;
    // The chosen card language's words, for opening the chosen template.
    const CardWords& Words() const { return m_words; }

private:
    QListWidget* MakeList(const QString& name);
    // Every template drawn again in the card language, the one chosen before still chosen.
    void FillAll();
    // Each template drawn into the list `into` chooses for it; the result names those left out,
    // as Damaged() does.
    QStringList Fill(const std::vector<TemplateEntry>& entries, const std::function<QListWidget*(const Design&)>& into);
    // The user's own (again, after a change), with the one named `chosen` selected; the result
    // as Fill's.
    QStringList FillOwn(const QString& chosen = {});
    // The selected template of either list.
    QListWidgetItem* Current() const;
    void SelectionChanged(QListWidget* list);
    void RenameOwn();
    void DeleteOwn();

    const TemplateStore& m_store;
    const QSO& m_contact;
    const StationDetails& m_station;
    UserPrompts& m_prompts;
    QListWidget* m_cards = nullptr;
    QLabel* m_labelsHeading = nullptr;
    QListWidget* m_labels = nullptr;
    QListWidget* m_own = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_ok = nullptr;
    QCheckBox* m_atStartup = nullptr;
    QComboBox* m_language = nullptr;
    CardWords m_words;
    QStringList m_damaged;
};
