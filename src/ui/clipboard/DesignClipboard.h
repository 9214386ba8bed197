#pragma once
// The card's elements on the system clipboard. Copy puts the selected elements there as design
// records (our own MIME type, the design file's element format, so pictures come along) and as
// a PNG of the selection for other programs; Paste adds them back, offset a little and selected,
// in this program or another one running. A PNG or JPEG picture on the clipboard pastes as a
// picture element. Anything else pastes nothing.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

class Design;
class QClipboard;
class QMimeData;

class DesignClipboard {
    Q_DECLARE_TR_FUNCTIONS(DesignClipboard)

public:
    static constexpr const char* kMimeType = "application/x-mevqsl-elements";
    // Each paste lands this many card pixels (at zoom 1) below and right of the last one.
    static constexpr int kPasteOffset = 10;

    // What was pasted last and how often in a row, so that each paste lands beside the last.
    struct PasteTrail {
        QByteArray records;
        int count = 0;
    };

    DesignClipboard(Design& design, QClipboard& clipboard, PasteTrail& trail);

    void Copy();
    // Copy, then the selected elements go as one step of the history.
    void Cut();
    // The clipboard's elements or picture as one step; what is wrong, when nothing was pasted.
    std::optional<QString> Paste();
    // The selected elements copied and pasted in one step, without the clipboard.
    void Duplicate();
    // True when the clipboard holds something Paste takes.
    static bool CanPaste(const QClipboard& clipboard);

private:
    // The records' elements as one step, each moved on by `offsets` pastes; what is wrong with
    // records that hold none.
    std::optional<QString> PasteRecords(const QByteArray& records, int offsets, const QString& step);

    Design& m_design;
    QClipboard& m_clipboard;
    PasteTrail& m_trail;
};
