#pragma once
// One page of a property sheet. A page edits the settings record it was given: it copies the
// record into its controls the first time it is shown and back into the record when the sheet
// is confirmed, and it writes nothing if it was never shown.
//
// Controls are placed in dialog units of the page's 8-point UI font, as the page's dialog
// template lays them out.

#include "DialogUnits.h"

#include <QString>
#include <QWidget>
#include <vector>

class IntegerBox;
class QLabel;

class PropertyPage : public QWidget {
    Q_OBJECT

public:
    PropertyPage(const QString& caption, int widthUnits, int heightUnits);

    const QString& Caption() const { return m_caption; }
    bool IsInitialised() const { return m_initialised; }

    // Copies the record into the controls; only the first call does anything.
    void Initialise();
    // The first of the page's integer boxes whose text is not an integer, or null.
    IntegerBox* FirstInvalidIntegerBox() const;
    // Copies the controls into the record. False keeps the sheet open on this page.
    virtual bool Apply() = 0;

    // The font every page is laid out and shown with.
    static QFont PageFont();

protected:
    virtual void OnInitPage() = 0;

    const DialogUnits& Units() const { return m_units; }

    // Puts a control at a rectangle in dialog units; a height of 0 keeps its natural height.
    void Place(QWidget* control, int x, int y, int cx, int cy = 0);
    // The same for a control with a caption (label, check box, radio button), which never gets
    // less room than its caption needs.
    void PlaceCaptioned(QWidget* control, int x, int y, int cx, int cy);
    // A label to the left of `control`, right-aligned against it and centred on its height.
    QLabel* AddLabelFor(QWidget* control, const QString& text);
    // An integer box at a rectangle in dialog units; the sheet validates it on leaving the page.
    IntegerBox* AddIntegerBox(const QString& name, int x, int y, int cx, int cy);

private:
    QString m_caption;
    DialogUnits m_units;
    bool m_initialised = false;
    std::vector<IntegerBox*> m_integerBoxes;
};
