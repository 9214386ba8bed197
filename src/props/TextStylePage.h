#pragma once
// The base of the pages that style plain text (text, computed and query-field pages): the Font
// button, the text and back colour buttons, the "Horz Align" and "Vert Align" boxes and the
// "SingleLine" box, which together make the record's colours and its DrawText format.

#include "PropertyPage.h"

#include <cstdint>

class ColorButton;
class PropDialogs;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
struct ControlProperties;

class TextStylePage : public PropertyPage {
    Q_OBJECT

public:
    // The DrawText flags the boxes stand for.
    static constexpr std::uint32_t kCenter = 0x01;
    static constexpr std::uint32_t kRight = 0x02;
    static constexpr std::uint32_t kVCenter = 0x04;
    static constexpr std::uint32_t kBottom = 0x08;
    static constexpr std::uint32_t kWordBreak = 0x10;
    static constexpr std::uint32_t kSingleLine = 0x20;

    // How the element writes the dates of a contact: as the log has them, or in one of the
    // styles cards use. The QSO date field's own form is "01Jun2024", a log field's the log's.
    enum class Dates { OfTheLog, OfTheQsoField };

protected:
    // Where a page puts the shared controls, in dialog units: the button column (Font, Text
    // Color, Back Color), the two alignment boxes and the "SingleLine" box.
    struct StyleLayout {
        int buttonsX;
        int alignX;
        int horzY;
        int vertY;
        int singleLineX;
        int singleLineY;
    };

    TextStylePage(const QString& caption, int widthUnits, int heightUnits, ControlProperties& record,
                  PropDialogs& dialogs);

    // Creates the shared controls; a page calls it where they belong in its tab order.
    void AddStyleControls(const StyleLayout& layout);
    // Shows the colours and the alignment of the record; "SingleLine" follows the record only
    // when `singleLineFromRecord`, else it starts unchecked.
    void ShowStyle(bool singleLineFromRecord);
    // The colours from the buttons and a new TextFormat from the boxes alone: horizontal,
    // vertical, and single line or word break. Every other bit of the old format is dropped.
    void StoreStyle();

    // The "Contact row" box of the kinds that show a contact's data: which of the contacts
    // sharing a card the element shows. Show and Store do nothing on a page without it.
    void AddContactRowBox(int x, int y);
    void ShowContactRow();
    void StoreContactRow();

    // The "Shrink to fit" box and the date format box, at places in dialog units; Show and Store
    // do nothing for a box the page does not have.
    void AddShrinkBox(int x, int y);
    void AddDateBox(int x, int y, Dates dates);
    void ShowTextSettings();
    void StoreTextSettings();
    QCheckBox* ShrinkBox() const { return m_shrink; }
    QComboBox* DateBox() const { return m_dates; }

    ControlProperties& Record() const { return *m_record; }
    PropDialogs& Dialogs() const { return *m_dialogs; }
    QPushButton* FontButton() const { return m_font; }

private:
    ControlProperties* m_record;
    PropDialogs* m_dialogs;
    QPushButton* m_font = nullptr;
    ColorButton* m_textColor = nullptr;
    ColorButton* m_backColor = nullptr;
    QComboBox* m_horz = nullptr;
    QComboBox* m_vert = nullptr;
    QCheckBox* m_singleLine = nullptr;
    QSpinBox* m_row = nullptr;
    QCheckBox* m_shrink = nullptr;
    QComboBox* m_dates = nullptr;
};
