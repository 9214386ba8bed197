/*
 * Reads C++ source as plain text and lists the literals that reach a user, and turns lupdate's
 * output into a form those literals can be checked against. ShownTexts is the main path: Tokens
 * splits the code, PlaceAt recognises a call, widget or stream at a token, and Collect takes the
 * literals out of that span and notes whether a translation mark wraps them. Matching goes by the
 * spelling of names, without types or scopes, so the tables below decide what is found. HasWords
 * and AllowedTexts judge the texts afterwards, and ReadLupdate builds its set of path and text
 * pairs independently of the scan.
 */
#include "UnmarkedTexts.h"

#include <QDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Compare kind as well as text: a literal "(" has the same text as an opening bracket. The line
// counts from 1 and is where the token starts, also for a raw literal that runs over several
// lines.
struct Token {
    enum Kind { Name, Punct, Literal } kind;
    QString text;  // a name, a punctuator, or a literal's value
    int line;
};

// Where a literal reaches the user: the calls that take a user's text, the widgets made with one
// and the tool's streams.
const QSet<QString> kTextCalls = {
    QStringLiteral("setText"),
    QStringLiteral("setToolTip"),
    QStringLiteral("setWindowTitle"),
    QStringLiteral("setStatusTip"),
    QStringLiteral("setWhatsThis"),
    QStringLiteral("setPlaceholderText"),
    QStringLiteral("setTitle"),
    QStringLiteral("setLabelText"),
    QStringLiteral("setInformativeText"),
    QStringLiteral("setDetailedText"),
    QStringLiteral("setAccessibleName"),
    QStringLiteral("addItem"),
    QStringLiteral("addItems"),
    QStringLiteral("insertItem"),
    QStringLiteral("setItemText"),
    QStringLiteral("setHeaderLabels"),
    QStringLiteral("setHorizontalHeaderLabels"),
    QStringLiteral("setTabText"),
    QStringLiteral("addTab"),
    QStringLiteral("setSuffix"),
    QStringLiteral("setPrefix"),
    QStringLiteral("setSpecialValueText"),
    QStringLiteral("addAction"),
    QStringLiteral("addMenu"),
    QStringLiteral("showMessage"),
    QStringLiteral("statusMessage"),
    QStringLiteral("ShowStatusMessage"),
    QStringLiteral("AddLabelFor"),
    QStringLiteral("Message"),
    QStringLiteral("Choose"),
    QStringLiteral("OpenFileName"),
    QStringLiteral("SaveFileName"),
    QStringLiteral("FolderName"),
    QStringLiteral("setApplicationDescription"),
    QStringLiteral("addPositionalArgument"),
};
const QSet<QString> kTextWidgets = {
    QStringLiteral("QLabel"),       QStringLiteral("QPushButton"), QStringLiteral("QCheckBox"),
    QStringLiteral("QRadioButton"), QStringLiteral("QGroupBox"),   QStringLiteral("QAction"),
    QStringLiteral("QMenu"),        QStringLiteral("QMessageBox"), QStringLiteral("QCommandLineOption"),
};
// These count when they follow QMessageBox and "::"; on their own, names such as warning or about
// would match unrelated functions.
const QSet<QString> kMessageBoxCalls = {QStringLiteral("information"), QStringLiteral("warning"),
                                        QStringLiteral("critical"), QStringLiteral("question"),
                                        QStringLiteral("about")};
// Matched by the variable's name, so output through a stream called something else is not looked
// into.
const QSet<QString> kStreams = {QStringLiteral("err"), QStringLiteral("out")};
// The argument that holds the text of each mark; its other arguments are a context, a
// disambiguation or a count.
const QHash<QString, int> kMarks = {
    {QStringLiteral("tr"), 0},
    {QStringLiteral("QT_TR_NOOP"), 0},
    {QStringLiteral("QT_TR_N_NOOP"), 0},
    {QStringLiteral("translate"), 1},
    {QStringLiteral("QT_TRANSLATE_NOOP"), 1},
    {QStringLiteral("QT_TRANSLATE_N_NOOP"), 1},
    {QStringLiteral("QT_TRANSLATE_NOOP3"), 1},
};
// The arguments that hold a user's text where the others do not: an option's names and value
// name, an argument's syntax, a file dialog's folder, suggested name and default suffix.
const QHash<QString, QList<int>> kShownArguments = {
    {QStringLiteral("QCommandLineOption"), {1}}, {QStringLiteral("addPositionalArgument"), {1}},
    {QStringLiteral("OpenFileName"), {0, 2}},    {QStringLiteral("SaveFileName"), {0, 2}},
    {QStringLiteral("FolderName"), {0}},
};

