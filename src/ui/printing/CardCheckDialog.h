#pragma once
// What the check before printing found, said before a run is printed or exported: "3 cards cut
// a value" and "12 cards have an empty field", over a list of the first findings (the card and,
// on its back, "back", its call, the field and the value as the card would show it). "Show"
// previews the chosen card's contact on the canvas, on the side the finding lies on, instead of
// printing; the run itself is never held back.

#include "print/CardCheck.h"

#include <QDialog>

class QTreeWidget;

class CardCheckDialog : public QDialog {
    Q_OBJECT

public:
    // The first findings the list holds; the counts say how many there are in all.
    static constexpr int kListed = 200;

    enum class Answer { Go, Show, Cancel };

    // goText: the button that carries on ("&Print", "&Export").
    CardCheckDialog(const CardCheckReport& report, const QString& goText, QWidget* parent = nullptr);

    // The first line and the second, as the dialog says them.
    static QString CutText(int cards);
    static QString EmptyText(int cards);

    // What the user chose; after Show, the finding chosen (else null).
    Answer Chosen() const;
    const CardFinding* Shown() const { return m_shown; }

private:
    void ShowChosen();

    const CardCheckReport& m_report;
    QTreeWidget* m_list = nullptr;
    const CardFinding* m_shown = nullptr;
};
