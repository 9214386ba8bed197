#pragma once
// One tab of the ribbon: its panels side by side. When the window is narrower than the
// panels need, panels show their buttons small and then collapse, one after the other in their
// fold order (the least used first), only as many as the width asks for.

#include <QString>
#include <QWidget>
#include <vector>

class RibbonPanel;

class RibbonCategory : public QWidget {
    Q_OBJECT
public:
    RibbonCategory(const QString& name, QWidget* parent = nullptr);

    QString Name() const { return m_name; }
    void AddPanel(RibbonPanel* panel);
    const std::vector<RibbonPanel*>& Panels() const { return m_panels; }

    // Chooses every panel's mode for the given width.
    void Fit(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_name;
    std::vector<RibbonPanel*> m_panels;
};
