#pragma once
// The design commands of mevqslprint-cli: list a design, render it as printed, write it back.
// Each returns the process exit status: 0 on success, 1 when a file cannot be read or written.

#include <QString>
#include <QTextStream>

#include <optional>

class Design;
struct DesignFileHeader;

// Reads the design file into design (and its header, as the file holds it, into *header); on
// failure writes one line on err saying what is wrong and where, and returns false.
bool ReadDesignFile(const QString& path, Design& design, QTextStream& err, DesignFileHeader* header = nullptr);

int RunDumpCommand(const QString& designPath, QTextStream& out, QTextStream& err);
struct QSO;
struct StationDetails;

// The card as it prints, at the zoom (1 or 2): without a dpi in the canvas's own pixels, with one
// at its printed size, 140 by 90 mm, at dpi dots per inch, the picture an export writes. With a
// contact, its QSO fields show that contact as a printed card would. With the station's details
// the card is drawn as printed for the contact (empty QSO fields without one), its station fields
// showing the details the contact lacks.
int RunRenderCommand(const QString& designPath, const QString& pngPath, int zoom, std::optional<int> dpi,
                     const QSO* contact, const StationDetails* station, QTextStream& err);
int RunResaveCommand(const QString& designPath, const QString& outPath, QTextStream& err);
