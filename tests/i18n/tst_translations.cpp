// Every language the program offers is translated whole: each text of its .ts file has a finished
// translation, with the placeholders, the Alt key mark and the plural forms of its source, so
// that no user meets an English text, a "%2" left over or a menu entry without its Alt key.

#include "platform/Languages.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One entry of a .ts file, filled in step by step by ReadMessages as the reader passes its child
// elements.
struct Message {
    QString context;
    QString source;
    // Decides where the translations come from: the numerusform children if set, else the text of
    // the translation element itself.
    bool numerus = false;
    bool finished = false;
    QStringList translations;  // the forms of a plural text, else one
};

// A file that can't be opened gives an empty list. Broken XML gives the messages read up to the
// break, so the caller must test error before it trusts the list. On success error is left as it
// was and has to come in empty.
std::vector<Message> ReadMessages(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                message = {
                    context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false, {}};
            else if (xml.name() == u"source")
                message.source = xml.readElementText();
            else if (xml.name() == u"translation") {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                // Entries no longer in use are dropped: the empty source keeps the message from
                // being stored at its end tag. This relies on source standing before translation
                // in the file.
                if (type == u"vanished" || type == u"obsolete") {
                    xml.skipCurrentElement();
                    message.source.clear();
                    continue;
                }
                // A finished translation carries no type attribute. A message without a
                // translation element stays unfinished.
                message.finished = type.isEmpty();
                // The text of a plural entry sits in child elements, at which readElementText
                // would raise an error, so the loop goes on to the numerusform elements instead.
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (xml.name() == u"numerusform") {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !message.source.isEmpty()) {
            messages.push_back(message);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// A set, so a translation may reorder or repeat placeholders. "%L1 of %2" gives {"%1", "%2"}, the
// same as "%2: %1". "%n" isn't matched; the test looks for it separately.
QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured().remove(u'L');
    return found;
}

// The Alt key marks of a text: "&&" is an ampersand.
int AltMarks(QString text)
{
    // Pairs go first, so that "Save && &Close" counts one mark, not three.
    text.remove(QStringLiteral("&&"));
    return int(text.count(u'&'));
}
}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWhole_data()
    {
        QTest::addColumn<QString>("code");
        // The system entry is no language of its own, and English is left out as the language of
        // the sources.
        for (const Language& language : Languages::All())
            if (!language.IsSystem() && QLatin1String(language.code) != QLatin1String("en"))
                QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    void everyTextIsTranslatedWhole()
    {
        QFETCH(QString, code);
        QString error;
        const std::vector<Message> messages =
            ReadMessages(QStringLiteral(MEV_TRANSLATIONS "/mevqslprint_%1.ts").arg(code), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.empty());
        // Faults are gathered over the whole file, so that one run reports more than the first.
        QStringList wrong;
        for (const Message& m : messages) {
            const QString where = QStringLiteral("%1 \"%2\"").arg(m.context, m.source);
            if (!m.finished || m.translations.isEmpty()) {
                wrong << where + QStringLiteral(": unfinished");
                continue;
            }
            for (const QString& translation : m.translations) {
                // The checks form a chain: each form is reported for its first fault only. A
                // source with an Alt key mark needs exactly one in the translation.
                if (translation.isEmpty())
                    wrong << where + QStringLiteral(": empty");
                else if (Placeholders(translation) != Placeholders(m.source))
                    wrong << where + QStringLiteral(": placeholders differ in \"%1\"").arg(translation);
                else if ((AltMarks(m.source) > 0) != (AltMarks(translation) == 1))
                    wrong << where + QStringLiteral(": Alt key mark differs in \"%1\"").arg(translation);
                else if (m.numerus && m.source.contains(QStringLiteral("%n")) &&
                         !translation.contains(QStringLiteral("%n")))
                    wrong << where + QStringLiteral(": a plural form without %n in \"%1\"").arg(translation);
            }
        }
        // The message is cut to the first 20 faults to stay readable; one fault is enough to fail.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
