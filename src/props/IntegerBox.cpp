/*
 * Shows an integer as decimal text and reads it back through ParseInteger, leaving the target
 * field alone when parsing fails.
 */
#include "IntegerBox.h"

#include "TextNumbers.h"

IntegerBox::IntegerBox(QWidget* parent) : QLineEdit(parent) {}

void IntegerBox::SetValue(int value) { setText(QString::number(value)); }

std::optional<int> IntegerBox::Value() const { return ParseInteger(text()); }

void IntegerBox::ReadInto(std::int32_t& field) const
{
    if (const auto value = Value())
        field = *value;
}
