#pragma once
// "Insert Field…" of the pages whose text may hold log fields (a text box's, text art's): a field
// chosen with the log field chooser, put into the text in braces where the cursor is, from a
// button of the page and from an entry of the text box's context menu.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class PropDialogs;

// The button's text and tooltip.
QString InsertFieldButtonText();
QString InsertFieldToolTip();

// The chosen field as a text takes it ("{QSL_VIA}"); none when the chooser was cancelled.
std::optional<QString> ChooseFieldMark(PropDialogs& dialogs, const QStringList& fields, QWidget* parent);

// The text box's own context menu with "Insert Field…" at its end, which runs insert.
template <class Edit>
void AddInsertFieldToMenu(Edit* edit, std::function<void()> insert)
{
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, insert](const QPoint& at) {
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(QCoreApplication::translate("InsertField", "Insert &Field…"), edit, insert);
        // A scroll area's requests come in its viewport's coordinates.
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Edit>)
            menu->exec(edit->viewport()->mapToGlobal(at));
        else
            menu->exec(edit->mapToGlobal(at));
    });
}
