#pragma once
// Opens an element's property sheet over a record and drives its widgets the way a user does:
// mouse clicks on tabs, buttons, check boxes and list entries, keys into text boxes.

#include "FakePrompts.h"
#include "FakePropDialogs.h"

#include "model/ControlProperties.h"
#include "props/ColorButton.h"
#include "props/ColorPalette.h"
#include "props/PropertyPage.h"
#include "props/PropertySheet.h"
#include "props/PropertySheetFactory.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

struct SheetDriver {
    ControlProperties record;
    std::vector<QUERY> queries;
    FakePropDialogs dialogs;
    FakePrompts prompts;
    std::unique_ptr<PropertySheet> sheet;

    // Builds the kind's sheet and shows it; false when the kind has none.
    bool Open(int elementType)
    {
        sheet = MakePropertySheet(elementType, record, queries, dialogs, prompts);
        if (!sheet)
            return false;
        sheet->show();
        return QTest::qWaitForWindowExposed(sheet.get());
    }

    PropertyPage* Current() const { return sheet->CurrentPage(); }

    template <class W>
    W* Find(const char* name) const
    {
        W* found = Current()->findChild<W*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no control %s on page %s", name, qPrintable(Current()->Caption()));
        return found;
    }

    void ClickTab(int index) const
    {
        QTabBar* bar = sheet->Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    void ClickOk() const { QTest::mouseClick(sheet->OkButton(), Qt::LeftButton); }
    void ClickCancel() const { QTest::mouseClick(sheet->CancelButton(), Qt::LeftButton); }
    bool Accepted() const { return !sheet->isVisible() && sheet->result() == QDialog::Accepted; }
    bool StillOpen() const { return sheet->isVisible(); }

    // Clicks check boxes and radio buttons on their indicator.
    static void Toggle(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Replaces the text of a one-line box as typed.
    static void Type(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Drops the list down and clicks the entry.
    static bool Choose(QComboBox* box, const QString& entry)
    {
        const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            return false;
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QModelIndex item = view->model()->index(index, box->modelColumn());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        return box->currentIndex() == index;
    }

    static QStringList Entries(const QComboBox* box)
    {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        return entries;
    }

    // Drops the palette down and clicks the named entry ("Red", "No Fill", "Other...").
    static bool PickFromPalette(ColorButton* button, const QString& entry)
    {
        Click(button);
        ColorPalette* palette = button->OpenPalette();
        if (!palette || !palette->isVisible())
            return false;
        auto* choice = palette->findChild<QToolButton*>(entry);
        if (!choice)
            return false;
        Click(choice);
        return true;
    }
};
