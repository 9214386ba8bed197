#pragma once
// How a dialog answers the keyboard, checked by walking its widgets: every label that names a
// field, every button, check box and radio button it shows has an Alt key of its own, and Enter
// confirms and Escape cancels from any field the Tab key reaches.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace DialogKeys {

// The Alt key a caption gives ("Sent &via:" gives v), in small letters; none without one.
inline QChar KeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

inline bool IsPlain(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// The widest line of a caption as its font draws it, without the '&' of its Alt key.
inline int CaptionWidth(const QFontMetrics& metrics, QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The captions of what the dialog shows now that are wider than their widget's room: a plain
// label that does not wrap, a button's text beside its check mark or within its frame, a group
// box's title. A wrapping label is cut off when its text needs more lines than it has height.
inline QStringList CutOffTexts(const QWidget& dialog)
{
    QStringList cut;
    const auto check = [&cut](const QString& text, int needed, int room) {
        if (needed > room)
            cut << QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(room);
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty() || !IsPlain(*label))
            continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap())
            check(label->text(), label->heightForWidth(label->width()), label->height());
        else
            check(label->text(), CaptionWidth(label->fontMetrics(), label->text()), room.width());
    }
    // A button is cut when it is narrower than both the style's size for it (which for a push
    // button has a least width, that a small "..." button need not have) and its text, picture
    // and mark or margins.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog) || button->text().isEmpty() || qobject_cast<const QTabBar*>(button->parent()))
            continue;
        const QStyle* style = button->style();
        const bool marked = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
        const int beside = marked ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
                                  : 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int content = CaptionWidth(button->fontMetrics(), button->text()) +
                            (button->icon().isNull() ? 0 : button->iconSize().width()) + beside;
        check(button->text(), std::min(button->minimumSizeHint().width(), content), button->width());
    }
    // A table's column caption is cut when its column is narrower than the caption and the
    // header's margins.
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(&dialog) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
            check(caption, header->fontMetrics().horizontalAdvance(caption) + margins, header->sectionSize(section));
        }
    }
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->isVisibleTo(&dialog) || group->title().isEmpty())
            continue;
        check(group->title(), CaptionWidth(group->fontMetrics(), group->title()), group->contentsRect().width());
    }
    return cut;
}

// What is wrong with the Alt keys of what the dialog shows now: a label of a field, a button, a
// check box or radio button without one (a button of a picture or of punctuation only has no
// letter to carry it), two with the same key, a label whose key reaches no field.
inline QStringList Problems(const QWidget& dialog)
{
    QStringList problems;
    QMap<QChar, QString> taken;
    const auto give = [&](const QString& text) {
        const QChar key = KeyOf(text);
        if (key.isNull()) {
            problems << QStringLiteral("\"%1\" has no Alt key").arg(text);
            return;
        }
        if (taken.contains(key))
            problems << QStringLiteral("\"%1\" and \"%2\" share Alt+%3").arg(taken[key], text, key.toUpper());
        else
            taken[key] = text;
    };
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!IsPlain(*label))
                continue;
            const QWidget* buddy = label->buddy();
            if (buddy && buddy->isVisibleTo(&dialog) && (buddy->focusPolicy() & Qt::TabFocus))
                give(label->text());
            else if (!buddy && !KeyOf(label->text()).isNull())
                problems << QStringLiteral("\"%1\" has a key but names no field").arg(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString text = button->text();
            const bool lettered = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
            if (lettered && !qobject_cast<const QToolButton*>(widget))
                give(text);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                if (!KeyOf(tabs->tabText(tab)).isNull())
                    give(tabs->tabText(tab));
        }
    }
    return problems;
}

// The fields the Tab key visits in the dialog, in its order: those Enter should confirm the
// dialog from. A push button is left out (Enter presses the button that has the focus), and so
// is a text of several lines (Enter starts a new line).
inline QList<QWidget*> Fields(QDialog& dialog)
{
    QList<QWidget*> fields;
    QWidget* start = dialog.nextInFocusChain();
    for (QWidget* w = start; w && w != &dialog; w = w->nextInFocusChain()) {
        if (!dialog.isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w))
            continue;
        // A box's own line edit is the box's.
        if (w->parentWidget() && w->parentWidget()->focusProxy() == w)
            continue;
        if (!fields.contains(w))
            fields << w;
    }
    return fields;
}

using Make = std::function<std::unique_ptr<QDialog>()>;

// What the key pressed in each field of a dialog made anew does: "" when the dialog ended as
// it should (accepted by Enter, rejected by Escape), else which field kept it open or ended it
// otherwise.
inline QStringList Answers(const Make& make, Qt::Key key)
{
    QStringList wrong;
    const int expected = key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted;
    int count = 1;
    for (int index = 0; index < count; ++index) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            return {QStringLiteral("the dialog is not shown")};
        // A dialog of buttons only (About) is tried once, with the focus where it opens.
        const QList<QWidget*> fields = Fields(*dialog);
        count = std::max(1, int(fields.size()));
        QWidget* field = fields.isEmpty() ? static_cast<QWidget*>(dialog.get()) : fields[index];
        if (!fields.isEmpty())
            field->setFocus(Qt::TabFocusReason);
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : field;
        QTest::keyClick(focused, key);
        const QString name =
            QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(field->metaObject()->className()), field->objectName());
        if (dialog->isVisible())
            wrong << name + QStringLiteral(" kept the dialog open");
        else if (dialog->result() != expected)
            wrong << name + QStringLiteral(" ended it the other way");
    }
    return wrong;
}

}  // namespace DialogKeys
