/*
 * Gives the translated word that names a card side to the user.
 */
#include "DesignSide.h"

#include <QCoreApplication>

QString SideName(Side side)
{
    return side == Side::Front ? QCoreApplication::translate("DesignSide", "Front")
                               : QCoreApplication::translate("DesignSide", "Back");
}
