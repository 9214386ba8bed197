#include "PropertySheet.h"

#include "IntegerBox.h"
#include "PropertyPage.h"

#include "platform/AppInfo.h"
#include "platform/DialogButtons.h"
#include "platform/UserPrompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

PropertySheet::PropertySheet(UserPrompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(&prompts)
{
    setWindowTitle(tr("Properties"));
    setFont(PropertyPage::PageFont());

    m_tabs = new QTabWidget(this);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // The pages have the fixed size of their dialogs; the sheet is as large as the largest.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::OnTabChanged);
}

void PropertySheet::AddPage(std::unique_ptr<PropertyPage> page)
{
    // Taken before release() empties the pointer, since the caption is still needed in the same
    // call.
    PropertyPage* added = page.get();
    m_pages.push_back(added);
    const QSignalBlocker quiet(m_tabs);  // adding the first tab is not showing it
    m_tabs->addTab(page.release(), added->Caption());
}

PropertyPage* PropertySheet::CurrentPage() const { return qobject_cast<PropertyPage*>(m_tabs->currentWidget()); }

void PropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown || !CurrentPage())
        return;
    ShowPage(CurrentPage());
    // An editable list box keeps Enter for itself, so typing a field's name and pressing Enter
    // would do nothing; in this sheet Enter there confirms it, as it does in every other field.
    for (QComboBox* box : findChildren<QComboBox*>())
        if (box->isEditable())
            box->installEventFilter(this);
    // The user types at once: the focus starts in the page's first field (the text of a text
    // box), not on the tab row.
    PropertyPage* page = CurrentPage();
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}

bool PropertySheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto* box = qobject_cast<QComboBox*>(watched);
        if (box && (key == Qt::Key_Return || key == Qt::Key_Enter) && !box->view()->isVisible()) {
            m_ok->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PropertySheet::OnTabChanged(int)
{
    PropertyPage* next = CurrentPage();
    if (!m_shown || next == m_shown)
        return;
    if (!CanLeave(m_shown))
        return;
    ShowPage(next);
}

void PropertySheet::ShowPage(PropertyPage* page)
{
    m_shown = page;
    page->Initialise();
}

bool PropertySheet::CanLeave(PropertyPage* page)
{
    IntegerBox* invalid = page->FirstInvalidIntegerBox();
    if (!invalid)
        return true;
    {
        // After a tab click the new page is already in front, so the old one is brought back
        // before the message appears.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentWidget(page);
    }
    m_prompts->Message(tr("Enter an integer."), QString::fromLatin1(AppInfo::kAppName), UserPrompts::Buttons::Ok,
                       UserPrompts::Icon::Warning);
    invalid->setFocus();
    invalid->selectAll();
    return false;
}

// Only the current page needs checking here, as the others were checked when they were left. Pages
// ahead of one that fails have already written their values, and the next OK applies them again.
void PropertySheet::accept()
{
    if (m_shown && !CanLeave(m_shown))
        return;
    for (PropertyPage* page : m_pages) {
        if (page->IsInitialised() && !page->Apply()) {
            m_tabs->setCurrentWidget(page);
            return;
        }
    }
    QDialog::accept();
}
