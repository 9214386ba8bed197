#pragma once
// The open card design: its face (the card, or a label's size), its front and, when it has one,
// its back side (each its elements with their selection and a guide picture), the side shown,
// the file it was read from, the zoom it is shown at, and the one history of the changes of both
// sides. Everything that shows, prints, exports or edits a card works on a Design; it needs no
// window.
//
// The design hands its sides out read-only. Every change of them goes through a command on
// UndoStack() (one per change, a drag is one), and only commands (DesignCommand) write them; a
// command changes the side that was shown when it was made, and shows that side again whenever
// it is done or undone. The selection changes through the design's own methods, on the side
// shown. The face belongs to the whole design, both sides of it, and changes through a command
// too. The side shown and the zoom are settings of how the design is shown and loading replaces
// the document, so none of them is a command. After each change the design emits changed().

#include "CardFace.h"
#include "DesignFile.h"
#include "DesignSide.h"
#include "model/ControlTracker.h"
#include "platform/Result.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUndoStack>
#include <optional>

class CControlRect;
class DesignCommand;
class ElementFactory;

class Design : public QObject {
    Q_OBJECT
public:
    static constexpr int kCardWidth = CardFace::kCardWidth;
    static constexpr int kCardHeight = CardFace::kCardHeight;
    // A design file larger than this holds more than any card does (a card with a large photo
    // on it takes a few megabytes) and is not read into memory; a design that would be larger is
    // not written, since it could not be opened again.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

    explicit Design(QObject* parent = nullptr);
    ~Design() override;

    // The elements of the side shown, which every editing command works on.
    const CControlTracker& Elements() const { return Shown().elements; }
    const ElementFactory& Factory() const { return m_factory; }

    bool HasBack() const { return m_back != nullptr; }
    // Nothing on the card: no element and no guide picture on the front, and no back.
    bool IsBlank() const { return m_front.elements.Count() == 0 && !m_front.guide && !m_back; }
    // A back and nothing on the front: the back of cards whose fronts came printed, of which a
    // run prints the back unless told otherwise.
    bool HasBackOnly() const { return m_back && m_front.elements.Count() == 0 && !m_front.guide; }
    // The front, or the back of a design that has one.
    const DesignSide& GetSide(Side side) const;
    Side ShownSide() const { return m_shown; }
    const DesignSide& Shown() const { return GetSide(m_shown); }
    // Shows the side (the back only when there is one): a way of looking at the design, not a
    // change of it.
    void Show(Side side);
    // The size of both sides.
    const CardFace& Face() const { return m_face; }

    int Zoom() const { return m_nZoom; }
    // Shows the design at a zoom from 1 to kMaxZoom: every rectangle is rescaled (integer division
    // going down).
    void SetZoom(int zoom);
    // The face in pixels at the current zoom.
    QSize CardSize() const { return m_face.Pixels() * m_nZoom; }
    // The serial number the next grid element takes; it only grows.
    std::int32_t& NextSerial() { return m_nNextID; }

    const QString& FileName() const { return m_strFileName; }
    void SetFileName(const QString& path);

