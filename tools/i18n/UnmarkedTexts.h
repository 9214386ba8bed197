#pragma once
// Finds the texts of the sources that reach the user without being marked for translation:
// string literals handed to a widget's text, tooltip or title, a message box, the prompts'
// messages and questions, a status message, a command line's help, or the command-line tool's
// err << and out <<. A literal is marked inside tr(), QT_TR_NOOP(), QT_TRANSLATE_NOOP() and
// QCoreApplication::translate(); lupdate, which lists only what is marked, says which marked
// texts it really found, so that a mark lupdate cannot read (a tr() without a context) is found
// out too. Literals without words ("%1, %2", "<b>%1</b>") are no user texts; the few others that
// are not (a product's name) are allowed by a reviewed list.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A string literal at a place where it reaches the user.
struct ShownText {
    int line = 0;
    QString text;   // as the program has it, escapes read and adjacent literals joined
    QString place;  // where it goes: "setText", "QLabel", "err <<"
    bool marked = false;
};

// The shown texts of one source file's code, in order.
QList<ShownText> ShownTexts(const QString& code);

// True when the text holds a word: two letters together, once tags and placeholders are gone.
bool HasWords(const QString& text);

// Texts that may be shown as they are: lines "path<TAB>text", the path relative to the source
// root with '*' for any run of characters, '#' beginning a comment line; blanks at either end of
// a text do not count.
class AllowedTexts {
public:
    // Fails with the line that cannot be read.
    bool Read(const QString& contents, QString* error);
    bool Allows(const QString& path, const QString& text) const;

private:
    struct Entry {
        QString pathPattern;
        QString text;
    };
    QList<Entry> m_entries;
};

// What lupdate made of the sources: the texts it found, by file, and its warnings.
struct LupdateResult {
    QSet<QString> found;   // "path\ttext", the path relative to the source root
    QStringList warnings;  // "path:line: warning", as lupdate gives them
};
// Reads the .ts file lupdate wrote (locations absolute, relative to its folder) and its
// warnings; paths are made relative to root.
LupdateResult ReadLupdate(const QByteArray& ts, const QString& tsFolder, const QString& warnings, const QString& root);
