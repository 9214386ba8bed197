#pragma once
// A picture in a dialog or menu pane, drawn from its icon at every paint. A label holding a
// ready pixmap keeps the pixel ratio it was made for and turns blurry, or coarse, on a screen
// of another scale; this draws for the screen it is on.

#include <QIcon>
#include <QWidget>

class IconLabel : public QWidget {
    Q_OBJECT
public:
    IconLabel(QIcon icon, const QSize& size, QWidget* parent = nullptr);

    const QIcon& Icon() const { return m_icon; }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QSize m_size;
};
