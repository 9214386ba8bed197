#include "MenuButtonHover.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

void ReleaseHoverWhenMenuCloses(QToolButton* button)
{
    QMenu* menu = button->menu();
    if (!menu)
        return;
    QObject::connect(menu, &QMenu::aboutToHide, button, [button] {
        // The menu is still on screen while it says it is about to hide; look once it is gone
        // and the command it ran has finished.
        QTimer::singleShot(0, button, [button] {
            if (!button->underMouse() || button->rect().contains(button->mapFromGlobal(QCursor::pos())))
                return;
            button->setAttribute(Qt::WA_UnderMouse, false);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
            button->update();
        });
    });
}
