#pragma once
// The "Text" page of text elements: the text itself, the font (point form), colours,
// alignment, single line and the background's transparency.

#include "TextStylePage.h"

class QLineEdit;
class QPlainTextEdit;

class PropText : public TextStylePage {
    Q_OBJECT

public:
    PropText(ControlProperties& record, PropDialogs& dialogs);

    bool Apply() override;

protected:
    void OnInitPage() override;

    QPlainTextEdit* TextBox() const { return m_text; }

private:
    QPlainTextEdit* m_text;
    QLineEdit* m_transparency;
    QString m_shownText;  // the record's text as the page found it
};
