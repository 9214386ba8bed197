/*
 * Ties an element to a query and one of its fields, and edits its text style. OnInitPage() selects
 * the record's query, fills the field box from it and then selects the record's field. After that,
 * a change of query refills the field box with nothing selected. Apply() goes by the text in the
 * two boxes and stores a name only if it matches an entry.
 */
#include "PropField.h"

#include "FontChoice.h"

#include "model/ControlProperties.h"

#include <QComboBox>
#include <QCompleter>
#include <QPushButton>

namespace {

// The boxes accept typed text; only a text that names one of their entries counts as chosen.
int ChosenEntry(const QComboBox* box)
{
    // The text decides, not the current index, which can still point to an earlier pick while the
    // user edits the text. Gives -1 when no entry matches.
    return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Sorting is left to the callers, once they have added the entries. NoInsert keeps Return from
// adding typed text as an entry, which ChosenEntry() would then accept.
QComboBox* MakeSortedBox(QWidget* page, const QString& name)
{
    auto* box = new QComboBox(page);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

PropField::PropField(ControlProperties& record, const std::vector<QUERY>& queries, PropDialogs& dialogs)
    : TextStylePage(tr("TableField"), 388, 104, record, dialogs), m_queries(&queries)
{
    m_query = MakeSortedBox(this, QStringLiteral("query"));
    Place(m_query, 49, 9, 184);
    AddLabelFor(m_query, tr("&Query"));

    m_field = MakeSortedBox(this, QStringLiteral("field"));
    // Typing part of a name ("GRID", "via") offers every field that contains it.
    m_field->completer()->setFilterMode(Qt::MatchContains);
    // Inline completion can only extend what was typed, so matches inside a name need the popup.
    m_field->completer()->setCompletionMode(QCompleter::PopupCompletion);
    Place(m_field, 49, 30, 184);
    AddLabelFor(m_field, tr("Fi&eld"));
    AddContactRowBox(160, 51);

    AddStyleControls({.buttonsX = 330, .alignX = 49, .horzY = 51, .vertY = 72, .singleLineX = 148, .singleLineY = 64});
    connect(FontButton(), &QPushButton::clicked, this, [this] { ChooseFontInPixels(Record().lf, Dialogs(), this); });
    AddShrinkBox(148, 78);
    AddDateBox(250, 72, Dates::OfTheLog);
}

void PropField::OnInitPage()
{
    ShowStyle(true);
    ShowTextSettings();

    // Each entry carries its query's position in the list, since the box shows them sorted.
    for (int i = 0; i < int(m_queries->size()); ++i)
        m_query->addItem((*m_queries)[std::size_t(i)].name, i);
    m_query->model()->sort(0);

    m_query->setCurrentIndex(m_query->findText(Record().QueryName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (m_query->currentIndex() >= 0) {
        ShowFieldsOfSelectedQuery();
        m_field->setCurrentIndex(m_field->findText(Record().Text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // Connected only now because filling and selecting above can change the index themselves; the
    // first list of fields comes from the direct call.
    connect(m_query, &QComboBox::currentIndexChanged, this, &PropField::ShowFieldsOfSelectedQuery);
    ShowContactRow();
}

void PropField::ShowFieldsOfSelectedQuery()
{
    m_field->clear();
    if (m_query->currentIndex() < 0)
        return;
    // The row can't serve as the index: queries "Zones" and "Awards" are shown with "Awards" in
    // row 0, but its data is 1.
    const QUERY& query = (*m_queries)[std::size_t(m_query->currentData().toInt())];
    m_field->addItems(query.fields);
    m_field->model()->sort(0);
    // Filling an empty box makes its first entry current, and a change of query must not choose a
    // field by itself.
    m_field->setCurrentIndex(-1);
}

bool PropField::Apply()
{
    StoreStyle();
    StoreContactRow();
    StoreTextSettings();
    if (const int field = ChosenEntry(m_field); field >= 0)
        Record().Text = m_field->itemText(field);
    if (const int query = ChosenEntry(m_query); query >= 0)
        Record().QueryName = m_query->itemText(query);
    return true;
}
