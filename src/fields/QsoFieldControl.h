#pragma once
// QSO fields: text boxes that stand for one value of a contact (call sign, date, UTC time,
// frequency, RST sent, mode, or the TNX/PSE QSL line). The seven kinds differ only in their
// type code, their placeholder words and the value they receive from a contact.

#include "model/ControlRect.h"

class QSOFieldControl : public CControlRect {
public:
    QSOFieldControl();

    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    // Places a new field: its type code, text and rectangle.
    void InitField(const QString& text, const Rect& rect);

    // The type code of the kind.
    virtual ControlType FieldType() const = 0;
    // The word a new field of this kind shows ("GMT").
    virtual QString CreationPlaceholder() const = 0;
    // What the field shows for a contact: the date field in its date style.
    virtual QString ValueFor(const QSO& qso) const = 0;
    // The log field its value comes from (CALL, QSO_DATE, ...).
    virtual QString LogField() const = 0;

    QString ShownText(const PaintContext& paint) const override;
    std::optional<CardValue> ValueOnCard(const PaintContext& paint) const override;
    bool FitsOnCard(const QString& text, const PaintContext& paint) const override;
};

// One kind of field, described by a row of the table in the source file.
template <ControlType Code>
class QSOFieldKind : public QSOFieldControl {
public:
    ControlType FieldType() const override { return Code; }
    QString CreationPlaceholder() const override;
    QString ValueFor(const QSO& qso) const override;
    QString LogField() const override;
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
