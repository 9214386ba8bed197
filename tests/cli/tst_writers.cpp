// Every file the program and its command line write, onto a disk that fills up before the file is
// whole: the design, a card picture, exported pictures, the log of sent cards, a PDF, card stocks,
// an own template, a recovery copy and its index, and the command line's pictures, designs, PDFs
// and sent logs. Each fails with the system's reason, leaves the file it would have replaced as
// it was and leaves nothing else behind. Once on a disk that fails on purpose, and once on a real
// small file system.

#include "FixtureFiles.h"
#include "Said.h"
#include "SmallDisk.h"
#include "cli/CliDesign.h"
#include "cli/CliPrint.h"
#include "document/CardExport.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/TemplateStore.h"
#include "export/PictureBatch.h"
#include "model/ImageControl.h"
#include "platform/WholeFileWriter.h"
#include "print/CardStockFile.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/AdifSentLog.h"
#include "qso/Qsos.h"
#include "ui/recovery/RecoveryStore.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
const QString kNoSpace = QStringLiteral("No space left on device");

// Writes the file at path, the version-th time; says "ok" or why not.
using Writer = std::function<QString(const QString& path, int version)>;

// A picture of noise, which no encoder makes small: every file made from the card is larger than
// the room left on a nearly full disk.
QByteArray NoisePng()
{
    QImage noise(160, 120, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    return png;
}

// A card with the picture and a text that tells its versions apart.
void MakeCard(Design& design, int version)
{
    design.SetZoom(1);
    auto picture = design.Factory().Create(enumImage);
    picture->m_rect = {10, 10, 330, 250};
    static_cast<ImageControl&>(*picture).SetPictureBytes(NoisePng());
    design.AddWithoutHistory(std::move(picture));
    auto text = design.Factory().Create(enmText);
    text->_Properties.Text = QStringLiteral("version %1").arg(version);
    text->m_rect = {350, 20, 540, 60};
    design.AddWithoutHistory(std::move(text));
}

QString Outcome(QslPrintJob& job, QslPrintJob::Outcome outcome)
{
    return outcome == QslPrintJob::Outcome::Printed ? kOk : job.FailureText();
}

// What the command line said: "ok" for status 0, else what it wrote to its error stream. A
// failure that still claims the contacts were marked is a failure of its own.
QString CliSaid(int status, const QString& out, const QString& err)
{
    if (status == 0)
        return kOk;
    return out.contains(QStringLiteral("Marked")) ? QStringLiteral("claimed: ") + out : err;
}

// Every name in the folder, hidden ones too.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
}  // namespace

Q_DECLARE_METATYPE(Writer)

class TestWriters : public QObject {
    Q_OBJECT

    // What the writers read: a log of many contacts and a design, apart from the full disk.
    QTemporaryDir m_inputs;
    Qsos m_log;
    std::vector<const QSO*> m_contacts;
    QString m_logPath;

    QString DesignFile(int version)
    {
        Design design;
        MakeCard(design, version);
        QString path = m_inputs.filePath(QStringLiteral("card %1.mevqsl").arg(version));
        if (!design.Save(path).Ok())
            qFatal("the test design cannot be written");
        return path;
    }

private slots:
    void initTestCase()
    {
        QByteArray log = "<EOH>\n";
        for (int i = 0; i < 2000; ++i)
            log += "<CALL:6>DX" + QByteArray::number(1000 + i) + "<QSO_DATE:8>20240301<MODE:2>CW<EOR>\n";
        m_logPath = WriteFixture(m_inputs.filePath(QStringLiteral("log.adi")), log);
        QVERIFY(m_log.ReadAdif(m_logPath).Ok());
        for (int i = 0; i < m_log.GetCount(); ++i)
            m_contacts.push_back(&m_log.GetAt(i));
    }

    void writers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Writer>("write");

