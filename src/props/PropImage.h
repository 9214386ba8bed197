#pragma once
// The "Image" page of picture elements: the picture file and the switches original size, set
// as background and monochrome. A file picked with the browse button is written to the record
// at once; the element loads it only after the sheet is confirmed.

#include "PropertyPage.h"

class PropDialogs;
class QCheckBox;
class QLineEdit;
class UserPrompts;
struct ControlProperties;

class PropImage : public PropertyPage {
    Q_OBJECT

public:
    // The open-file dialog's choices: the four picture types, or any file.
    static QString Filters();

    PropImage(ControlProperties& record, PropDialogs& dialogs, UserPrompts& prompts);

    // Fails with "FileName is Required!" while the path is empty.
    bool Apply() override;

protected:
    void OnInitPage() override;

private:
    void Browse();

    ControlProperties* m_record;
    PropDialogs* m_dialogs;
    UserPrompts* m_prompts;
    QLineEdit* m_path;
    QCheckBox* m_originalSize;
    QCheckBox* m_setAsBackground;
    QCheckBox* m_monochrome;
};
