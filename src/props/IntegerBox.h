#pragma once
// A text box bound to an integer: it shows a value in decimal and reads back only text that is
// an integer; the sheet refuses to leave a page while one of its boxes holds anything else.

#include <QLineEdit>
#include <cstdint>
#include <optional>

class IntegerBox : public QLineEdit {
    Q_OBJECT

public:
    explicit IntegerBox(QWidget* parent = nullptr);

    void SetValue(int value);
    // Empty when the text is not an integer.
    std::optional<int> Value() const;
    // Stores the value in `field`. The sheet applies no page while one of its boxes holds
    // anything but an integer, so a field is left as it was only outside a sheet.
    void ReadInto(std::int32_t& field) const;
};
