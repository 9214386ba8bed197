// The user's own templates: saved under a safe name without touching the design, listed, renamed
// and deleted; the shipped ones are never written. A template opens as a new, unnamed design,
// and a damaged one leaves the open design as it was.

#include "FixtureFiles.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/TemplateCard.h"
#include "document/TemplateStore.h"
#include "model/ControlRect.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// A card with a text holding the station's call and a rectangle.
void MakeCard(Design& design)
{
    design.SetZoom(1);
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("73 de {MY_CALL}");
    text->m_rect = {10, 10, 200, 40};
    design.AddWithoutHistory(std::move(text));
    auto box = design.Factory().Create(enumRect);
    box->_Properties.BorderType = BorderSingleLine;
    box->m_rect = {20, 60, 300, 200};
    design.AddWithoutHistory(std::move(box));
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

        const TemplateStore::Saved saved = store.SaveOwn(design, QStringLiteral("My: card"));
        QVERIFY2(saved.entry, qPrintable(saved.failure));
        QCOMPARE(saved.entry->name, QStringLiteral("My- card"));
        // The design is as it was: its name, its zoom, its saved state.
        QCOMPARE(design.FileName(), dir.filePath(QStringLiteral("card.mevqsl")));
        QCOMPARE(design.Zoom(), 2);
        QVERIFY(!design.IsModified());
        // The template is the design at zoom 1.
        design.SetZoom(1);
        Design read;
        QVERIFY(read.Load(saved.entry->path).Ok());
        QCOMPARE(read.Elements().Count(), 2);
        QCOMPARE(read.Elements().At(1)->m_rect, design.Elements().At(1)->m_rect);
        QCOMPARE(Names(store.Own()), QStringList{QStringLiteral("My- card")});

        QVERIFY(store.SaveOwn(design, QStringLiteral("Second")).entry);
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("My- card"), QStringLiteral("Second")}));
        // No rename over another template; both stay.
        QVERIFY(store.Rename(store.Own().front(), QStringLiteral("Second")));
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("My- card"), QStringLiteral("Second")}));
        QVERIFY(!store.Rename(store.Own().front(), QStringLiteral("Contest / DX")));
        QCOMPARE(Names(store.Own()), (QStringList{QStringLiteral("Contest - DX"), QStringLiteral("Second")}));
        QVERIFY(!store.Remove(store.Own().back()));
        QCOMPARE(Names(store.Own()), QStringList{QStringLiteral("Contest - DX")});
    }

    void shippedTemplatesAreNeverWritten()
    {
        QTemporaryDir dir;
        const QString shipped = WriteFixture(dir.filePath(QStringLiteral("shipped/Card.mevqsl")), QByteArray("x"));
        const TemplateStore store(dir.filePath(QStringLiteral("shipped")), dir.filePath(QStringLiteral("own")));
        const TemplateEntry entry = store.Shipped().front();
        QVERIFY(!entry.own);
        QVERIFY(store.Rename(entry, QStringLiteral("Other")));
        QVERIFY(store.Remove(entry));
        QCOMPARE(ReadFixture(shipped), QByteArray("x"));
    }

    // A template opens as a new design: no name, a fresh history, its texts as the template has
    // them (the station's call is a field, which every card fills in).
    void openingATemplate()
    {
        QTemporaryDir dir;
        Design source;
        MakeCard(source);
        const QString path = dir.filePath(QStringLiteral("t.mevqsl"));
        QVERIFY(!source.Save(path));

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

    // A file that is no template, or far too large to be one (it is not even read), leaves the
    // open design as it was and says why.
    void aDamagedTemplateChangesNothing_data()
    {
        QTest::addColumn<qint64>("size");  // 0: the bytes as written
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << qint64(0) << "end of file";
        QTest::newRow("far too large") << qint64(64 * 1024 * 1024 + 1) << "larger than 64 MB";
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
