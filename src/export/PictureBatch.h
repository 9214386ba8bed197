#pragma once
// Card pictures for e-mail and electronic QSL services: one JPEG or PNG file per card of a print
// run (its contacts chosen, ordered and grouped as for printing), named from a pattern of log
// fields, drawn on every core, each carrying its contacts in the file's text (PNG text chunks, a
// JPEG comment) so that a script can tell the cards apart.
//
// Every picture is written next to its name and moved into place whole (WholeFileWriter): a
// cancelled or failed run leaves the pictures it finished and no part of any other. The batch
// replaces files of the same name, and a symbolic link of the same name is itself replaced, never
// the file it points at; whoever starts the batch asks about them first (ExistingCount).

#include "document/CardFace.h"
#include "document/DesignSide.h"
#include "platform/Result.h"
#include "qso/StationDetails.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class Design;
struct QSO;

struct PictureExportSettings {
    enum class Format { Jpeg, Png };

    QString folder;
    Format format = Format::Jpeg;
    int dpi = 300;
    int quality = 90;
    QString pattern;
    // PNG only: the card's paper stays transparent.
    bool transparent = false;
    // How many cards are drawn at once; 0 for one per core. Either is kept to what memory allows at
    // the resolution (PictureWorkers).
    int jobs = 0;
    // The station's own details, for the station fields a contact lacks.
    StationDetails station;
    // The sides of each card: its front, its back, or both, as two files (the name followed by
    // "_front" and "_back") or, sideBySide, one picture of the front with the back to its right,
    // for an e-mail.
    Sides sides = Sides::Front;
    bool sideBySide = false;

    // The picture file's extension, without the dot.
    QString Extension() const;
};

class PictureBatch {
public:
    enum class Outcome { Written, Cancelled, Failed };
    // Called on the thread that runs the batch, between cards, with the pictures finished and the
    // number of pictures; false cancels: the cards being drawn are finished, no other is begun.
    using Progress = std::function<bool(int done, int total)>;
    // Called on the same thread with every picture written, as it is written.
    using Written = std::function<void(const QString& path)>;

    struct Picture {
        QString path;
        std::span<const QSO* const> contacts;
        // The side drawn; none for both side by side.
        std::optional<Side> side;
    };

    // The design as it is now, at zoom 1 as for printing (a copy of it is drawn, so it may change
    // afterwards); the contacts in printing order, up to contactsPerCard of one station on a card
    // as far as the design has rows for them. Each picture's name comes from the first contact of
    // its card.
    PictureBatch(const Design& design, std::vector<const QSO*> contacts, int contactsPerCard,
                 PictureExportSettings settings);

    // Makes the folder when it is missing; else, what keeps the batch from starting (the name
    // pattern, the folder, the resolution, a back asked of a design without one), its reason
    // worded for the user.
    Result<> Prepare();
    const std::vector<Picture>& Pictures() const { return m_pictures; }
    // The fields of the name pattern that none of the contacts has, for a warning: each leaves an
    // empty part in every name.
    const QStringList& FieldsNoneHas() const { return m_fieldsNoneHas; }
    // How many of the pictures would replace files already there.
    int ExistingCount() const;

    Outcome Run(const Progress& progress = {}, const Written& written = {});
    int WrittenCount() const { return m_written; }
    // What went wrong after Failed: which picture and why.
    const QString& FailureText() const { return m_failure; }

private:
    QByteArray m_design;
    CardFace m_face;
    std::vector<const QSO*> m_contacts;
    PictureExportSettings m_settings;
    std::vector<Picture> m_pictures;  // contacts into m_contacts
    std::optional<QString> m_patternProblem;
    bool m_hasBack = false;
    QStringList m_fieldsNoneHas;
    int m_written = 0;
    QString m_failure;
};

// How many cards a batch draws at once: the settings' jobs, or one per core, but no more than
// about 200 MB of pictures of the face hold at the resolution (nine cards at 300 dpi, two at 600;
// half as many of both sides, each worker drawing two sides).
int PictureWorkers(const PictureExportSettings& settings, const CardFace& face = {});

// The name of one side's picture of a card whose sides go into two files: "_front" or "_back"
// after the card's name.
QString SideFileName(const QString& name, Side side);

// The picture's text for a script: CALL, QSO_DATE, TIME_ON, BAND and MODE of the card's contacts
// (several contacts' values separated by ", "), only those the log has.
std::vector<std::pair<QString, QString>> PictureText(std::span<const QSO* const> contacts);
