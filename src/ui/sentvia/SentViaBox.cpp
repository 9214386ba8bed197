/*
 * Fills a combo box with the routes, each item carrying its route's number as data, so a choice is
 * found by value, not by translated text.
 */
#include "SentViaBox.h"

#include <QCoreApplication>

SentViaBox::SentViaBox(QslRoute initial, QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("sentVia"));
    for (const QslRoute route : kQslRoutes)
        addItem(QCoreApplication::translate("QslRoute", SentMark::RouteName(route)), int(route));
    setCurrentIndex(findData(int(initial)));
    setToolTip(tr("How the cards went out, for the log of sent cards (QSL_SENT_VIA)"));
}

QslRoute SentViaBox::Route() const { return QslRoute(currentData().toInt()); }
