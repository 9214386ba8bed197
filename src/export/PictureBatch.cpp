/*
 * Exports one or two picture files per card of contacts, on several threads. The constructor turns
 * the design into bytes and works out every file's path and contacts; Prepare then checks the
 * settings and the folder, and Run does the work. Each worker loads its own design from the bytes,
 * takes picture numbers from a shared counter, and draws, encodes and writes one picture at a
 * time. Finished paths and the first failure come back through Shared, which the thread that
 * called Run empties at intervals to make its reports.
 */
#include "PictureBatch.h"

#include "CardPictures.h"
#include "PictureNames.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "platform/WholeFileWriter.h"
#include "print/CardGroups.h"
#include "qso/Qso.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutex>
#include <QPainter>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>

namespace {

// Prepare refuses a resolution outside these limits, while PictureWorkers only clamps to them.
constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 600;
// How often the running batch reports its progress, in milliseconds.
constexpr int kProgressInterval = 40;
// A worker holds about three card pictures at a time: the part drawn once, the card drawn on it
// and the picture as the file's writer converts it. All the workers together keep to this, so
// that a 600 dpi run on a machine of many cores stays as small as a 300 dpi run on a few.
constexpr qint64 kWorkerMemory = 200 * 1024 * 1024;
constexpr int kPicturesPerWorker = 3;

// The state the workers share while a batch runs.
struct Shared {
    Shared(const QByteArray& design, const std::vector<PictureBatch::Picture>& pictures,
           const PictureExportSettings& settings)
        : design(design), pictures(pictures), settings(settings), printTime(QDateTime::currentDateTimeUtc())
    {
    }

    // These three refer to members of the batch, which must stay unchanged until the last worker
    // has ended; Run waits for that.
    const QByteArray& design;
    const std::vector<PictureBatch::Picture>& pictures;
    const PictureExportSettings& settings;
    // Taken once, so that every picture of the batch shows the same moment.
    QDateTime printTime;
    // The next picture to draw. The atomic increment gives each index to one worker only, and the
    // value runs past the end when the pictures are used up.
    std::atomic<int> next{0};
    // Set by a failure or by a cancelling progress callback.
    std::atomic<bool> stop{false};
    // Guards finished and failure; next and stop are atomic and do without it.
    QMutex mutex;
    QStringList finished;  // written since the last report
    QString failure;

    // Keeps the first text when several workers fail, and makes the others stop before their next
    // picture.
    void Fail(const QString& text)
    {
        const QMutexLocker lock(&mutex);
        if (failure.isEmpty())
            failure = text;
        stop = true;
    }
};

Result<> Write(const QImage& image, const PictureBatch::Picture& picture, const PictureExportSettings& settings)
{
    // Made whole in memory first, so that a failure on the disk is the file's, with the file's
    // reason ("No space left on device"), not an image writer's "Unknown error".
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = settings.format == PictureExportSettings::Format::Jpeg;
    QImageWriter writer(&buffer, jpeg ? "jpg" : "png");
    if (jpeg)
        writer.setQuality(settings.quality);
    // The texts have to be set before write, which puts them into the file along with the pixels.
    for (const auto& [key, value] : PictureText(picture.contacts))
        writer.setText(key, value);
    if (!writer.write(image))
        return IoError{IoError::Stage::Write, writer.errorString(), std::nullopt};
    return WriteWholeFile(picture.path, bytes);
}

// The front with the back to its right, on one picture of both.
QImage SideBySide(const QImage& front, const QImage& back)
{
    QImage both(front.width() + back.width(), std::max(front.height(), back.height()), front.format());
    both.setDotsPerMeterX(front.dotsPerMeterX());
    both.setDotsPerMeterY(front.dotsPerMeterY());
    // A new QImage has undefined pixels, and where one side is shorter the strip below it is never
    // drawn on.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    // Source copies the pixels with their alpha instead of blending them with what is there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, front);
    painter.drawImage(front.width(), 0, back);
    return both;
}

// One worker: its own copy of the design and its own drawing state, taking cards until none is
// left or the batch stops.
void Work(Shared& shared)
{
    Design design;
    if (!design.LoadBytes(shared.design).Ok()) {
        shared.Fail(QCoreApplication::translate("PictureBatch", "The design could not be copied for drawing."));
        return;
    }
    const PictureExportSettings& settings = shared.settings;
    const bool transparent = settings.transparent && settings.format == PictureExportSettings::Format::Png;
    // CardPictures compares the contacts of all the cards to find the elements it can draw once.
    std::vector<std::span<const QSO* const>> all;
    for (const PictureBatch::Picture& picture : shared.pictures)
        all.push_back(picture.contacts);
    // Only the sides the settings ask for are set up. The draw lambda dereferences them unchecked,
    // relying on the constructor having made the pictures from the same settings.
    std::optional<CardPictures> sides[2];
    for (const Side side : {Side::Front, Side::Back})
        if (Draws(settings.sides, side))
            sides[int(side)].emplace(design, side, settings.dpi, transparent, &settings.station, all);
    const auto draw = [&](const PictureBatch::Picture& picture) {
        if (picture.side)
            return sides[int(*picture.side)]->Draw(picture.contacts, shared.printTime);
        return SideBySide(sides[int(Side::Front)]->Draw(picture.contacts, shared.printTime),
                          sides[int(Side::Back)]->Draw(picture.contacts, shared.printTime));
    };
    // Looked at between pictures only, so a picture already begun is still finished and written.
    while (!shared.stop) {
        const int index = shared.next++;
        if (index >= int(shared.pictures.size()))
            return;
        const PictureBatch::Picture& picture = shared.pictures[size_t(index)];
        if (const Result<> written = Write(draw(picture), picture, settings); !written.Ok()) {
            shared.Fail(QCoreApplication::translate("PictureBatch", "The picture %1 could not be written: %2.")
                            .arg(QDir::toNativeSeparators(picture.path), written.Error().Describe()));
            return;
        }
        const QMutexLocker lock(&shared.mutex);
        shared.finished << picture.path;
    }
}

// Why a folder cannot be made: a file stands where a folder of its path should be, or the
// deepest folder there is takes no new entries.
QString WhyNoFolder(const QString& folder)
{
    // Climbs from the wanted folder to the nearest path that exists: for /a/b/c where only /a is
    // there, it ends at /a.
    QFileInfo there(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!there.exists() && !there.isRoot())
        there.setFile(there.absolutePath());
    if (!there.isDir())
        return QCoreApplication::translate("PictureBatch", "%1 is a file, not a folder")
            .arg(QDir::toNativeSeparators(there.filePath()));
    // Trying to create a file gets the system's own reason; when that works, the cause lies
    // elsewhere and only a general text is left.
    QTemporaryFile probe(QDir(there.filePath()).filePath(QStringLiteral(".mevqsl-XXXXXX")));
    return probe.open() ? QCoreApplication::translate("PictureBatch", "the system refused it") : probe.errorString();
}
}  // namespace

