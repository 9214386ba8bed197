/*
 * Answers the property pages' requests with Qt's modal dialogs and hands back either the choice or
 * an empty result. The font dialog takes the most preparation: its starting font is first changed
 * to an installed family and from pixels to points, at the resolution LogPixelsY() reports.
 */
#include "PropDialogs.h"

#include "LogFieldDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

std::optional<QColor> QtPropDialogs::ChooseColor(const QColor& initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // A cancelled colour dialog returns an invalid colour, which must not pass for a choice.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtPropDialogs::ChooseFont(const QFont& initial, QWidget* parent)
{
    // The dialog lists sizes in points and families by their installed names: a face that is
    // not installed is shown as the family that stands in for it when drawing.
    QFont shown = initial;
    if (!QFontDatabase::families().contains(initial.family()))
        shown.setFamily(QFontInfo(initial).family());
    // An inch has 72 points, so 32 pixels at 96 dots per inch become 24 points. A font sized in
    // points reports a pixel size of -1 and is left as it is.
    if (initial.pixelSize() > 0)
        shown.setPointSizeF(initial.pixelSize() * 72.0 / LogPixelsY(parent));

    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, shown, parent);
    if (!ok)
        return std::nullopt;
    return chosen;
}

QString QtPropDialogs::OpenFileName(QWidget* parent, const QString& filters, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, QString(), QString(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

int QtPropDialogs::LogPixelsY(const QWidget* widget)
{
    // Without a widget the primary screen decides; 96 is used when there is no screen either.
    if (widget)
        return widget->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

std::optional<QString> QtPropDialogs::ChooseField(const QStringList& fields, QWidget* parent)
{
    return LogFieldDialog::Choose(fields, parent);
}
