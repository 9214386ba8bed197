#pragma once
// A card's text that holds log fields in braces: "via {QSL_VIA}", "73 de {MY_CALL}", "{NAME},
// {QTH}". On a card printed for a contact every field reads the contact's value (any ADIF field,
// in any letter case, MY_CALL for the station's call: see LogFieldValue), and a line whose fields
// are all empty is left out with the words around them, so that "via {QSL_VIA}" is no line at all
// for a contact without a manager. "{{" and "}}" are a brace of the text.
//
// Braces around anything ADIF does not allow as a field name ("{2 m}", "{NAME" with no closing
// brace) are text as it stands. A whole text reading "MYCALL", the call-sign stand-in of the
// templates of old and of the designs made from them, is the station's call as "{MY_CALL}" is.
//
// Reading a text is one pass over it, whatever its length and however many fields it holds.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace FieldText {

// The field the call-sign stand-in stands for, and the stand-in.
inline constexpr char16_t kStationCall[] = u"MY_CALL";
inline constexpr const char* kCallStandIn = "MYCALL";

// Whether the text holds a field.
bool HasFields(QStringView text);
// The names of its fields in upper case, each once, in the order they first come.
QStringList FieldNames(QStringView text);

// A field's value on the card being drawn; names come as the text spells them.
using Values = std::function<QString(QStringView field)>;

// The text as the card shows it (see above). The fields that read empty, in upper case, each
// once, are added to *empty when it is given.
QString Bind(QStringView text, const Values& values, QStringList* empty = nullptr);

// The text of a field, as "Insert Field" puts it into a text.
QString FieldMark(const QString& field);

}  // namespace FieldText
