#pragma once
// The pictures the templates carry, drawn here in code: nothing on the cards comes from
// elsewhere. Each is drawn the same way every time (no chance, no clock), so the templates made
// from them are the same files every time.

#include <QImage>

// A sky at sundown over hills, with a lattice mast and its beam on the right.
QImage SunsetPicture(QSize size);
// A night sky with stars and a faint band of northern light.
QImage NightSkyPicture(QSize size);
// A globe with its meridians and parallels, on a transparent ground.
QImage GlobePicture(int diameter);
// The place of the station's photo: a grey frame saying "Your photo".
QImage PhotoPlaceholderPicture(QSize size);
// Paper for old-style cards: warm, with a faint grain.
QImage PaperPicture(QSize size);