// Digits count too, so 0x1F is read as one run, which Tokens then drops because it begins with a
// digit.
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Reads one escape after the backslash at code[i]; i ends on its last character.
QString Escape(const QString& code, qsizetype& i)
{
    const QChar c = code[++i];
    switch (c.unicode()) {
    case 'n': return QStringLiteral("\n");
    case 't': return QStringLiteral("\t");
    case 'r': return QStringLiteral("\r");
    case '0': return QString(QChar(0));
    case 'x':
    case 'u':
    case 'U': {
        const int digits = c == u'x' ? 2 : c == u'u' ? 4 : 8;
        bool ok = false;
        const uint value = code.mid(i + 1, digits).toUInt(&ok, 16);
        // Without valid digits the letter itself is the result and i stays on it, so the
        // characters after it are read as ordinary text.
        if (!ok)
            return QString(c);
        i += digits;
        // Goes through UTF-32 because \U can name a character above U+FFFF, which takes two
        // QChars.
        const char32_t point = value;
        return QString::fromUcs4(&point, 1);
    }
    default: return QString(c);
    }
}

// The code's names, punctuators and literals; comments, preprocessor lines and character
// literals are left out.
QList<Token> Tokens(const QString& code)
{
    QList<Token> tokens;
    int line = 1;
    // True while nothing but white space has been seen on the line; a # further along is an
    // ordinary punctuator.
    bool lineStart = true;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c == u'\n') {
            ++line;
            lineStart = true;
            continue;
        }
        if (c.isSpace())
            continue;
        if (lineStart && c == u'#') {
            // A preprocessor line, with its continuations.
            while (i < n && !(code[i] == u'\n' && code[i - 1] != u'\\'))
                line += code[i++] == u'\n';
            // Steps back so that the loop's own ++i lands on the newline, where the branch above
            // counts the line and sets lineStart again. The // branch below does the same.
            --i;
            continue;
        }
        lineStart = false;
        if (code.mid(i, 2) == QLatin1String("//")) {
            while (i < n && code[i] != u'\n')
                ++i;
            --i;
            continue;
        }
        if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is not closed runs to the end of the code.
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(QStringView(code).mid(i, stop - i).count(u'\n'));
            i = stop - 1;
            continue;
        }
        // Skipped whole, or a '"' would open a literal and a '(' would upset the bracket count.
        // The inner step jumps over the character after a backslash, so '\'' ends at its third
        // quote.
        if (c == u'\'') {
            for (++i; i < n && code[i] != u'\''; ++i)
                i += code[i] == u'\\';
            continue;
        }
        if (IsNameChar(c)) {
            qsizetype end = i;
            while (end < n && IsNameChar(code[end]))
                ++end;
            const QString name = code.mid(i, end - i);
            // An encoding prefix counts as one when a quote follows directly; elsewhere u or L is
            // an ordinary name.
            const bool prefix = name == QLatin1String("u8") || name == QLatin1String("u") ||
                                name == QLatin1String("U") || name == QLatin1String("L");
            // True for R, u8R, uR, UR and LR. Another name that ends in R, such as a macro's, must
            // not switch to raw reading.
            const bool raw =
                name.endsWith(u'R') && name.size() <= 3 &&
                (name.size() == 1 || name.chopped(1) == QLatin1String("u8") || name.chopped(1) == QLatin1String("u") ||
                 name.chopped(1) == QLatin1String("U") || name.chopped(1) == QLatin1String("L"));
            if (end < n && code[end] == u'"' && raw) {
                const qsizetype open = code.indexOf(u'(', end);
                // The closing sequence includes the delimiter: R"x(a)x" ends at )x", so a plain )"
                // inside the text does not end it.
                const QString close = u')' + code.mid(end + 1, open - end - 1) + u'"';
                const qsizetype stop = code.indexOf(close, open);
                const qsizetype last = stop < 0 ? n : stop;
                // The value is taken as written, since backslashes are not escapes in a raw
                // literal.
                tokens.append({Token::Literal, code.mid(open + 1, last - open - 1), line});
                line += int(QStringView(code).mid(i, last - i).count(u'\n'));
                i = stop < 0 ? n : stop + close.size() - 1;
                continue;
            }
            if (end < n && code[end] == u'"' && prefix) {
                // Stops just before the quote, so the next round reads the literal. The prefix
                // leaves no token, which keeps L"a" L"b" adjacent for Collect to join.
                i = end - 1;
                continue;
            }
            if (!c.isDigit())
                tokens.append({Token::Name, name, line});
            i = end - 1;
            continue;
        }
        if (c == u'"') {
            QString value;
            const int at = line;
            for (++i; i < n && code[i] != u'"' && code[i] != u'\n'; ++i)
                value += code[i] == u'\\' ? Escape(code, i) : QString(code[i]);
            // A suffix of a user-defined literal, "_s".
            while (i + 1 < n && IsNameChar(code[i + 1]))
                ++i;
            tokens.append({Token::Literal, value, at});
            continue;
        }
        // Tried before single characters: PlaceAt looks for "<<" and "::" as one token, and two
        // tokens of one character would not match.
        for (const char* punct : {"<<", "::", "->"}) {
            if (code.mid(i, 2) == QLatin1String(punct)) {
                tokens.append({Token::Punct, QString::fromLatin1(punct), line});
                ++i;
                // A continue here would go on with the inner loop and add the punctuator's first
                // character a second time.
                goto next;
            }
        }
        tokens.append({Token::Punct, QString(c), line});
    next:;
    }
    return tokens;
}

