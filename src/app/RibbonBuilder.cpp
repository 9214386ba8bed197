#include "RibbonBuilder.h"

#include "ApplicationButton.h"
#include "ApplicationMenu.h"
#include "Icons.h"
#include "Ribbon.h"
#include "RibbonTables.h"

namespace RibbonBuilder {

void Build(Ribbon& ribbon)
{
    // Application button: the program's picture, no label, key tip "f", tooltip "File".
    ApplicationButton* app = ribbon.AppButton();
    const ElementText appText = SplitElementText(RibbonTables::ApplicationButtonText());
    app->SetPicture(Icons::ApplicationIcon());
    app->SetLabel(appText.label);
    app->SetKeyTip(appText.keyTip);
    app->setToolTip(RibbonTables::FileMenuName());
    app->setAccessibleName(RibbonTables::FileMenuName());
    app->SetButtonSize(QSize(45, 45));

    ribbon.MainMenu()->Build(RibbonTables::FileMenu());
    ribbon.AddCategory(RibbonTables::HomeCategory());
    ribbon.AddCategory(RibbonTables::FormatCategory());

    ribbon.AddTabRowMenu(RibbonTables::StyleMenuText(), ribbon.MakeCommandMenu(RibbonTables::kStyleMenu),
                         RibbonTables::StyleMenuTooltip(), RibbonTables::StyleMenuDescription());

    // The quick-access buttons show their commands' small pictures: those of the File menu
    // and, for Undo and Redo, those of the Home category.
    for (const int command : RibbonTables::QuickAccessCommands())
        ribbon.AddQuickAccessCommand(command);

    for (const int command : RibbonTables::TabRowButtons())
        ribbon.AddTabRowButton(command);

    ribbon.AssignMissingKeyTips();
}

}  // namespace RibbonBuilder
