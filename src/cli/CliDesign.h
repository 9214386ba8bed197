#pragma once
// The design commands of mevqslprint-cli: list a design, render it as printed, write it back.
// Each returns the process exit status: 0 on success, 1 when a file cannot be read or written.

#include "document/DesignSide.h"

#include <QString>
#include <QTextStream>

#include <optional>

class CardFace;
class Design;
struct DesignFileHeader;

// A face as the listings show it: "63.5 x 38.1 mm", the card as "card 140 x 90 mm".
QString FaceText(const CardFace& face);

// Reads the design file into design (and its header, as the file holds it, into *header); on
// failure writes one line on err saying what is wrong and where, and returns false. A part of the
// file that is left out (a damaged back side or guide picture) is a line on err too, and the rest
// is read.
bool ReadDesignFile(const QString& path, Design& design, QTextStream& err, DesignFileHeader* header = nullptr);

// The design's version, zoom, face and element count, then every element with its settings.
int RunDumpCommand(const QString& designPath, QTextStream& out, QTextStream& err);
struct QSO;
struct StationDetails;

// How render draws the card.
struct RenderRequest {
    int zoom = 1;
    std::optional<int> dpi;
    const QSO* contact = nullptr;
    const StationDetails* station = nullptr;
    Side side = Side::Front;
    bool guide = false;
};

// The side of the card as it prints, at the zoom (1 to 4): without a dpi in the canvas's own
// pixels, with one at its face's printed size (the card's 140 by 90 mm) at dpi dots per inch, the
// picture an export writes. With a contact, its QSO fields show that contact as a printed card
// would. With the station's details the card is drawn as printed for the contact (empty QSO fields
// without one), its station fields showing the details the contact lacks. With guide, the side's
// guide picture lies under its elements, as on the canvas.
int RunRenderCommand(const QString& designPath, const QString& pngPath, const RenderRequest& request, QTextStream& err);
int RunResaveCommand(const QString& designPath, const QString& outPath, QTextStream& err);
