#include "CardWords.h"

#include "WordFit.h"
#include "fields/QsoGridControl.h"
#include "model/ControlType.h"

#include <QTranslator>

#include <memory>

namespace {
struct CardWord {
    const char* source;
    const char* disambiguation;
};

// Every fixed word of the templates. A caption of the QSO grid is here as the grid writes it.
// clang-format off
constexpr CardWord kWords[] = {
    //: Before the other station's call sign, large, at the top of a card or label.
    QT_TRANSLATE_NOOP3("CardWords", "To Radio", "before the call sign"),
    //: The caption over the other station's call sign, first column of the QSO grid.
    QT_TRANSLATE_NOOP3("CardWords", "Confirming QSO with", "grid caption"),
    //: A line over the contact's date, time, frequency and mode.
    QT_TRANSLATE_NOOP3("CardWords", "Confirming QSO with your station on", "before the contact's date"),
    //: Caption of the column of the contact's date.
    QT_TRANSLATE_NOOP3("CardWords", "Date", "caption of the date"),
    //: Caption of the column of the frequency (in MHz).
    QT_TRANSLATE_NOOP3("CardWords", "Frequency", "caption"),
    //: Caption of the column of the mode (SSB, CW, FT8).
    QT_TRANSLATE_NOOP3("CardWords", "Mode", "caption of the operating mode"),
    //: Before the station's Maidenhead locator (JO62qm).
    QT_TRANSLATE_NOOP3("CardWords", "Locator", "caption"),
    QT_TRANSLATE_NOOP3("CardWords", "CQ zone", "caption"),
    QT_TRANSLATE_NOOP3("CardWords", "ITU zone", "caption"),
    //: Before the station's country.
    QT_TRANSLATE_NOOP3("CardWords", "Country", "caption"),
    //: Over the station's name and town.
    QT_TRANSLATE_NOOP3("CardWords", "Radio Amateur Station", "heading"),
    QT_TRANSLATE_NOOP3("CardWords", "73 and good DX!", "greeting"),
    QT_TRANSLATE_NOOP3("CardWords", "Thanks for the contacts!", "greeting"),
    //: Followed by the station's call sign.
    QT_TRANSLATE_NOOP3("CardWords", "Thanks for the QSO, 73 de", "before the call sign"),
    //: Followed by the station's call sign; "Tnx" is the operators' short "thanks".
    QT_TRANSLATE_NOOP3("CardWords", "Tnx for the QSO, 73 de", "before the call sign"),
    //: Followed by the station's call sign; a label of three contacts.
    QT_TRANSLATE_NOOP3("CardWords", "Tnx for the QSOs, 73 de", "before the call sign"),
};
// clang-format on

constexpr char16_t kLengthVariants = 0x9C;
}  // namespace

CardWords::CardWords(Lookup lookup) : m_lookup(std::move(lookup)) {}

CardWords CardWords::Of(const QString& code)
{
    if (code.isEmpty() || code == QLatin1String("en"))
        return {};
    auto words = std::make_shared<QTranslator>();
    if (!words->load(QStringLiteral(":/i18n/cardwords_%1.qm").arg(code)))
        return {};
    return CardWords([words](const char* source, const char* disambiguation) {
        return words->translate("CardWords", source, disambiguation);
    });
}

QStringList CardWords::Forms(const QString& text) const
{
    if (IsEnglish())
        return {};
    for (const CardWord& word : kWords) {
        if (text != QLatin1String(word.source))
            continue;
        QStringList forms = m_lookup(word.source, word.disambiguation).split(kLengthVariants, Qt::SkipEmptyParts);
        // A translation that is the word itself changes nothing.
        if (forms == QStringList{text})
            return {};
        return forms;
    }
    return {};
}

void CardWords::Translate(CControlRect& element) const
{
    if (IsEnglish())
        return;
    if (element._nType == enumQSOGRID) {
        TranslateGrid(element);
        return;
    }
    if (element._nType != enmText && element._nType != enumOutlinedText)
        return;
    const QStringList forms = Forms(element._Properties.Text);
    if (!forms.isEmpty())
        WordFit::PutFirstFitting(element, forms);
}

void CardWords::TranslateGrid(CControlRect& grid) const
{
    QSOGridControl::Captions captions = static_cast<const QSOGridControl&>(grid).ShownCaptions();
    // Captions the grid holds already are the user's, as every text of a design is.
    if (captions != QSOGridControl::EnglishCaptions())
        return;
    bool translated = false;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const QStringList forms = Forms(captions[i]);
        if (forms.isEmpty())
            continue;
        translated = true;
        // The grid draws a caption too wide for its column smaller; the shortest form is the
        // least shrunk.
        const int width = QSOGridControl::CaptionBand(grid.m_rect, i).Width();
        const auto fitting =
            std::ranges::find_if(forms, [&](const QString& form) { return WordFit::FitsWidth(grid, form, width); });
        captions[i] = fitting != forms.end() ? *fitting : forms.back();
    }
    if (translated)
        grid._Properties.Text = QSOGridControl::TextOfCaptions(captions);
}
