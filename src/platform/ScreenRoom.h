#pragma once
// The first size of a window or dialog: the size it would like, made smaller where the screen
// it opens on has less room, so that a small screen or one at twice the size still shows its
// buttons.

#include <QSize>

class QWidget;

// `wanted`, bounded by `share` of the available area of the parent's screen (the primary
// screen without a parent).
QSize SizeWithinScreen(QSize wanted, const QWidget* parent, double share);
