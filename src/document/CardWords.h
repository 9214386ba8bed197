#pragma once
// The fixed words of the templates ("To Radio", "Date", "Confirming QSO with your station on")
// in the language a card is made in. Cards go abroad, so a template opens in English unless the
// user chooses another card language; then a text box's or text art's whole text that is one of
// the words, and each caption of a QSO grid, reads that language's word. Nothing else is
// touched: call signs, log fields and their ADIF field names, the QSO fields' words, units
// ("MHz"), numbers, and a text that holds a word among others ("73 de", a line the user wrote),
// which a whole-text match alone keeps safe. A translated card is an ordinary design: nothing
// translates it again, so the words a user changed stay theirs.
//
// The words are looked up in the card language's own translation, never in the one the program
// speaks: a German program makes English cards by default and a Japanese card when asked. A
// translator may give shorter forms of a word (Qt's length variants) for a box too narrow for
// the long one; where no form fits, the text is drawn smaller (WordFit).

#include <QString>
#include <QStringList>

#include <functional>

class CControlRect;

class CardWords {
public:
    // A translation: the word for source (with its disambiguation), its forms separated by
    // U+009C as Qt's translators give length variants; empty where it has none.
    using Lookup = std::function<QString(const char* source, const char* disambiguation)>;

    // English: no word changes.
    CardWords() = default;
    explicit CardWords(Lookup lookup);
    // The words of the language of that code ("de", "pt_BR", see platform/Languages); English's
    // for "en" or an unknown code.
    static CardWords Of(const QString& code);

    bool IsEnglish() const { return !m_lookup; }
    // The language's forms of the word that text is, longest first; empty where the text is no
    // card word or the language has none for it.
    QStringList Forms(const QString& text) const;
    // Puts the language's words into an element being made from a template (see above).
    void Translate(CControlRect& element) const;

private:
    void TranslateGrid(CControlRect& grid) const;

    Lookup m_lookup;
};
