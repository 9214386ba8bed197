#pragma once
// The template gallery: every template drawn by the program's own renderer as what it is made for,
// a card or a label of its own size, with its name; the shipped cards, the shipped labels and the
// user's own in groups of their own. The user's own can be
// renamed and deleted here; the questions and failures go through the prompts. A template that
// cannot be read is left out and named in Damaged(), for the status bar.

#include "document/TemplateStore.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QDialog>

#include <functional>

class Design;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class UserPrompts;

class TemplateGallery : public QDialog {
    Q_OBJECT
public:
    // The cards are drawn as printed for the contact, with the station's details.
    TemplateGallery(const TemplateStore& store, const QSO& contact, const StationDetails& station, UserPrompts& prompts,
                    QWidget* parent = nullptr);

    // The template chosen with OK or a double click; empty when none.
    QString ChosenPath() const;
    // "name (reason)" for each template left out.
    const QStringList& Damaged() const { return m_damaged; }
    bool ShowAtStartup() const;
    void SetShowAtStartup(bool show);

private:
    QListWidget* MakeList(const QString& name);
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
    QStringList m_damaged;
};
