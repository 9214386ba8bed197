#pragma once
// The face of a design, chosen: a label product found by a search among the label stocks as the
// user types ("L7163"), whose label becomes the face, or a width and height in millimetres. New
// Label asks it for a new design; Card Size shows the open design's face, and offers the card
// as well. The face may be turned (its width and height swapped): labels are stuck on upright as
// often as across.

#include "document/CardFace.h"
#include "document/CardStock.h"

#include <QDialog>

#include <optional>
#include <span>
#include <vector>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class FaceDialog : public QDialog {
    Q_OBJECT

public:
    enum class Purpose { NewLabel, CardSize };

    // stocks: those to choose among; only label sheets and rolls are offered. current: the face
    // shown first.
    FaceDialog(Purpose purpose, const CardFace& current, std::span<const CardStock> stocks, QWidget* parent = nullptr);

    // The face chosen; nothing while the size is no face (outside the range).
    std::optional<CardFace> Face() const;

private:
    void ShowProducts();
    void ProductChosen();
    void SizeEdited();
    void Turn();
    void ShowFace();

    std::vector<CardStock> m_labels;
    QRadioButton* m_card = nullptr;
    QRadioButton* m_label = nullptr;
    QWidget* m_labelPart = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_products = nullptr;
    QDoubleSpinBox* m_width = nullptr;
    QDoubleSpinBox* m_height = nullptr;
    QLabel* m_note = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // While a product's size is put into the boxes, which is no edit of the user's.
    bool m_filling = false;
};
