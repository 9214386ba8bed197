/*
 * Bounds width and height separately, so the proportions may change; without a screen the wish
 * stands unbounded.
 */
#include "ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize SizeWithinScreen(QSize wanted, const QWidget* parent, double share)
{
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        return wanted.boundedTo(screen->availableGeometry().size() * share);
    return wanted;
}