    // Reads the design file at path. On success the design and its face are replaced, shown at zoom 1, named by
    // path, and its history starts anew; the result is the file's header. On failure nothing
    // changes and the result says what is wrong with the file and where.
    Result<DesignFileHeader> Load(const QString& path);
    // The same from bytes already read; the file name is left as it is.
    Result<DesignFileHeader> LoadBytes(const QByteArray& bytes);
    // Bytes this program made with ToBytes at any of the canvas's zooms: the rectangles are taken
    // at the zoom the header names and shown at zoom 1, as Save would have written them. The file
    // name is left as it is.
    Result<DesignFileHeader> LoadOwnBytes(const QByteArray& bytes);
    // What the user is told when Load failed: "The design NAME could not be opened: REASON." and
    // the like.
    static QString LoadFailure(const QString& path, const IoError& error);
    // What was left out of a design read, and why: "the back side: not a design file at byte 230".
    static QString LeftOutPart(const UnreadPart& part);
    // Each of them so, one a line.
    static QString LeftOutParts(const std::vector<UnreadPart>& parts);
    // The design file as it would be written now: the current zoom in the header, the rectangles
    // as they are.
    QByteArray ToBytes() const;
    // What ToBytes gives at zoom 1, made from copies: the design stays at its zoom.
    QByteArray BytesAtZoomOne() const;
    // Writes the design file at path at zoom 1 (the design is shown at zoom 1 afterwards). The
    // old file is replaced only when the whole design was written; on failure the result names
    // the reason. On success the design is named by path and its current state counts as saved.
    Result<> Save(const QString& path);
    // What the user is told when Save failed: "The design could not be saved as PATH: REASON."
    static QString SaveFailure(const QString& path, const IoError& error);
    // An empty design of that face without a name or back, as New (the card) and New Label make
    // it. The zoom stays.
    void Clear(const CardFace& face = {});

    QUndoStack& UndoStack() { return m_undo; }
    const QUndoStack& UndoStack() const { return m_undo; }
    // True when the design changed since it was opened, saved or made empty.
    bool IsModified() const { return !m_undo.isClean(); }
    // The design counts as changed, with its history as it is, until it is saved or replaced:
    // for a design that no longer matches any file (restored from a recovery copy, or its file
    // was removed).
    void MarkUnsaved() { m_undo.resetClean(); }

    // Puts an element on top of the side shown outside the history, as reading a design file
    // does: for cards built in code. Editing goes through commands.
    const CControlRect* AddWithoutHistory(std::unique_ptr<CControlRect> element);

    // The selection of the side shown. Each emits changed() when the selection changed.
    void Select(const CControlRect* element);
    // Those not selected yet are added, in the order given.
    void Select(const std::vector<const CControlRect*>& elements);
    void ToggleSelection(const CControlRect* element);
    // The element becomes the whole selection.
    void SelectOnly(const CControlRect* element);
    void SelectAll();
    void ClearSelection();

    // What commands, and only they, may do to the design.
    class Edit {
        friend class DesignCommand;
        Edit() = default;
    };
    DesignSide& SideOf(Side side, Edit) { return WritableSide(side); }
    // The back goes off the design, to the command that holds it while it is off, and comes back
    // whole, its elements the same ones.
    std::unique_ptr<DesignSide> TakeBack(Edit);
    void PutBack(std::unique_ptr<DesignSide> back, Edit);
    void SetFace(const CardFace& face, Edit) { m_face = face; }
    // The design's own element, writable.
    static CControlRect& Writable(const CControlRect& element, Edit);
    // After a command changed the side: it shows, and the design says it changed.
    void NotifyChanged(Side changed, Edit);

signals:
    // The card or the selection changed: repaint, and ask the commands' states again.
    void changed();

private:
    void ReplaceHistory();
    // headerZoom: whether the rectangles are at the zoom the header names, or at zoom 1.
    Result<DesignFileHeader> Read(const QByteArray& bytes, bool headerZoom);
    // Changes the selection of the list and emits changed() when it is not what it was.
    template <class Change>
    void ChangeSelection(Change change);

    DesignSide& WritableSide(Side side) { return side == Side::Back && m_back ? *m_back : m_front; }
    CControlTracker& ShownList() { return WritableSide(m_shown).elements; }
    // Every side there is.
    template <class Visit>
    void ForEachSide(Visit visit);

    const ElementFactory& m_factory;
    DesignSide m_front;
    std::unique_ptr<DesignSide> m_back;
    Side m_shown = Side::Front;
    std::int32_t m_nNextID = 100;
    CardFace m_face;
    int m_nZoom = 2;
    QString m_strFileName;
    QUndoStack m_undo;
};
