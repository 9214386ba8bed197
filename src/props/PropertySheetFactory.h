#pragma once
// The property sheet of each element kind, built over the element's settings record.
//
// Kinds and their pages, in tab order:
//   1 text                 "Text" (PropText), "Border"
//   2 picture              "Image" (PropImage), "Border"
//   3 query field          "TableField" (PropField), "Border"
//   4 computed             "Computed" (PropComputed), "Border"
//   6 rectangle            "Border"
//   8 text art             "Text" (PropertiesOutlinedText), "Border"
//   9 QSO grid             "Text" (PropQSOField)
//  10-16 QSO fields        "Text" (PropQSOField), "Border"
//   5 grid, 7 line, others no sheet: the factory returns null.
//
// The pages write the record only when the sheet is confirmed (exec() returns
// QDialog::Accepted), with two exceptions that take effect at once, even if the sheet is then
// cancelled: a font picked with a Font button (lf), and a file picked with the Image page's
// browse button (ImagePath). A copy of the record taken before exec() can therefore differ from
// the record after a cancelled sheet; that difference is the caller's to keep or undo.
//
// What the caller does after OK, per kind, before repainting the whole canvas:
//   text, QSO fields, QSO grid  nothing more (the font is rebuilt from lf when drawn)
//   rectangle                   BorderType 0 becomes 1: a rectangle always shows a border
//   picture                     reload the picture from ImagePath and apply bOriginalSize,
//                               bSetAsBackground (stretch over the card) and bMonochrome
//   computed, query field       nothing more (their font is made from lf as pixels when drawn)
//   text art                    lay itself out again
// After Cancel nothing is done.

#include "fields/Query.h"

#include <cstdint>
#include <memory>
#include <vector>

class PropDialogs;
class PropertySheet;
class QWidget;
class UserPrompts;
struct ControlProperties;

// `record`, `queries`, `dialogs` and `prompts` must outlive the sheet.
std::unique_ptr<PropertySheet> MakePropertySheet(std::int32_t elementType, ControlProperties& record,
                                                 const std::vector<QUERY>& queries, PropDialogs& dialogs,
                                                 UserPrompts& prompts, QWidget* parent = nullptr);
