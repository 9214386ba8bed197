#pragma once
// The "Text" page of text elements: the text itself, the font (point form), colours,
// alignment, single line, the background's transparency, "Shrink to fit" and how dates are
// written. The text may hold log fields in braces ("via {QSL_VIA}"): "Insert Field…", a button
// and an entry of the text's context menu, puts one in where the cursor is, chosen from the
// log's fields and the common ones with the log field chooser.

#include "TextStylePage.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PropText : public TextStylePage {
    Q_OBJECT

public:
    // What the page offers beyond the text's style.
    struct Offers {
        // The fields "Insert Field…" offers; none: the page has no such button.
        QStringList fields;
        bool shrinkToFit = true;
        std::optional<Dates> dates = Dates::OfTheLog;
    };

    PropText(ControlProperties& record, PropDialogs& dialogs, Offers offers);

    bool Apply() override;

protected:
    void OnInitPage() override;

    QPlainTextEdit* TextBox() const { return m_text; }

private:
    void InsertField();

    QPlainTextEdit* m_text;
    QLineEdit* m_transparency;
    QPushButton* m_insertField = nullptr;
    QStringList m_fields;
    QString m_shownText;  // the record's text as the page found it
};
