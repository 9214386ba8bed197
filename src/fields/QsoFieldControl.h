#pragma once
// QSO fields: text boxes that stand for one value of a contact (call sign, date, UTC time,
// frequency, RST sent, mode, or the TNX/PSE QSL line). The seven kinds differ only in their
// type code, their placeholder words and the value they receive from a contact.

#include "model/ControlRect.h"

class QSOFieldControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting) override;
    // Places a new field: its type code, text, rectangle and view. The style and identifier of
    // the window-based original have no use here and are ignored.
    virtual int InitField(const QString& text, CardView* view, unsigned style, const Rect& rect, int id);
    // The type code of the kind.
    virtual ControlType FieldType() const = 0;
};

template <ControlType Code>
class QSOFieldKind : public QSOFieldControl {
public:
    ControlType FieldType() const override { return Code; }
};

class QSOFieldCall : public QSOFieldKind<enumQSOFieldCall> {
public:
    const char* ClassName() const override { return "QSOFieldCall"; }
};
class QSOFieldDate : public QSOFieldKind<enumQSOFieldDate> {
public:
    const char* ClassName() const override { return "QSOFieldDate"; }
};
class QSOFieldGMT : public QSOFieldKind<enumQSOFieldGMT> {
public:
    const char* ClassName() const override { return "QSOFieldGMT"; }
};
class QSOFieldFrequency : public QSOFieldKind<enumQSOFieldFrequency> {
public:
    const char* ClassName() const override { return "QSOFieldFrequency"; }
};
class QSOFieldRST : public QSOFieldKind<enumQSOFieldRST> {
public:
    const char* ClassName() const override { return "QSOFieldRST"; }
};
class QSOFieldMode : public QSOFieldKind<enumQSOFieldMode> {
public:
    const char* ClassName() const override { return "QSOFieldMode"; }
};
class QSOFieldTnxPseQSL : public QSOFieldKind<enumQSOFieldTnxPseQSL> {
public:
    const char* ClassName() const override { return "QSOFieldTnxPseQSL"; }
};
