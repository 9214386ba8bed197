// The check before printing on a log with long names and empty fields: which cards cut a value
// even shrunk, which have an empty field, named by card, call and field; what a card of fewer
// contacts than the design has rows leaves empty is no finding; and text art with fields counts
// as the others.

#include "LoadedLog.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/BackSideCommand.h"
#include "fields/ComputedControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/CardCheck.h"
#include "qso/StationDetails.h"

#include <QTest>

namespace {
const Side kFront[] = {Side::Front};

QByteArray Contact(const char* call, const char* name, const char* via = nullptr)
{
    const auto field = [](const char* tag, const QByteArray& value) {
        return '<' + QByteArray(tag) + ':' + QByteArray::number(value.size()) + '>' + value;
    };
    QByteArray record = field("CALL", call);
    if (name)
        record += field("NAME", name);
    if (via)
        record += field("QSL_VIA", via);
    return record + "<EOR>\n";
}

// A log field of the name as the menu makes it, shrinking to fit, a text "via {QSL_VIA}" and the
// contact's call in a QSO field.
void MakeCard(Design& design, int rows = 1)
{
    design.SetZoom(1);
    for (int row = 1; row <= rows; ++row) {
        auto name = design.Factory().CreateLogField(QStringLiteral("NAME"), {20, 20 * row}, 1);
        SetContactRow(name.front()->_Properties, row);
        design.AddWithoutHistory(std::move(name.front()));
    }
    auto via = design.Factory().Create(enmText);
    via->_Properties.Text = QStringLiteral("via {QSL_VIA}");
    via->m_rect = {20, 200, 300, 220};
    design.AddWithoutHistory(std::move(via));
    auto call = design.Factory().Create(enumQSOFieldCall);
    call->m_rect = {20, 250, 300, 280};
    design.AddWithoutHistory(std::move(call));
}

QStringList Said(const std::vector<CardFinding>& findings)
{
    QStringList said;
    for (const CardFinding& finding : findings)
        said << QStringLiteral("%1%2 %3 %4 %5")
                    .arg(finding.card)
                    .arg(finding.side == Side::Back ? QStringLiteral(" back") : QString(), finding.contact->Call,
                         finding.field, finding.value);
    return said;
}
}  // namespace

class TestCardCheck : public QObject {
    Q_OBJECT

private slots:
    void longNamesAndEmptyFieldsAreFound()
    {
        Design design;
        MakeCard(design);
        const QByteArray longest = "Gwendolyn Featherstonehaugh-Montgomery of Llanfairpwllgwyngyll";
        const LoadedLog log(AdiFile(Contact("EA8XYZ", "Hans", "EA5XX") +
                                    Contact("DL2AB", longest.constData(), "DL1ZZ") + Contact("W1AW", nullptr) +
                                    Contact("K1A", "Christopher Featherstone", "N2XX")));
        const CardCheckReport report = CheckCards(design, kFront, log.Contacts(), 1, nullptr);
        QCOMPARE(report.cards, 4);
        // The fourth name is longer than the field was made for, and shrinks to fit.
        QCOMPARE(Said(report.cut), QStringList{QStringLiteral("2 DL2AB NAME ") + QString::fromLatin1(longest)});
        QCOMPARE(Said(report.empty), (QStringList{QStringLiteral("3 W1AW NAME "), QStringLiteral("3 W1AW QSL_VIA ")}));
        QCOMPARE(report.cutCards, 1);
        QCOMPARE(report.emptyCards, 1);
        QVERIFY(!report.Clean());

        // Without shrinking, the fourth name is cut as well.
        const_cast<CControlRect*>(design.Elements().At(0))->_Properties.textSettings.shrinkToFit = false;
        QCOMPARE(CheckCards(design, kFront, log.Contacts(), 1, nullptr).cutCards, 2);
    }

    // The station's details stand in for the station fields a contact lacks, as on the card.
    void theStationFillsItsFields()
    {
        Design design;
        design.SetZoom(1);
        auto line = design.Factory().Create(enmText);
        line->_Properties.Text = QStringLiteral("73 de {MY_CALL}, {MY_NAME}");
        line->m_rect = {20, 20, 400, 40};
        design.AddWithoutHistory(std::move(line));
        const LoadedLog log(AdiFile(Contact("EA8XYZ", "Hans")));
        QCOMPARE(Said(CheckCards(design, kFront, log.Contacts(), 1, nullptr).empty),
                 (QStringList{QStringLiteral("1 EA8XYZ MY_CALL "), QStringLiteral("1 EA8XYZ MY_NAME ")}));
        StationDetails station;
        station.call = QStringLiteral("DL1ABC");
        station.name = QStringLiteral("Erika");
        QVERIFY(CheckCards(design, kFront, log.Contacts(), 1, &station).Clean());
    }

