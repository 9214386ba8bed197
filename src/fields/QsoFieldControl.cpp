#include "QsoFieldControl.h"

Rect* QSOFieldControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
    return DrawTextBox(pInner, pDC, bSelected, bPrinting);
}

int QSOFieldControl::InitField(const QString& text, CardView* view, unsigned /*style*/, const Rect& rect, int /*id*/)
{
    _nType = FieldType();
    _Properties.Text = text;
    m_rect = rect;
    _pView = view;
    return 1;
}
