#pragma once
// A tool button that drops a menu stays drawn as hovered after the user picks from the menu
// somewhere away from the button: the menu grabs the pointer, so the button never hears that
// the pointer left, and when the menu closes the window system reports the pointer entering
// the window without naming anything it left. The button keeps its highlight until the
// pointer passes over it again.

class QToolButton;

// Once the button's menu has closed, a button the pointer is no longer over is told that the
// pointer left it.
void ReleaseHoverWhenMenuCloses(QToolButton* button);