// An index past the end gives false, so callers can look ahead without checking the size first.
bool Is(const QList<Token>& tokens, qsizetype i, const char* punct)
{
    return i < tokens.size() && tokens[i].kind == Token::Punct && tokens[i].text == QLatin1String(punct);
}

// The token that closes the bracket opened at `open`; the end when none does.
qsizetype Closing(const QList<Token>& tokens, qsizetype open)
{
    // The token at open must be an opening bracket: it raises the depth to 1, and the bracket that
    // brings it back to 0 is the result. The three kinds share one count.
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Punct)
            continue;
        const QString& t = tokens[i].text;
        if (t == QLatin1String("(") || t == QLatin1String("{") || t == QLatin1String("["))
            ++depth;
        else if ((t == QLatin1String(")") || t == QLatin1String("}") || t == QLatin1String("]")) && --depth == 0)
            return i;
    }
    return tokens.size();
}

// The argument of the call whose brackets are open..close that token i lies in.
int ArgumentAt(const QList<Token>& tokens, qsizetype open, qsizetype i)
{
    // Counts the commas before token i that lie outside nested brackets. In translate("Ctx", f(a,
    // b)) the tokens of f(a, b) are argument 1, and the comma after "Ctx" still belongs to
    // argument 0.
    int argument = 0;
    int depth = 0;
    for (qsizetype k = open + 1; k < i; ++k) {
        if (tokens[k].kind != Token::Punct)
            continue;
        const QString& t = tokens[k].text;
        if (t == QLatin1String("(") || t == QLatin1String("{") || t == QLatin1String("["))
            ++depth;
        else if (t == QLatin1String(")") || t == QLatin1String("}") || t == QLatin1String("]"))
            --depth;
        else if (t == QLatin1String(",") && depth == 0)
            ++argument;
    }
    return argument;
}

