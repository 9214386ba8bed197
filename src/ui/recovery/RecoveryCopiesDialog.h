#pragma once
// Recovery Copies, from the File menu: how often the open design's recovery copy is written, and
// the designs that programs which ended without saving left behind. The question at start-up
// takes them all at once and recovers only the newest; here the user picks one to recover or
// to discard, at any time, without starting the program again.

#include "DesignGuard.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;
class QSpinBox;

class RecoveryCopiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecoveryCopiesDialog(DesignGuard& guard, QWidget* parent = nullptr);

    // OK keeps the time between copies for this run and the next ones.
    void accept() override;

private:
    void Fill();
    void UpdateButtons();
    void RecoverSelected();
    void DiscardSelected();
    // The copy chosen in the list; null when none is.
    const DesignGuard::Waiting* Selected() const;

    DesignGuard& m_guard;
    std::vector<DesignGuard::Waiting> m_copies;
    QSpinBox* m_interval;
    // The time between copies as the dialog opened with it.
    int m_shownSeconds = 0;
    QListWidget* m_list;
    QPushButton* m_recover;
    QPushButton* m_discard;
};