        QTest::newRow("design") << "card.mevqsl" << Writer([](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            return Said(design.Save(path));
        });
        QTest::newRow("card picture") << "card.png" << Writer([](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            return Said(ExportCardPicture(design, path));
        });
        QTest::newRow("exported pictures") << "DX1000.png" << Writer([this](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            PictureExportSettings settings;
            settings.folder = QFileInfo(path).path();
            settings.format = PictureExportSettings::Format::Png;
            settings.pattern = QStringLiteral("{CALL}");
            settings.dpi = 100;
            PictureBatch batch(design, {m_contacts.front()}, 1, settings);
            if (const Result<> prepared = batch.Prepare(); !prepared.Ok())
                return prepared.Error().reason;
            return batch.Run() == PictureBatch::Outcome::Written ? kOk : batch.FailureText();
        });
        QTest::newRow("sent log") << "sent.adi" << Writer([this](const QString& path, int version) {
            return Said(WriteSentAdif(path, m_contacts, QDateTime(QDate(2026, 1, 1 + version), QTime(12, 0)),
                                      QslRoute::Bureau));
        });
        QTest::newRow("PDF") << "cards.pdf" << Writer([](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            PdfFileOutput output(path, PdfFileOutput::A4(), 150);
            QslPrintJob job(design, {});
            return Outcome(job, job.Run(output));
        });
        QTest::newRow("card stocks") << "stocks.txt" << Writer([](const QString& path, int version) {
            std::vector<CardStock> stocks;
            for (int i = 0; i < 200; ++i) {
                CardStock stock = CardStocks::BuiltIn().front();
                stock.name = QStringLiteral("Stock %1 of version %2").arg(i).arg(version);
                stock.classic.reset();
                stocks.push_back(stock);
            }
            return Said(CardStockFile::Write(path, stocks));
        });
        QTest::newRow("own template") << "card.mevqsl" << Writer([](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            return Said(TemplateStore(QString(), QFileInfo(path).path()).SaveOwn(design, QStringLiteral("card")));
        });
        QTest::newRow("recovery copy") << "card.mevqsl" << Writer([](const QString& path, int version) {
            Design design;
            MakeCard(design, version);
            QString copy = QFileInfo(path).fileName();
            return Said(RecoveryStore(QFileInfo(path).path())
                            .Write(&copy, QStringLiteral("/cards/card.mevqsl"), design.ToBytes(), {}));
        });
        QTest::newRow("recovery index") << "index.json" << Writer([](const QString& path, int version) {
            std::vector<RecoveryEntry> entries;
            entries.reserve(300);
            for (int i = 0; i < 300; ++i)
                entries.push_back({QStringLiteral("card %1.mevqsl").arg(i),
                                   QStringLiteral("/cards/version %1/card %2.mevqsl").arg(version).arg(i),
                                   QDateTime::currentDateTimeUtc(),
                                   ProcessIdentity::Current(),
                                   {}});
            return Said(RecoveryIndex::Write(QFileInfo(path).path(), entries));
        });
        QTest::newRow("command line: render") << "card.png" << Writer([this](const QString& path, int version) {
            QString err;
            QTextStream errors(&err);
            RenderRequest request;
            request.dpi = 150;
            const int status = RunRenderCommand(DesignFile(version), path, request, errors);
            return CliSaid(status, {}, err);
        });
        QTest::newRow("command line: resave") << "card.mevqsl" << Writer([this](const QString& path, int version) {
            QString err;
            QTextStream errors(&err);
            return CliSaid(RunResaveCommand(DesignFile(version), path, errors), {}, err);
        });
        QTest::newRow("command line: print") << "cards.pdf" << Writer([this](const QString& path, int version) {
            QString out, err;
            QTextStream output(&out), errors(&err);
            return CliSaid(RunPrintCommand(DesignFile(version), {}, path, 150, {}, output, errors), out, err);
        });
        QTest::newRow("command line: mark sent") << "sent.adi" << Writer([this](const QString& path, int version) {
            PrintRunRequest request;
            request.markSentPath = path;
            QString out, err;
            QTextStream output(&out), errors(&err);
            const QString pdf = m_inputs.filePath(QStringLiteral("printed %1.pdf").arg(version));
            return CliSaid(RunPrintCommand(DesignFile(version), m_logPath, pdf, 72, request, output, errors), out, err);
        });
    }

    void writers()
    {
        QFETCH(QString, name);
        QFETCH(Writer, write);
        QTemporaryDir disk;
        const QString path = disk.filePath(name);
        QCOMPARE(write(path, 0), kOk);
        const QByteArray before = ReadFixture(path);
        const QStringList names = Names(disk.path());

        const SimulatedFullDisk full(disk.path(), 100);
        const QString said = write(path, 1);
        QVERIFY2(said.contains(kNoSpace), qPrintable(said));
        QCOMPARE(ReadFixture(path), before);
        QCOMPARE(Names(disk.path()), names);
    }

    void writersOnARealFullDisk_data() { writers_data(); }
    void writersOnARealFullDisk()
    {
        QFETCH(QString, name);
        QFETCH(Writer, write);
        SmallDisk disk(16 * 1024 * 1024);
        MEV_REQUIRE_SMALL_DISK(disk);
        const QString path = disk.FilePath(name);
        QCOMPARE(write(path, 0), kOk);
        const QByteArray before = ReadFixture(path);

        // The disk filled up by another program, but for one page: a lock file still fits.
        QVERIFY(disk.FillLeaving(4096));
        const QStringList names = Names(QFileInfo(path).path());

        const QString said = write(path, 1);
        QVERIFY2(said.contains(kNoSpace), qPrintable(said));
        QCOMPARE(ReadFixture(path), before);
        QCOMPARE(Names(QFileInfo(path).path()), names);
    }
};

QTEST_MAIN(TestWriters)
#include "tst_writers.moc"
