// The user's own templates: saved under a safe name without touching the design, listed, renamed
// and deleted; the shipped ones are never written. A template opens as a new, unnamed design,
// and a damaged one leaves the open design as it was.

#include "FixtureFiles.h"
#include "PictureBytes.h"
#include "Said.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "document/TemplateStore.h"
#include "document/commands/BackSideCommand.h"
#include "document/commands/SetGuideCommand.h"
#include "model/ControlRect.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// A card with a text holding the station's call and a rectangle, on the side shown.
void MakeCard(Design& design, ControlProperties::TextSettings settings = {})
{
    design.SetZoom(1);
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("73 de {MY_CALL}");
    text->_Properties.textSettings = settings;
    text->m_rect = {10, 10, 200, 40};
    design.AddWithoutHistory(std::move(text));
    auto box = design.Factory().Create(enumRect);
    box->_Properties.BorderType = BorderSingleLine;
    box->m_rect = {20, 60, 300, 200};
    design.AddWithoutHistory(std::move(box));
}

// The text of the side's first element as a card printed for a station of that call shows it.
QString PrintedText(const Design& design, Side side, const QString& call)
{
    StationDetails station;
    station.call = call;
    return design.GetSide(side).elements.At(0)->ShownText(CardPaint(design, PrintedCard({}, &station)));
}

QStringList Names(const std::vector<TemplateEntry>& entries)
{
    QStringList names;
    for (const TemplateEntry& entry : entries)
        names << entry.name;
    return names;
}
}  // namespace

