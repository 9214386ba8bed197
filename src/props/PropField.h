#pragma once
// The "TableField" page of query-field elements: a query out of the given list and one of its
// fields, the font (plain form: the element draws its height as pixels), the text style, whether
// it shrinks to fit and how it writes a date field's dates.

#include "TextStylePage.h"

#include "fields/Query.h"

#include <vector>

class QComboBox;

class PropField : public TextStylePage {
    Q_OBJECT

public:
    // `queries` is read only, and must outlive the page.
    PropField(ControlProperties& record, const std::vector<QUERY>& queries, PropDialogs& dialogs);

    bool Apply() override;

protected:
    void OnInitPage() override;

private:
    void ShowFieldsOfSelectedQuery();

    const std::vector<QUERY>* m_queries;
    QComboBox* m_query;
    QComboBox* m_field;
};