// The literals of tokens begin..end, adjacent ones joined; those in a mark's text are marked,
// and a mark's context and comment are left out.
void Collect(const QList<Token>& tokens, qsizetype begin, qsizetype end, const QString& place, bool marked,
             QList<ShownText>& shown)
{
    for (qsizetype i = begin; i < end; ++i) {
        const Token& token = tokens[i];
        // The bracket is required, so a variable that happens to be called tr is not taken for a
        // mark.
        if (token.kind == Token::Name && kMarks.contains(token.text) && Is(tokens, i + 1, "(")) {
            const qsizetype close = Closing(tokens, i + 1);
            for (qsizetype k = i + 2; k < close; ++k) {
                if (ArgumentAt(tokens, i + 1, k) != kMarks[token.text])
                    continue;
                // k to last, without last, are the tokens of the mark's text argument. Collecting
                // them with marked set to true also covers a text built from several literals, as
                // in a conditional.
                qsizetype last = k;
                while (last < close && ArgumentAt(tokens, i + 1, last) == kMarks[token.text])
                    ++last;
                Collect(tokens, k, last, place, true, shown);
                break;
            }
            i = close;
            continue;
        }
        if (token.kind != Token::Literal)
            continue;
        // Adjacent literals are one string in C++, and the joined text is what must equal
        // lupdate's source text. "Save " "as" becomes "Save as", reported at the line of the first
        // part. Wrappers such as QStringLiteral are passed over as plain names.
        ShownText text{token.line, token.text, place, marked};
        while (i + 1 < end && tokens[i + 1].kind == Token::Literal)
            text.text += tokens[++i].text;
        shown.append(text);
    }
}

// The place a user's text goes from token i, and the tokens that may hold it.
struct Place {
    QString name;
    // For a call this is the opening bracket itself; end is its closing bracket and lies outside
    // the span.
    qsizetype begin;
    qsizetype end;
    qsizetype open = -1;  // the call's opening bracket, where arguments are counted; -1: no call
};

std::optional<Place> PlaceAt(const QList<Token>& tokens, qsizetype i)
{
    const Token& token = tokens[i];
    if (token.kind != Token::Name)
        return std::nullopt;
    const QString& name = token.text;
    if (kStreams.contains(name) && Is(tokens, i + 1, "<<")) {
        // A stream's span runs to the next semicolon, or to the last token when there is none.
        qsizetype end = i + 1;
        while (end < tokens.size() && !Is(tokens, end, ";"))
            ++end;
        return Place{name + QStringLiteral(" <<"), i + 1, end};
    }
    if (name == QLatin1String("QMessageBox") && Is(tokens, i + 1, "::") && i + 2 < tokens.size() &&
        kMessageBoxCalls.contains(tokens[i + 2].text) && Is(tokens, i + 3, "(")) {
        return Place{name + QStringLiteral("::") + tokens[i + 2].text, i + 3, Closing(tokens, i + 3), i + 3};
    }
    // The object it is called on is not looked at. A declaration of the same name matches too, but
    // yields a text only if its brackets hold a literal.
    if (kTextCalls.contains(name) && Is(tokens, i + 1, "("))
        return Place{name, i + 1, Closing(tokens, i + 1), i + 1};
    if (kTextWidgets.contains(name)) {
        // QLabel(...), new QLabel(...), QLabel label(...) and QLabel label{...}
        qsizetype open = i + 1;
        // Steps over one variable name. QLabel* label has a punctuator there instead, so a
        // pointer's declaration is no place.
        if (open < tokens.size() && tokens[open].kind == Token::Name)
            ++open;
        if (Is(tokens, open, "(") || Is(tokens, open, "{"))
            return Place{name, open, Closing(tokens, open), open};
    }
    return std::nullopt;
}

}  // namespace

QList<ShownText> ShownTexts(const QString& code)
{
    const QList<Token> tokens = Tokens(code);
    QList<ShownText> shown;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const std::optional<Place> place = PlaceAt(tokens, i);
        if (!place)
            continue;
        QList<ShownText> texts;
        const auto shownArguments = kShownArguments.constFind(place->name);
        // Streams and calls outside the table give up the literals of their whole span.
        if (shownArguments == kShownArguments.cend() || place->open < 0) {
            Collect(tokens, place->begin, place->end, place->name, false, texts);
        } else {
            for (qsizetype k = place->begin + 1; k < place->end; ++k) {
                const int argument = ArgumentAt(tokens, place->open, k);
                if (!shownArguments->contains(argument))
                    continue;
                qsizetype last = k;
                while (last < place->end && ArgumentAt(tokens, place->open, last) == argument)
                    ++last;
                Collect(tokens, k, last, place->name, false, texts);
                // last is already the next argument's first token and the loop's ++k steps past
                // it. The argument lists in kShownArguments must therefore not hold neighbouring
                // numbers; {0, 2} works because the token passed over belongs to argument 1.
                k = last;
            }
        }
        shown += texts;
        // Continues after the span, so a place nested in another is not reported twice: a setText
        // inside an addAction's brackets is listed under addAction.
        i = place->end;
    }
    return shown;
}

