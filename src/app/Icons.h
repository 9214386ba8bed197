#pragma once
// The program's pictures are SVG files built into the program, one per command, named after
// it: icons/16/NAME.svg for menus and small buttons, icons/32/NAME.svg where a large button
// shows more detail than the small picture scaled up. The logo and the design file's picture
// are drawn on a grid of 26. Qt's SVG icon engine draws each picture for the pixels it
// covers, so buttons stay sharp at 100, 150 and 200 %.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace Icons {
inline constexpr int kSmall = 16;
inline constexpr int kLarge = 32;

// The resource path of a command's picture drawn for `size` (kSmall or kLarge).
QString Path(const QString& name, int size);
// A null icon when the name is empty or there is no picture drawn for that size.
QIcon Icon(const QString& name, int size);

QString LogoPath();
QString DesignDocumentPath();
// The program's logo, offering the sizes desktops ask for in a window icon.
QIcon ApplicationIcon();
QList<QSize> ApplicationIconSizes();
}  // namespace Icons
