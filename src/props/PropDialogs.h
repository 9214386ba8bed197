#pragma once
// The dialogs the property pages open for the user: the full colour dialog, the font dialog, the
// open-file dialog and the log field chooser, and the screen resolution the Font buttons convert
// with. Pages reach them only through this interface, so that tests can answer them as a user
// would.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class PropDialogs {
public:
    virtual ~PropDialogs() = default;

    // The full colour dialog starting at `initial`; empty when cancelled.
    virtual std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) = 0;
    // The font dialog over the installed fonts with size and effects (underline, strike-out),
    // starting at `initial` (sized in pixels); empty when cancelled.
    virtual std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent) = 0;
    // An existing file in an existing folder; `filters` is a Qt filter string. Empty when
    // cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& filters, const QString& defaultSuffix) = 0;
    // Vertical dots per logical inch of the screen `widget` is shown on.
    virtual int LogPixelsY(const QWidget* widget) = 0;
    // One of the fields, chosen with the log field chooser (LogFieldDialog); empty when
    // cancelled.
    virtual std::optional<QString> ChooseField(const QStringList& fields, QWidget* parent) = 0;
};

// The real dialogs.
class QtPropDialogs final : public PropDialogs {
public:
    std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) override;
    std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent) override;
    QString OpenFileName(QWidget* parent, const QString& filters, const QString& defaultSuffix) override;
    int LogPixelsY(const QWidget* widget) override;
    std::optional<QString> ChooseField(const QStringList& fields, QWidget* parent) override;
};