// Tells whether anything is left to translate once tags, entities and placeholders are gone.
// "<b>%1</b>: %2" leaves ": " and gives false; "%1 files" gives true. Two letters in a row are
// needed, so "%1 x %2" is false as well.
bool HasWords(const QString& text)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-zA-Z]+;|%L?[0-9]+|%n"));
    static const QRegularExpression word(QStringLiteral("\\p{L}\\p{L}"));
    return QString(text).remove(markup).contains(word);
}

// Replaces the earlier entries. It stops at the first malformed line, sets error, which must not
// be null, and leaves the entries read up to there in place.
bool AllowedTexts::Read(const QString& contents, QString* error)
{
    m_entries.clear();
    const QStringList lines = contents.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // Refuses a line without a tab and one that starts with it, which would have an empty
        // path. Later tabs belong to the text.
        if (tab <= 0) {
            *error = QStringLiteral("line %1: not \"path<TAB>text\": %2").arg(i + 1).arg(line);
            return false;
        }
        m_entries.append({line.left(tab), line.mid(tab + 1).trimmed()});
    }
    return true;
}

bool AllowedTexts::Allows(const QString& path, const QString& text) const
{
    for (const Entry& entry : m_entries) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
                entry.pathPattern, QRegularExpression::UnanchoredWildcardConversion)));
        if (entry.text == text.trimmed() && pattern.match(path).hasMatch())
            return true;
    }
    return false;
}

LupdateResult ReadLupdate(const QByteArray& ts, const QString& tsFolder, const QString& warnings, const QString& root)
{
    const QDir rootDir(root);
    // Gives paths relative to root, the form in which they are looked up in found and shown in
    // warnings.
    const auto relative = [&rootDir](const QString& path) {
        return QDir::cleanPath(rootDir.relativeFilePath(QDir::cleanPath(path)));
    };
    LupdateResult result;
    QXmlStreamReader xml(ts);
    // Kept from one message to the next, because a location without a filename attribute refers to
    // the file named last.
    QString file;
    QStringList files;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            files.clear();
        } else if (xml.name() == QLatin1String("location")) {
            // A relative name is resolved against the .ts file's folder; an absolute one passes
            // through unchanged.
            if (const QStringView name = xml.attributes().value(QLatin1String("filename")); !name.isEmpty())
                file = relative(QDir(tsFolder).absoluteFilePath(name.toString()));
            files << file;
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            // The locations come before the source text in a message, so files is complete here.
            // One text used in two files gives two entries, such as "ui/Main.cpp", a tab and
            // "Open".
            for (const QString& at : files)
                result.found.insert(at + u'\t' + source);
        }
    }
    // Takes lines of the form /path:12: message. Other output of lupdate, such as progress or
    // summaries, does not match and is dropped.
    static const QRegularExpression warning(QStringLiteral("^(/[^:]+):(\\d+): (.*)$"));
    for (const QString& line : warnings.split(u'\n', Qt::SkipEmptyParts))
        if (const QRegularExpressionMatch match = warning.match(line); match.hasMatch())
            result.warnings
                << QStringLiteral("%1:%2: %3").arg(relative(match.captured(1)), match.captured(2), match.captured(3));
    // A list read only in part would name every text after the break as one lupdate misses.
    if (xml.hasError())
        result.warnings << QStringLiteral("lupdate's list cannot be read at line %1: %2")
                               .arg(xml.lineNumber())
                               .arg(xml.errorString());
    return result;
}