// The number of workers whose pictures fit in kWorkerMemory, at most the number wanted. A card of
// 1000 by 600 pixels with one side takes 3 * 600000 * 4 = 7.2 million bytes per worker, so 29 fit;
// 2000 by 1200 with both sides takes 57.6 million, so 3 fit.
int PictureWorkers(const PictureExportSettings& settings, const CardFace& face)
{
    // A job count of zero or less leaves the choice to Qt's ideal thread count.
    const int wanted = settings.jobs > 0 ? settings.jobs : QThread::idealThreadCount();
    // The resolution may not have been through Prepare yet, and the card's size is part of the
    // divisor below.
    const QSize card = PrintedCardPixels(face, std::clamp(settings.dpi, kMinDpi, kMaxDpi));
    const int sides = settings.sides == Sides::Both ? 2 : 1;
    // Four bytes per pixel, multiplied in 64 bits so that large cards do not overflow an int.
    const qint64 perWorker = sides * kPicturesPerWorker * qint64(card.width()) * card.height() * 4;
    // One worker remains even when its pictures alone exceed the limit.
    return int(std::clamp<qint64>(kWorkerMemory / perWorker, 1, std::max(1, wanted)));
}

QString PictureExportSettings::Extension() const
{
    return format == Format::Jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

// The design is copied as bytes, so later edits do not reach the batch. The contacts are kept as
// pointers and must outlive it. A bad name pattern is only remembered here, with no pictures
// listed, and Prepare reports it.
PictureBatch::PictureBatch(const Design& design, std::vector<const QSO*> contacts, int contactsPerCard,
                           PictureExportSettings settings)
    : m_design(design.ToBytes()), m_face(design.Face()), m_contacts(std::move(contacts)),
      m_settings(std::move(settings)), m_hasBack(design.HasBack())
{
    const PictureNamePattern pattern(m_settings.pattern);
    m_patternProblem = pattern.Problem();
    if (m_patternProblem)
        return;
    m_fieldsNoneHas = pattern.FieldsNoneHas(m_contacts);
    const QDir folder(m_settings.folder);
    UniqueNames names;
    const Sides sides = m_settings.sides;
    const auto path = [&](const QString& name) {
        return folder.filePath(name + QLatin1Char('.') + m_settings.Extension());
    };
    // A card gets no more contacts than the design has rows for: 5 asked for on a design with 3
    // rows becomes 3.
    for (const auto card : GroupContacts(m_contacts, std::min(contactsPerCard, DesignContactRows(design, sides)))) {
        // Taken once per card, before any side suffix, so that a card's front and back files share
        // one name.
        const QString name = names.Take(pattern.NameFor(*card.front()));
        if (sides != Sides::Both)
            m_pictures.push_back({path(name), card, sides == Sides::Front ? Side::Front : Side::Back});
        else if (m_settings.sideBySide)
            m_pictures.push_back({path(name), card, std::nullopt});
        else
            for (const Side side : {Side::Front, Side::Back})
                m_pictures.push_back({path(SideFileName(name, side)), card, side});
    }
}

// Goes from the checks that need no disk to those that do, so a refused setting leaves no new
// folder behind. Run repeats none of these checks, so this has to succeed first.
Result<> PictureBatch::Prepare()
{
    const auto refused = [](IoError::Stage stage, const QString& why) { return IoError{stage, why, std::nullopt}; };
    if (m_patternProblem)
        return refused(IoError::Stage::Content, *m_patternProblem);
    if (m_settings.dpi < kMinDpi || m_settings.dpi > kMaxDpi)
        return refused(
            IoError::Stage::Content,
            QCoreApplication::translate("PictureBatch", "The resolution is %1 to %2 dpi.").arg(kMinDpi).arg(kMaxDpi));
    if (m_settings.sides != Sides::Front && !m_hasBack)
        return refused(IoError::Stage::Content,
                       QCoreApplication::translate("PictureBatch", "The design has no back side to export."));
    const QString shown = QDir::toNativeSeparators(m_settings.folder);
    if (m_settings.folder.isEmpty())
        return refused(IoError::Stage::Content,
                       QCoreApplication::translate("PictureBatch", "Choose the folder for the pictures."));
    // Also succeeds when the folder is already there.
    if (!QDir().mkpath(m_settings.folder))
        return refused(IoError::Stage::Open,
                       QCoreApplication::translate("PictureBatch", "The folder %1 could not be made: %2.")
                           .arg(shown, WhyNoFolder(m_settings.folder)));
    // A file made and removed again is the one sure sign that pictures can go there.
    QTemporaryFile probe(QDir(m_settings.folder).filePath(QStringLiteral(".mevqsl-XXXXXX")));
    if (!probe.open())
        return refused(IoError::Stage::Open,
                       QCoreApplication::translate("PictureBatch", "Pictures cannot be written in the folder %1: %2.")
                           .arg(shown, probe.errorString()));
    return {};
}

int PictureBatch::ExistingCount() const
{
    // A link pointing nowhere is a name the batch replaces all the same.
    return int(std::count_if(m_pictures.begin(), m_pictures.end(), [](const Picture& picture) {
        const QFileInfo there(picture.path);
        // The first test follows a link to its target, so a dangling link is found only by the
        // second.
        return there.exists() || there.isSymLink();
    }));
}

// Blocks until every worker has ended. Both callbacks run on the calling thread, never on a
// worker, and a progress callback that returns false cancels the batch.
PictureBatch::Outcome PictureBatch::Run(const Progress& progress, const Written& written)
{
    m_written = 0;
    m_failure.clear();
    Shared shared(m_design, m_pictures, m_settings);
    const int total = int(m_pictures.size());
    QThreadPool pool;
    // No more threads than pictures, but at least one: with no pictures, that worker finds the
    // counter at the end and returns.
    pool.setMaxThreadCount(std::max(1, std::min(PictureWorkers(m_settings, m_face), total)));
    // One task per thread; each loops over the shared counter, so a slow picture holds up only its
    // own worker.
    for (int worker = 0; worker < pool.maxThreadCount(); ++worker)
        (void)QtConcurrent::run(&pool, [&shared] { Work(shared); });

    bool cancelled = false;
    const auto report = [&] {
        QStringList finished;
        {
            const QMutexLocker lock(&shared.mutex);
            // Swapped out under the lock, so that the callbacks below run without it and do not
            // hold up the workers.
            finished.swap(shared.finished);
        }
        for (const QString& path : finished) {
            ++m_written;
            if (written)
                written(path);
        }
        // Once the batch is stopping, progress is no longer asked, but files that were still
        // finished are counted and passed to written.
        if (progress && !shared.stop && !progress(m_written, total)) {
            cancelled = true;
            shared.stop = true;
        }
    };
    // The workers are already running here, so even a cancel at zero may leave some pictures
    // written.
    if (progress && !progress(0, total))
        shared.stop = cancelled = true;
    while (!pool.waitForDone(kProgressInterval))
        report();
    // Picks up the paths added between the last timed report and the end of the workers.
    report();
    // Read without the lock, as no worker is left to write it.
    m_failure = shared.failure;
    // A failure outranks a cancel when both happened.
    if (!m_failure.isEmpty())
        return Outcome::Failed;
    return cancelled ? Outcome::Cancelled : Outcome::Written;
}

QString SideFileName(const QString& name, Side side)
{
    return name + (side == Side::Front ? QLatin1String("_front") : QLatin1String("_back"));
}

// Joins each field's values over the card's contacts and leaves out empty ones: bands 20m, none
// and 40m give "20m, 40m", so positions in two fields need not match. A field that is empty in
// every contact gets no entry.
std::vector<std::pair<QString, QString>> PictureText(std::span<const QSO* const> contacts)
{
    std::vector<std::pair<QString, QString>> text;
    for (const char* field : {"CALL", "QSO_DATE", "TIME_ON", "BAND", "MODE"}) {
        const QString name = QString::fromLatin1(field);
        QStringList values;
        for (const QSO* contact : contacts)
            if (const QString value = contact->Field(name); !value.isEmpty())
                values << value;
        if (!values.isEmpty())
            text.emplace_back(name, values.join(QStringLiteral(", ")));
    }
    return text;
}