    // Each side asked for is checked with the card's contacts, its findings named by their side:
    // a card with findings on both counts once.
    void bothSidesAreChecked()
    {
        Design design;
        MakeCard(design);
        design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
        auto line = design.Factory().Create(enmText);
        line->_Properties.Text = QStringLiteral("Tnx {NAME} via {QSL_VIA}");
        line->m_rect = {20, 20, 60, 40};
        line->_Properties.textSettings.shrinkToFit = true;
        design.AddWithoutHistory(std::move(line));
        const LoadedLog log(AdiFile(Contact("EA8XYZ", "Hans", "EA5XX") + Contact("W1AW", nullptr)));
        const Side both[] = {Side::Front, Side::Back};
        const CardCheckReport report = CheckCards(design, both, log.Contacts(), 1, nullptr);
        // A line whose fields are all empty is left out, which cuts nothing.
        QCOMPARE(Said(report.cut), QStringList{QStringLiteral("1 back EA8XYZ NAME, QSL_VIA Tnx Hans via EA5XX")});
        QCOMPARE(Said(report.empty),
                 (QStringList{QStringLiteral("2 W1AW NAME "), QStringLiteral("2 W1AW QSL_VIA "),
                              QStringLiteral("2 back W1AW NAME "), QStringLiteral("2 back W1AW QSL_VIA ")}));
        QCOMPARE(report.cutCards, 1);
        QCOMPARE(report.emptyCards, 1);
        // The front alone finds what it holds.
        QCOMPARE(CheckCards(design, kFront, log.Contacts(), 1, nullptr).cutCards, 0);
    }

    // Contacts with one station share a card as far as the design has rows: a card of one
    // contact leaves the second row empty on purpose.
    void laterRowsACardDoesNotFillAreNoFinding()
    {
        Design design;
        MakeCard(design, 2);
        const LoadedLog log(AdiFile(Contact("EA8XYZ", "Hans", "EA5XX") + Contact("EA8XYZ", "Hans", "EA5XX") +
                                    Contact("DL2AB", "Bob", "DL1ZZ")));
        const CardCheckReport report = CheckCards(design, kFront, log.Contacts(), 2, nullptr);
        QCOMPARE(report.cards, 2);
        QVERIFY(report.Clean());
    }

    // Text art with fields is fitted into its room down to half its size; a call beyond that (the
    // longest a call is read, 20 characters) is cut.
    void textArtWithFieldsIsChecked()
    {
        Design design;
        design.SetZoom(1);
        auto art = design.Factory().Create(enumOutlinedText);
        art->_Properties.Text = QStringLiteral("{CALL}");
        art->m_rect = {20, 20, 220, 80};
        art->Layout();
        design.AddWithoutHistory(std::move(art));
        const LoadedLog log(AdiFile(Contact("K1A", nullptr) + Contact("VP2V/DL1ABC", nullptr) +
                                    Contact("VP2V/DL1ABC/MM/VP2V/DL1ABC/MM", nullptr)));
        const CardCheckReport report = CheckCards(design, kFront, log.Contacts(), 1, nullptr);
        QCOMPARE(report.cut.size(), size_t(1));
        QCOMPARE(report.cut.front().card, 3);
        QCOMPARE(report.cut.front().field, QStringLiteral("CALL"));
    }

    void findingsQuoteTheirValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("whole") << "Gwendolyn"
                               << "\"Gwendolyn\"";
        QTest::newRow("lines joined") << "Hans\r\nHeidelberg"
                                      << "\"Hans / Heidelberg\"";
        QTest::newRow("its start") << QString(100000, u'x') << u'"' + QString(60, u'x') + QStringLiteral("…\"");
    }
    void findingsQuoteTheirValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        QCOMPARE(QuotedValue(value), quoted);
    }
};

QTEST_MAIN(TestCardCheck)
#include "tst_cardcheck.moc"
