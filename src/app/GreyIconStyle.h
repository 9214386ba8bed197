#pragma once
// The base style with one change: a disabled picture is grey, lighter and half transparent,
// the same in every look, rather than tinted by the look's palette.

#include <QProxyStyle>

class GreyIconStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};