class TestTemplateStore : public QObject {
    Q_OBJECT

private slots:
    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Blue card"
                               << "Blue card";
        QTest::newRow("path separators") << "../../etc/passwd"
                                         << "-..-etc-passwd";
        QTest::newRow("reserved characters") << "a:b*c?d\"e<f>g|h\\i"
                                             << "a-b-c-d-e-f-g-h-i";
        QTest::newRow("control characters") << QStringLiteral("tab\there\nnew") << "tab-here-new";
        QTest::newRow("leading and trailing dots and spaces") << " . card . "
                                                              << "card";
        QTest::newRow("nothing left") << " ..  "
                                      << "Template";
        QTest::newRow("long") << QString(300, u'x') << QString(100, u'x');
        QTest::newRow("letters of any script") << "Карта DL"
                                               << "Карта DL";
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(TemplateStore::SafeName(name), safe);
    }

    void saveRenameDelete()
    {
        QTemporaryDir dir;
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own/templates")));
        Design design;
        MakeCard(design);
        design.SetFileName(dir.filePath(QStringLiteral("card.mevqsl")));
        design.SetZoom(2);

        const Result<TemplateEntry> saved = store.SaveOwn(design, QStringLiteral("My: card"));
        QCOMPARE(Said(saved), kOk);
        QCOMPARE(saved->name, QStringLiteral("My- card"));
        // The design is as it was: its name, its zoom, its saved state.
        QCOMPARE(design.FileName(), dir.filePath(QStringLiteral("card.mevqsl")));
        QCOMPARE(design.Zoom(), 2);
        QVERIFY(!design.IsModified());
        // The template is the design at zoom 1.
        design.SetZoom(1);
        Design read;
        QVERIFY(read.Load(saved->path).Ok());
        QCOMPARE(read.Elements().Count(), 2);
        QCOMPARE(read.Elements().At(1)->m_rect, design.Elements().At(1)->m_rect);
        QCOMPARE(Names(store.Own()), QStringList{QStringLiteral("My- card")});

        QCOMPARE(Said(store.SaveOwn(design, QStringLiteral("Second"))), kOk);
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("My- card"), QStringLiteral("Second")}));
        // No rename over another template; both stay.
        QVERIFY(!store.Rename(store.Own().front(), QStringLiteral("Second")).Ok());
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("My- card"), QStringLiteral("Second")}));
        QVERIFY(store.Rename(store.Own().front(), QStringLiteral("Contest / DX")).Ok());
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("Contest - DX"), QStringLiteral("Second")}));
        QVERIFY(store.Remove(store.Own().back()).Ok());
        QCOMPARE(Names(store.Own()), QStringList{QStringLiteral("Contest - DX")});
    }

    // A listing shows a template a line ("name<TAB>path"): a name that holds a tab, a NUL, an
    // Escape or a line break is refused with a reason, for a new template as for a renamed one.
    void namesThatBreakListingsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tab") << QStringLiteral("Field\tDay");
        QTest::newRow("NUL") << QString(QStringLiteral("Field")).append(QChar(0)).append(u"Day");
        QTest::newRow("Escape") << QStringLiteral("Field\x1b[31mDay");
        QTest::newRow("line feed") << QStringLiteral("Field\nDay");
        QTest::newRow("carriage return") << QStringLiteral("Field Day\r");
        QTest::newRow("line separator") << QStringLiteral("Field\u2028Day");
    }
    void namesThatBreakListingsAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own")));
        Design design;
        MakeCard(design);
        const std::optional<QString> problem = TemplateStore::NameProblem(name);
        QVERIFY(problem);
        const Result<TemplateEntry> saved = store.SaveOwn(design, name);
        QVERIFY(!saved.Ok());
        QCOMPARE(saved.Error().reason, *problem);
        QVERIFY(store.Own().empty());

        QVERIFY(store.SaveOwn(design, QStringLiteral("Field Day")).Ok());
        const Result<> renamed = store.Rename(store.Own().front(), name);
        QVERIFY(!renamed.Ok());
        QCOMPARE(renamed.Error().reason, *problem);
        QCOMPARE(Names(store.Own()), QStringList{QStringLiteral("Field Day")});
        QVERIFY(!TemplateStore::NameProblem(QStringLiteral("Field Day: Карта 73")));
    }

    // A label kept as a template, and opened from it, is a label of its face still, which prints
    // the station's call.
    void aLabelStaysALabelAsATemplate()
    {
        QTemporaryDir dir;
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own")));
        const CardFace face = *CardFace::FromMm(62, 29);
        Design design;
        design.Clear(face);
        MakeCard(design);
        const Result<TemplateEntry> saved = store.SaveOwn(design, QStringLiteral("Roll"));
        QVERIFY2(saved.Ok(), saved.Ok() ? "" : qPrintable(saved.Error().Describe()));
        Design opened;
        QVERIFY(LoadTemplate(opened, saved->path).Ok());
        QCOMPARE(opened.Face(), face);
        QCOMPARE(PrintedText(opened, Side::Front, QStringLiteral("ZZ9ZZZ")), QStringLiteral("73 de ZZ9ZZZ"));
    }

    void shippedTemplatesAreNeverWritten()
    {
        QTemporaryDir dir;
        const QString shipped = WriteFixture(dir.filePath(QStringLiteral("shipped/Card.mevqsl")), QByteArray("x"));
        const TemplateStore store(dir.filePath(QStringLiteral("shipped")), dir.filePath(QStringLiteral("own")));
        const TemplateEntry entry = store.Shipped().front();
        QVERIFY(!entry.own);
        QVERIFY(!store.Rename(entry, QStringLiteral("Other")).Ok());
        QVERIFY(!store.Remove(entry).Ok());
        QCOMPARE(ReadFixture(shipped), QByteArray("x"));
    }

    // A template another program took away meanwhile: the user is told why, in the system's words.
    void vanishedTemplatesSayWhy()
    {
        QTemporaryDir dir;
        const TemplateStore store(QString(), dir.path());
        const TemplateEntry gone{QStringLiteral("Gone"), dir.filePath(QStringLiteral("Gone.mevqsl")), true};
        const Result<> removed = store.Remove(gone);
        QVERIFY(!removed.Ok());
        QCOMPARE(removed.Error().stage, IoError::Stage::Write);
        QVERIFY(!removed.Error().reason.isEmpty());
        QVERIFY(TemplateStore::RemoveFailure(gone, removed.Error()).contains(removed.Error().reason));
        const Result<> renamed = store.Rename(gone, QStringLiteral("Other"));
        QVERIFY(!renamed.Ok());
        QVERIFY(TemplateStore::RenameFailure(gone, renamed.Error()).startsWith(QStringLiteral("The template Gone")));
    }

    // A template opens as a new design: no name, a fresh history, its texts as the template has
    // them (the station's call is a field, which every card fills in).
    void openingATemplate()
    {
        QTemporaryDir dir;
        Design source;
        MakeCard(source);
        const QString path = dir.filePath(QStringLiteral("t.mevqsl"));
        QCOMPARE(Said(source.Save(path)), kOk);

        Design design;
        MakeCard(design);
        design.SetFileName(dir.filePath(QStringLiteral("open.mevqsl")));
        design.SetZoom(2);
        QVERIFY(LoadTemplate(design, path).Ok());
        QVERIFY(design.FileName().isEmpty());
        QVERIFY(!design.IsModified());
        QCOMPARE(design.UndoStack().count(), 0);
        QCOMPARE(design.Zoom(), 1);
        QCOMPARE(design.ToBytes(), source.ToBytes());
        QCOMPARE(ReadFixture(path), source.ToBytes());  // the template's file is as it was
    }

    // A template may have a back, and its back a guide picture: saved as a template at zoom 2 and
    // opened again, the back is there at zoom 1 with its elements' settings, printing the station's
    // call too, and both sides keep the face of the label.
    void aTemplateKeepsItsBack()
    {
        QTemporaryDir dir;
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own")));
        const CardFace postcard = *CardFace::FromMm(148, 105);
        Design source;
        source.Clear(postcard);
        MakeCard(source);
        source.UndoStack().push(new BackSideCommand(source, BackSideCommand::Change::Add, QStringLiteral("Add")));
        const ControlProperties::TextSettings backSettings{true, DateStyle::Spoken};
        MakeCard(source, backSettings);
        const GuidePicture guide(EmbeddedPicture(SolidPictureBytes({6, 4}, Qt::blue)), 30);
        source.UndoStack().push(new SetGuideCommand(source, guide, QStringLiteral("Guide Picture")));
        source.SetZoom(2);
        const Result<TemplateEntry> saved = store.SaveOwn(source, QStringLiteral("Two sides"));
        QCOMPARE(Said(saved), kOk);

        Design design;
        QVERIFY(LoadTemplate(design, saved->path).Ok());
        QCOMPARE(design.Face(), postcard);
        QVERIFY(design.HasBack());
        const DesignSide& back = design.GetSide(Side::Back);
        QCOMPARE(back.elements.Count(), 2);
        QCOMPARE(PrintedText(design, Side::Back, QStringLiteral("ZZ9ZZZ")), QStringLiteral("73 de ZZ9ZZZ"));
        QCOMPARE(back.elements.At(0)->_Properties.textSettings, backSettings);
        QCOMPARE(back.elements.At(1)->m_rect, (Rect{20, 60, 300, 200}));
        QVERIFY(back.guide == guide);
        const DesignSide& front = design.GetSide(Side::Front);
        QCOMPARE(PrintedText(design, Side::Front, QStringLiteral("ZZ9ZZZ")), QStringLiteral("73 de ZZ9ZZZ"));
        QCOMPARE(front.elements.At(0)->_Properties.textSettings, ControlProperties::TextSettings{});
        QVERIFY(!front.guide);
    }

    // A file that is no template, or far too large to be one (it is not even read), leaves the
    // open design as it was and says why.
    void aDamagedTemplateChangesNothing_data()
    {
        QTest::addColumn<qint64>("size");  // 0: the bytes as written
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << qint64(0) << "end of file";
        QTest::newRow("far too large") << qint64(64 * 1024 * 1024 + 1) << "too large (more than 64 MiB)";
    }
    void aDamagedTemplateChangesNothing()
    {
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        Design design;
        MakeCard(design);
        design.SetFileName(dir.filePath(QStringLiteral("open.mevqsl")));
        const QByteArray before = design.ToBytes();
        const QString damaged =
            WriteFixture(dir.filePath(QStringLiteral("bad.mevqsl")), QByteArray("\x0c\0\0\0\x01\0\0\0", 8));
        if (size > 0)
            QVERIFY(QFile::resize(damaged, size));  // sparse: no disk is filled
        const Result<DesignFileHeader> read = LoadTemplate(design, damaged);
        QVERIFY(!read.Ok());
        QVERIFY2(read.Error().Describe().contains(reason), qPrintable(read.Error().Describe()));
        QCOMPARE(design.ToBytes(), before);
        QCOMPARE(design.FileName(), dir.filePath(QStringLiteral("open.mevqsl")));
    }
};

QTEST_MAIN(TestTemplateStore)
#include "tst_templatestore.moc"
