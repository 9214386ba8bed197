// Design files: the exact bytes the writer produces, how the reader copes with files from
// elsewhere, including broken and hostile ones, the program's own area of tagged blocks after
// the last record, and the back side and guide pictures kept there.

#include "DistinctProperties.h"
#include "PictureBytes.h"
#include "document/DesignBlocks.h"
#include "document/DesignFile.h"
#include "document/ElementFactory.h"
#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "model/ImageControl.h"
#include "model/TextControl.h"
#include "platform/Archive.h"

#include <QDir>
#include <QFile>

#include <QTest>

namespace {
// The 195-byte record of a default text element at (0, 0, 0, 0), spelled out field by field.
const QByteArray kPlainTextRecord =
    QByteArray::fromHex("01000000"                            // type code 1
                        "fffeff044e006f006e006500"            // Text "None"
                        "00000000"                            // TextColor
                        "ffffff00"                            // BackColor
                        "a1"                                  // lfCharSet 161
                        "02"                                  // lfClipPrecision
                        "00000000"                            // lfEscapement
                        "fffeff0541007200690061006c00"        // lfFaceName "Arial"
                        "f3ffffff"                            // lfHeight -13
                        "00"                                  // lfItalic
                        "00000000"                            // lfOrientation
                        "03"                                  // lfOutPrecision
                        "22"                                  // lfPitchAndFamily
                        "01"                                  // lfQuality
                        "00"                                  // lfStrikeOut
                        "00"                                  // lfUnderline
                        "90010000"                            // lfWeight 400
                        "00000000"                            // lfWidth
                        "20000000"                            // TextFormat DT_SINGLELINE
                        "00000000"                            // BorderType
                        "00000000"                            // LineColor
                        "ffffff00"                            // FillColor
                        "01000000"                            // LineSize
                        "fffeff00"                            // ImagePath ""
                        "00000000"                            // bOriginalSize
                        "00000000000000000000000000000000"    // rcCode
                        "fffeff00"                            // QueryName ""
                        "000000ff000000ff000000ff000000ff"    // the four text-art colours
                        "00000000000000000000000000000000"    // thicknesses, effect, shadow thickness
                        "000000ff"                            // ArtShadowColor
                        "000000000000000000000000"            // offsets and spare
                        "0000000000"                          // five flags
                        "00000000"                            // iImageSizeInBytes
                        "0a000000"                            // iTransparency 10
                        "00000000"                            // bMonochrome
                        "00000000000000000000000000000000");  // rectangle

// Three int32 in a row, so later offsets follow: version at byte 0, zoom at 4, count at 8, first
// record at 12. The values are written as given, and the count is not tied to the records a test
// appends, which lets rows build headers that contradict their content.
QByteArray Header(int version, int zoom, int count)
{
    Archive ar;
    ar.WriteInt32(version);
    ar.WriteInt32(zoom);
    ar.WriteInt32(count);
    return ar.Data();
}

// Swaps only the last 16 bytes of the plain record, the rectangle, so the result stays 195 bytes
// long. The offsets in the tests rest on that: after a 12-byte header the second record begins at
// 207.
QByteArray TextRecord(const Rect& r)
{
    QByteArray record = kPlainTextRecord;
    Archive rect;
    rect.WriteRect(r);
    record.replace(record.size() - 16, 16, rect.Data());
    return record;
}

// A block as the area holds it: tag, length, payload.
QByteArray Block(const char (&tag)[5], std::int32_t length, const QByteArray& payload)
{
    // The tag parameter is an array of five chars, so only a four-character literal compiles, and
    // its terminating zero is not written. The length is written as passed and not measured, which
    // is how a row can claim 10 bytes over a payload of 3, or a length of -1.
    Archive ar;
    ar.WriteRaw(tag, 4);
    ar.WriteInt32(length);
    ar.WriteRaw(payload.constData(), payload.size());
    return ar.Data();
}

// The honest form: the length is the payload's own size. A payload that is itself cut short
// therefore still makes a well-formed block, and the reader must object to the content, not to the
// block.
QByteArray Block(const char (&tag)[5], const QByteArray& payload)
{
    return Block(tag, std::int32_t(payload.size()), payload);
}

// Takes the four characters one by one, leaving out the literal's terminating zero.
BlockTag Tag(const char (&tag)[5]) { return {tag[0], tag[1], tag[2], tag[3]}; }

// Goes through Archive so that the value has the same byte order as in a file.
QByteArray Int32(std::int32_t value)
{
    Archive ar;
    ar.WriteInt32(value);
    return ar.Data();
}

// A side as a back block's payload holds it: the count, the records, the side's own area.
QByteArray SideBytes(const QList<QByteArray>& records, const QByteArray& area = {})
{
    // A side has no version or zoom of its own; those stand once, in the file's header. The area
    // is appended untouched, so the caller writes its "MEVX" magic too, or a wrong one to test the
    // refusal.
    return Int32(std::int32_t(records.size())) + records.join() + area;
}

// The payload of the element settings block: its entries of index, flags and date style.
QByteArray SettingsPayload(std::initializer_list<std::array<std::int32_t, 3>> entries,
                           std::optional<std::int32_t> count = std::nullopt)
{
    // Four bytes of count, then twelve for an entry, so entry n starts at 4 + 12n in the payload.
    // Passing a count overrides the true one, for payloads that announce more entries than they
    // hold, or a negative number.
    Archive ar;
    ar.WriteInt32(count.value_or(std::int32_t(entries.size())));
    for (const auto& entry : entries)
        for (const std::int32_t value : entry)
            ar.WriteInt32(value);
    return ar.Data();
}

// Width and height differ, so a size read back the wrong way round would not equal 8 by 5. The
// length of these bytes also enters the offset expected for a second guide block.
const QByteArray kGuidePng = SolidPictureBytes({8, 5}, Qt::red);

// The opacity takes the first four payload bytes and the picture the rest. The picture has no
// length of its own; the block's length bounds it. The opacity is not checked here, so 101 can be
// written for the reader to refuse.
QByteArray GuideBlock(std::int32_t opacity, const QByteArray& picture = kGuidePng)
{
    return Block("GUID", Int32(opacity) + picture);
}

// The sides with the face, zoom and serial counter a document keeps for them.
struct Design {
    // Handed to the reader, which needs a factory to make elements from the type codes in the
    // records.
    BasicControlFactory factory;
    DesignSide front;
    // Another name for the front's elements. It must be declared after front, since members are
    // initialised in order of declaration. Being a reference, it also makes the struct
    // unassignable, so tests make a new Design rather than assign one.
    CControlTracker& list = front.elements;
    // Empty means a card without a back, which is not the same as a back without elements: the
    // second is written as a block, the first is not.
    std::optional<DesignSide> back;
    CardFace face;
    std::int32_t zoom = 1;
    std::int32_t nextSerial = 100;

    // The sides, the face and the zoom become the file's, unless it could not be read.
    Result<DesignFileHeader> Read(const QByteArray& bytes)
    {
        // The whole file is read into separate contents first, and the members are touched only
        // after success. The early return below therefore leaves the design as it was, which
        // brokenFilesRaiseAnErrorAndKeepTheDesign checks.
        Result<DesignFileContents> read = ReadDesignFile(bytes, factory, nextSerial);
        if (!read.Ok())
            return read.Error();
        zoom = read->header.zoom;
        // Moves one side's elements and guide into place. The guide is assigned even when the file
        // has none, so that a guide from an earlier read does not survive.
        const auto adopt = [](SideContents& contents, DesignSide& side) {
            side.elements.Replace(std::move(contents.elements));
            side.guide = std::move(contents.guide);
        };
        // Without a face block in the file this is the card again, so a label read earlier leaves
        // no trace.
        face = read->face;
        adopt((*read).front, front);
        // Needed for a file without a back: the emplace below runs only when there is one, and a
        // back from an earlier read would otherwise stay beside the new front.
        back.reset();
        if ((*read).back)
            adopt(*(*read).back, back.emplace());
        // The header also carries leftOut, the parts that could not be read though the design
        // could. A caller that looks at Ok() alone does not learn of them.
        return read->header;
    }
    // A null pointer tells the writer that there is no back. The version is not passed: the writer
    // sets 12 itself, whatever version was read.
    QByteArray Write() const { return DesignFileBytes(front, back ? &*back : nullptr, zoom, face); }
};

// A face block's payload: width and height in micrometres.
QByteArray FacePayload(std::int32_t width, std::int32_t height)
{
    // Eight bytes, width first. Nothing is checked, so sizes outside the limits can be built: 63.5
    // × 9.999 mm is 63500 and 9999.
    Archive ar;
    ar.WriteInt32(width);
    ar.WriteInt32(height);
    return ar.Data();
}
}  // namespace

// Qt Test fills a table from a slot ending in _data and then runs the slot of the same name once
// for each row. QCOMPARE and QVERIFY only return from the function they stand in, so a check moved
// into a helper or lambda would not stop the test that calls it.
class TestDesignFile : public QObject {
    Q_OBJECT

private slots:
    // Pins the smallest file there is: header only, with no area behind it. A design needs no
    // trailing magic unless it has a block to store.
    void emptyDesignIsTwelveBytes()
    {
        Design design;
        QCOMPARE(design.Write().toHex(), QByteArray("0c000000"
                                                    "01000000"
                                                    "00000000"));
        // Reading its own output back shows that a count of zero and a file ending right at byte
        // 12 are both accepted.
        QVERIFY(design.Read(design.Write()).Ok());
        QVERIFY(design.list.Elements().empty());
        QCOMPARE(design.zoom, 1);
    }

    // Builds the element directly, not through the factory, and compares its record with the
    // spelled-out constant. The helpers above cut that constant up by fixed offsets, so a change
    // of the default record shows here first.
    void plainTextRecordByteByByte()
    {
        // Guards the literal 195 that many offsets below are written with.
        QCOMPARE(kPlainTextRecord.size(), 195);
        Design design;
        auto text = std::make_unique<TextControl>();
        // The type has to be set by hand on an element made this way; the record opens with it as
        // its type code, and the reader picks the class by that code.
        text->_nType = enmText;
        design.list.Add(std::move(text));
        const QByteArray bytes = design.Write();
        QCOMPARE(bytes.mid(12).toHex(), kPlainTextRecord.toHex());

        // Read back, every stored field is equal.
        Design copy;
        QVERIFY(copy.Read(bytes).Ok());
        QCOMPARE(copy.list.Elements().size(), size_t(1));
        // The class name shows that the reader turned type code 1 back into a text element and not
        // just into something with the same fields.
        const CControlRect& read = *copy.list.Elements()[0];
        QCOMPARE(read.ClassName(), "TextControl");
        QCOMPARE(read._nType, int(enmText));
        QVERIFY(read._Properties.lf == ControlProperties::DefaultLogFont());
        // Writing the copy again compares the stored fields in one go, including those not checked
        // singly above.
        QCOMPARE(copy.Write(), bytes);
    }

    // The order in the file is by field name and not the order of the LogFont members, so the
    // fourteen values set below come out shuffled. Adding or renaming a member must not move the
    // others.
    void fontFieldsAreStoredAlphabetically()
    {
        // Distinct values in every font field show where each one lands.
        Design design;
        auto text = std::make_unique<TextControl>();
        text->_nType = enmText;
        LogFont& lf = text->_Properties.lf;
        // Filled in member order: height, width, escapement, orientation, weight, italic,
        // underline, strike-out, character set, output and clip precision, quality, pitch, name.
        // The numbers differ so that two fields changing places alter the bytes.
        lf = {-21, 7, 900, 450, 700, 1, 2, 3, 4, 5, 6, 7, 8, QStringLiteral("Z")};
        design.list.Add(std::move(text));
        // Skips the header (12), the type code (4), the text "None" (4 of prefix and 8 of UTF-16)
        // and two colours (8), landing at byte 36. With a one-letter face name the font takes 34
        // bytes: 28 of numbers and 6 for the name.
        const QByteArray font = design.Write().mid(12 + 4 + 12 + 8, 34);
        QCOMPARE(font.toHex(), QByteArray("04"            // lfCharSet
                                          "06"            // lfClipPrecision
                                          "84030000"      // lfEscapement 900
                                          "fffeff015a00"  // lfFaceName "Z"
                                          "ebffffff"      // lfHeight -21
                                          "01"            // lfItalic
                                          "c2010000"      // lfOrientation 450
                                          "05"            // lfOutPrecision
                                          "08"            // lfPitchAndFamily
                                          "07"            // lfQuality
                                          "03"            // lfStrikeOut
                                          "02"            // lfUnderline
                                          "bc020000"      // lfWeight 700
                                          "07000000"));   // lfWidth
    }

    // A round trip alone would pass if Store and Load had the same two fields swapped; the
    // spelled-out bytes would not. Both halves are needed: the hex fixes the layout, the load
    // below shows that the reader follows it.
    void everyFieldHasItsOwnPlaceInTheBlock()
    {
        const ControlProperties distinct = DistinctProperties();
        // Store is called on the properties alone, so there is no type code in front and no
        // rectangle behind, as there would be in a full record.
        Archive written;
        distinct.Store(written);
        // Numbers are stored low byte first and negative ones as two's complement: 900 is 0x384,
        // written 84030000, and -21 is ebffffff. Strings are a prefix fffeff, a count of
        // characters and two bytes for each character.
        QCOMPARE(written.Data().toHex(),
                 QByteArray("fffeff0254007800"                  // Text "Tx"
                            "03020100"                          // TextColor
                            "06050400"                          // BackColor
                            "04"                                // lfCharSet
                            "06"                                // lfClipPrecision
                            "84030000"                          // lfEscapement 900
                            "fffeff044600610063006500"          // lfFaceName "Face"
                            "ebffffff"                          // lfHeight -21
                            "01"                                // lfItalic
                            "c2010000"                          // lfOrientation 450
                            "05"                                // lfOutPrecision
                            "38"                                // lfPitchAndFamily
                            "09"                                // lfQuality
                            "03"                                // lfStrikeOut
                            "02"                                // lfUnderline
                            "bc020000"                          // lfWeight 700
                            "16000000"                          // lfWidth 22
                            "25000000"                          // TextFormat
                            "05000000"                          // BorderType
                            "09080700"                          // LineColor
                            "0c0b0a00"                          // FillColor
                            "0b000000"                          // LineSize 11
                            "fffeff0570002e0070006e006700"      // ImagePath "p.png"
                            "0c000000"                          // bOriginalSize 12
                            "0d0000000e0000000f00000010000000"  // rcCode
                            "fffeff015100"                      // QueryName "Q"
                            "01000011020000220300003304000044"  // the four text-art colours
                            "11000000120000001300000014000000"  // thicknesses 17, 18, effect, shadow
                            "05000055"                          // ArtShadowColor
                            "e9ffffff1800000019000000"          // offsets -23, 24, spare 25
                            "0100010001"                        // flags: shadow .. background
                            "1a000000"                          // iImageSizeInBytes 26
                            "1b000000"                          // iTransparency 27
                            "1c000000"));                       // bMonochrome 28
        ControlProperties read;
        Archive reader(written.Data());
        read.Load(reader);
        QVERIFY(read == distinct);
    }

    // A name of 40 characters comes back one shorter than kFaceNameCapacity and no error is
    // raised. The whole stored string still has to be consumed, or the numbers behind it would be
    // read from the middle of the name.
    void longFaceNamesAreCutOnReading()
    {
        ControlProperties stored;
        stored.lf.lfFaceName = QString(40, QLatin1Char('F'));
        Archive written;
        stored.Store(written);
        ControlProperties read;
        Archive reader(written.Data());
        read.Load(reader);
        QCOMPARE(read.lf.lfFaceName, QString(LogFont::kFaceNameCapacity - 1, QLatin1Char('F')));
        QCOMPARE(read.lf.lfHeight, stored.lf.lfHeight);  // the fields after it are read in their places
    }

    void readerAcceptsFilesFromElsewhere()
    {
        // Version 13, zoom 2, unknown type codes 0 and 17 between two text records.
        QByteArray bytes = Header(13, 2, 4) + TextRecord({10, 20, 80, 36});
        // An unknown type code stands alone: four bytes and no body. The reader can only go on at
        // the very next code, which is why the second text record is found directly behind 17.
        Archive codes;
        codes.WriteInt32(0);
        codes.WriteInt32(17);
        bytes += codes.Data() + TextRecord({1, 2, 3, 4});

        Design design;
        QVERIFY(design.Read(bytes).Ok());
        // The header's count of 4 includes the two unknown codes, so it counts records and not
        // elements; two elements come out.
        QCOMPARE(design.list.Elements().size(), size_t(2));
        QCOMPARE(design.zoom, 2);
        const CControlRect& first = *design.list.Elements()[0];
        QCOMPARE(first.m_rect, (Rect{10, 20, 80, 36}));  // stored rectangles are not rescaled
        // The element's own zoom is 1 although the file says 2. The file's zoom is handed on in
        // the header, and applying it to the elements is left to the caller.
        QCOMPARE(first._nZoom, 1);
        // Selection is no part of a record, so an element starts unselected, and the list must
        // agree with the element's own flag.
        QCOMPARE(first._bSelected, 0);
        QCOMPARE(design.list.Elements()[1]->m_rect, (Rect{1, 2, 3, 4}));
        QVERIFY(design.list.Selection().empty());
    }

    // Goes through three files: a picture element without bytes, the same one with bytes set, and
    // that file read again. The bytes need not be a picture that can be decoded; they are carried
    // along as they are.
    void pictureRecordKeepsItsBytes()
    {
        Design design;
        auto picture = std::make_unique<ImageControl>();
        picture->_nType = enumImage;
        picture->m_rect = {5, 6, 53, 54};
        design.list.Add(std::move(picture));
        const QByteArray empty = design.Write();

        Design read;
        QVERIFY(read.Read(empty).Ok());
        // At() gives only a const pointer, so the element is taken out of the list, which hands
        // over its ownership, changed, and added back below.
        std::unique_ptr<CControlRect> taken = read.list.Remove(read.list.At(0));
        auto* image = dynamic_cast<ImageControl*>(taken.get());
        QVERIFY(image);
        QVERIFY(image->PictureBytes().isEmpty());
        // Without bytes there is no picture to measure, and the size is invalid rather than zero
        // by zero.
        QVERIFY(!image->PictureSize().isValid());
        QCOMPARE(image->m_rect, (Rect{5, 6, 53, 54}));

        image->SetPictureBytes(QByteArray("not a picture, kept as it is"));
        read.list.Add(std::move(taken));
        const QByteArray withBytes = read.Write();
        // The text set above is 28 characters long. The record grows by just that, since its size
        // field is there, as zero, even when there is no picture.
        QCOMPARE(withBytes.size(), empty.size() + 28);
        Design again;
        QVERIFY(again.Read(withBytes).Ok());
        QCOMPARE(again.Write(), withBytes);
    }

    // What the header and the bytes after the last record may hold. The version is anything; a
    // zoom other than 1 or 2, a negative count and bytes after the records that are not the
    // program's own area are no design file.
    void headersAndTrailers_data()
    {
        // Positions for the rows: a header and one record make 207 bytes, so end is 207, the magic
        // takes 207 to 210, and the first block has its tag at end + 4 and its length at end + 8.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("damageAt");  // -1: a design
        QTest::addColumn<int>("elements");
        const QByteArray one = Header(12, 1, 1) + TextRecord({1, 2, 3, 4});
        const qint64 end = one.size();
        // The magic with nothing behind it. This alone is a valid, empty area, as one of the rows
        // shows, and the block rows append to it.
        const QByteArray area = one + "MEVX";
        QTest::newRow("this program's") << one << qint64(-1) << 1;
        QTest::newRow("version 13") << Header(13, 1, 0) << qint64(-1) << 0;
        QTest::newRow("version -1") << Header(-1, 1, 1) + TextRecord({}) << qint64(-1) << 1;
        QTest::newRow("zoom 2") << Header(12, 2, 1) + TextRecord({}) << qint64(-1) << 1;
        // An unsupported zoom is told at byte 4, where the zoom stands, and needs no record behind
        // it to be noticed.
        QTest::newRow("zoom 0") << Header(12, 0, 0) << qint64(4) << 0;
        QTest::newRow("zoom 3") << Header(12, 3, 1) + TextRecord({}) << qint64(4) << 0;
        // Here the count is negative too, but the zoom is the value told: the header is checked
        // from front to back and the first fault ends the reading.
        QTest::newRow("zoom from random bytes") << Header(69329950, -1142634917, -1288145203) << qint64(4) << 0;
        QTest::newRow("count -1") << Header(12, 1, -1) << qint64(8) << 0;
        QTest::newRow("count INT_MIN") << Header(12, 1, INT32_MIN) + TextRecord({}) << qint64(8) << 0;
        QTest::newRow("a byte after the last record") << one + QByteArray(1, '\0') << end << 0;
        // The count says one, so the second record is taken for an area. It does not begin with
        // the magic, and the fault lies where the area should start and not inside the record.
        QTest::newRow("a record more than the count") << one + TextRecord({}) << end << 0;
        QTest::newRow("an empty area") << area << qint64(-1) << 1;
        QTest::newRow("an empty design with an empty area") << Header(12, 1, 0) + "MEVX" << qint64(-1) << 0;
        // A tag this program does not know is passed over by its length, without an error. This is
        // what lets files with later kinds of block still open.
        QTest::newRow("a block of a newer program") << area + Block("ZZ 9", "newer") << qint64(-1) << 1;
        QTest::newRow("an empty block and another")
            << area + Block("ZZ 1", {}) + Block("ZZ 2", "xy") << qint64(-1) << 1;
        QTest::newRow("the magic cut short") << one + "MEV" << end << 0;
        QTest::newRow("other magic") << one + "MEVY" + Block("ZZZZ", {}) << end << 0;
        // Four bytes of tag and one of the length. A head that is not complete is told at its
        // start, the tag, while a complete head with an impossible length is told at the length.
        QTest::newRow("a block's head cut short") << area + QByteArray("ZZZZ\x01", 5) << end + 4 << 0;
        // The length claims 10 bytes and 3 follow. The fault is placed at the length, end + 8 =
        // 215, not at the end of the file.
        QTest::newRow("a block past the end") << area + Block("ZZZZ", 10, "abc") << end + 8 << 0;
        QTest::newRow("a negative length") << area + Block("ZZZZ", -1, {}) << end + 8 << 0;
        QTest::newRow("a tag that is no text") << area + Block("\x01ZZZ", {}) << end + 4 << 0;
        // The block takes 4 + 4 + 3 = 11 bytes, so the stray byte is at 207 + 4 + 11 = 222. One
        // byte is too little for another head, and the area has to end exactly with a block.
        QTest::newRow("bytes after the last block") << area + Block("ZZZZ", "abc") + "x" << end + 4 + 11 << 0;
    }
    void headersAndTrailers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, damageAt);
        QFETCH(int, elements);
        BasicControlFactory factory;
        std::int32_t serial = 100;
        const Result<DesignFileContents> read = ReadDesignFile(bytes, factory, serial);
        if (damageAt < 0) {
            // The message is built only when there is an error, because QVERIFY2 may evaluate it
            // even if the check passes, and a good result has no error to describe.
            QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
            QCOMPARE(read->front.elements.size(), size_t(elements));
            // Ends the rows that are designs here; what follows asks for the error, which they do
            // not have.
            return;
        }
        QVERIFY2(!read.Ok(), "no design file was read as one");
        // Content tells a file that was read and found wrong from one that could not be opened.
        QCOMPARE(read.Error().stage, IoError::Stage::Content);
        QCOMPARE(read.Error().Describe(), QStringLiteral("not a design file at byte %1").arg(damageAt));
    }

    // A design's face is a FACE block of two int32 micrometres after the records; the card has no
    // block. Whatever else a face block holds is no design, told at its byte. The face is the whole
    // design's: its block lies in the file's area beside the back, ahead of it, and a two-sided
    // label keeps its bytes; a face block in the back's area is no block of the back's, and a
    // damaged face is no design, whatever the back holds.
    void faceBlocks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("micrometres");   // empty: the card
        QTest::addColumn<QString>("error");       // empty: a design of that face
        QTest::addColumn<QByteArray>("written");  // empty: the records, then the area with the face alone
        const QByteArray one = Header(12, 1, 1) + TextRecord({1, 2, 3, 4}) + "MEVX";
        // With the magic included this is 12 + 195 + 4 = 211. In the first block the length is at
        // head + 4 and the payload at head + 8, and the offsets in the rows follow from that.
        const qint64 head = one.size();  // the first block's tag
        const auto face = [&](std::int32_t width, std::int32_t height) {
            return one + Block("FACE", FacePayload(width, height));
        };
        const auto at = [](const char* error, qint64 offset) {
            return QStringLiteral("%1 at byte %2").arg(error).arg(offset);
        };
        QTest::newRow("a label") << face(99100, 38100) << QSize(99100, 38100) << QString() << QByteArray();
        QTest::newRow("the smallest, upright")
            << face(10000, 20000) << QSize(10000, 20000) << QString() << QByteArray();
        QTest::newRow("the largest") << face(300000, 300000) << QSize(300000, 300000) << QString() << QByteArray();
        // Unknown blocks before and behind the face do not disturb it. They are not kept: the
        // bytes expected on writing are the record and the face alone.
        QTest::newRow("among a newer program's blocks")
            << one + Block("ZZ 1", "x") + Block("FACE", FacePayload(62000, 29000)) + Block("ZZ 2", {})
            << QSize(62000, 29000) << QString() << QByteArray();
        // A face of the right length but outside the limits is told at the payload, head + 8 =
        // 219, and not at the tag or the length. Here 9999 micrometres is one short of the
        // smallest side.
        QTest::newRow("a side too short")
            << face(63500, 9999) << QSize()
            << at("a face of 63.5 × 9.999 mm, outside 20 × 10 mm to 300 × 300 mm", head + 8) << QByteArray();
        // Both sides are above 10 mm, yet the face is refused: the longer side must reach 20 mm.
        // The limit holds either way up, so 10 × 20 passes in the row above and 15 × 15 does not.
        QTest::newRow("a square too small")
            << face(15000, 15000) << QSize() << at("a face of 15 × 15 mm, outside 20 × 10 mm to 300 × 300 mm", head + 8)
            << QByteArray();
        QTest::newRow("a side too long") << face(300001, 100000) << QSize()
                                         << at("a face of 300.001 × 100 mm, outside 20 × 10 mm to 300 × 300 mm",
                                               head + 8)
                                         << QByteArray();
        QTest::newRow("a negative width")
            << face(-63500, 38100) << QSize()
            << at("a face of -63.5 × 38.1 mm, outside 20 × 10 mm to 300 × 300 mm", head + 8) << QByteArray();
        // The block itself is sound, its length of 6 being true, but a face is 8 bytes. A wrong
        // size is told at the length field, head + 4.
        QTest::newRow("cut short") << one + Block("FACE", FacePayload(63500, 38100).left(6)) << QSize()
                                   << at("a face block of 6 bytes, not 8", head + 4) << QByteArray();
        QTest::newRow("a byte too many") << one + Block("FACE", FacePayload(63500, 38100) + '\0') << QSize()
                                         << at("a face block of 9 bytes, not 8", head + 4) << QByteArray();
        QTest::newRow("empty") << one + Block("FACE", {}) << QSize() << at("a face block of 0 bytes, not 8", head + 4)
                               << QByteArray();
        // The first face block takes 4 + 4 + 8 = 16 bytes, so the second begins at head + 16 =
        // 227. It is refused even though it names the same face, and told at its tag.
        QTest::newRow("two faces") << face(63500, 38100) + Block("FACE", FacePayload(63500, 38100)) << QSize()
                                   << at("a second face block", head + 16) << QByteArray();

        const QByteArray label = Block("FACE", FacePayload(63500, 38100));
        const QByteArray back = Block("BACK", SideBytes({TextRecord({5, 6, 70, 22})}, "MEVX" + GuideBlock(35)));
        // The order the writer uses: guide, face, back. A row in this order must come back byte
        // for byte.
        const QByteArray twoSided = one + GuideBlock(60) + label + back;
        QTest::newRow("a two-sided label") << twoSided << QSize(63500, 38100) << QString() << twoSided;
        // The blocks may be read in another order, but writing puts them into the writer's own, so
        // the expected bytes are those of the row above.
        QTest::newRow("its face after its back")
            << one + GuideBlock(60) + back + label << QSize(63500, 38100) << QString() << twoSided;
        const QByteArray plainBack = Block("BACK", SideBytes({TextRecord({5, 6, 70, 22})}));
        // The face is ignored here like any unknown block: the design is a card, nothing counts as
        // left out, and writing drops the block from the back's area.
        QTest::newRow("a face in the back's area")
            << one + Block("BACK", SideBytes({TextRecord({5, 6, 70, 22})}, "MEVX" + label)) << QSize() << QString()
            << one + plainBack;
        // The back takes 8 + 4 + 195 = 207 bytes, so the face block's length is at 211 + 207 + 4 =
        // 422. A damaged back would only be left out; a damaged face refuses the file even with a
        // good back beside it.
        QTest::newRow("a damaged face beside a back")
            << one + plainBack + Block("FACE", FacePayload(63500, 38100).left(6)) << QSize()
            << at("a face block of 6 bytes, not 8", head + plainBack.size() + 4) << QByteArray();
        // The first face and the back take 16 and 207 bytes, which puts the second face's tag at
        // 211 + 16 + 207 = 434. That a back lies between the two makes no difference.
        QTest::newRow("a second face after the back")
            << one + label + plainBack + label << QSize()
            << at("a second face block", head + label.size() + plainBack.size()) << QByteArray();
    }
    void faceBlocks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, micrometres);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        Design design;
        const Result<DesignFileHeader> read = design.Read(bytes);
        if (!error.isEmpty()) {
            QVERIFY2(!read.Ok(), "a damaged face was read");
            QCOMPARE(read.Error().Describe(), error);
            // A refused file must not leave half a face behind: the design still has the card it
            // was made with.
            QVERIFY(design.face.IsCard());
            return;
        }
        QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
        QVERIFY(read->leftOut.empty());
        // A default QSize is -1 by -1 and counts as empty, so an empty column stands for the card.
        QCOMPARE(design.face.IsCard(), micrometres.isEmpty());
        if (!design.face.IsCard())
            QCOMPARE(QSize(design.face.WidthUm(), design.face.HeightUm()), micrometres);
        QCOMPARE(design.list.Count(), 1);
        // Rows that leave this column empty expect the record and the face block alone. QFETCH
        // makes an ordinary local variable, so it can be filled in here.
        if (written.isEmpty())
            written = Header(12, 1, 1) + TextRecord({1, 2, 3, 4}) + "MEVX" +
                      Block("FACE", FacePayload(micrometres.width(), micrometres.height()));
        QCOMPARE(design.Write().toHex(), written.toHex());
    }

    // Tests the writer of the area on its own, without a design. An empty list writes nothing at
    // all, not even the magic; this keeps a plain card's file free of an area.
    void blocksAreWrittenAsTheAreaHoldsThem()
    {
        Archive none;
        WriteDesignBlocks(none, {});
        QVERIFY(none.Data().isEmpty());  // a design that needs no block has no area

        Archive written;
        WriteDesignBlocks(written, {{Tag("FACE"), QByteArray("\x01\x02", 2)}, {Tag("BACK"), {}}});
        // Blocks come out in the order they are given. An empty payload still has its tag and a
        // length of zero.
        QCOMPARE(written.Data().toHex(), QByteArray("4d455658"     // MEVX
                                                    "46414345"     // FACE
                                                    "02000000"     // length 2
                                                    "0102"         // payload
                                                    "4241434b"     // BACK
                                                    "00000000"));  // length 0
    }

    void blocksAreReadBackAndUnknownOnesSkipped()
    {
        // The list mixes what a reader must sort out: a tag twice, an unknown tag between known
        // ones, and a block without payload.
        const std::vector<DesignBlock> blocks{
            {Tag("FACE"), "first"}, {Tag("ZZ 9"), "a newer one's"}, {Tag("BACK"), {}}, {Tag("FACE"), "second"}};
        Archive written;
        written.WriteInt32(7);  // the area starts wherever the records end
        WriteDesignBlocks(written, blocks);
        Archive reader(written.Data());
        // Moves the reader to the start of the area. ReadDesignBlocks begins where the archive
        // stands and not at its first byte.
        QCOMPARE(reader.ReadInt32(), 7);
        const BlockTag known[] = {Tag("FACE"), Tag("BACK")};
        const std::vector<DesignBlock> read = ReadDesignBlocks(reader, known);
        // Four blocks were written and three come back: only the tag missing from known is
        // dropped. Order is kept, and so are both FACE blocks; refusing a second one is the
        // business of the code that interprets them.
        QCOMPARE(read.size(), size_t(3));
        QVERIFY(read[0] == blocks[0]);
        QVERIFY(read[1] == blocks[2]);
        QVERIFY(read[2] == blocks[3]);
        // The unknown block has to be consumed as well, so the reader ends exactly at the end of
        // the data.
        QCOMPARE(reader.BytesLeft(), qint64(0));

        // A design with blocks of a newer program is the design without them, to this version.
        Design plain;
        QVERIFY(plain.Read(Header(12, 1, 1) + TextRecord({5, 6, 70, 22})).Ok());
        Archive area;
        WriteDesignBlocks(area, {{Tag("ZZ 9"), "a newer one's"}, {Tag("ZZ 8"), {}}});
        Design extended;
        // The area can be appended directly because the plain design wrote none of its own; two
        // magics in a row would not be a valid area.
        QVERIFY(extended.Read(plain.Write() + area.Data()).Ok());
        QCOMPARE(extended.Write(), plain.Write());
    }

    // Shrink to fit and the date style ride in the ELEM block, for the elements that have them
    // and by their record, as a reader of old skips them; read back, they are the elements'.
    void elementSettingsRideInTheirBlock()
    {
        Design design;
        QVERIFY(design.Read(Header(12, 1, 3) + TextRecord({}) + TextRecord({}) + TextRecord({})).Ok());
        const QByteArray plain = design.Write();
        // At() returns a const pointer, but the elements themselves are not const, so casting it
        // away to set them up is allowed. The return type is spelled out because plain auto would
        // return a copy and the assignments below would be lost.
        auto setting = [&design](int index) -> ControlProperties::TextSettings& {
            return const_cast<CControlRect*>(design.list.At(index))->_Properties.textSettings;
        };
        // Element 0 keeps its defaults and gets no entry, so the block names its elements by index
        // instead of listing them in a row.
        setting(1).shrinkToFit = true;
        setting(2) = {true, DateStyle::RomanMonth};
        const QByteArray written = design.Write();
        // The records stay exactly as they were without settings; everything new is behind them,
        // which is what lets an older reader take the same elements from them.
        QCOMPARE(written.left(plain.size()), plain);
        // Twelve bytes for an entry: index, flags, date style. With the count that makes 4 + 2 ×
        // 12 = 28 for the two elements that have settings.
        QCOMPARE(written.mid(plain.size()).toHex(), QByteArray("4d455658"     // MEVX
                                                               "454c454d"     // ELEM
                                                               "1c000000"     // 28 bytes
                                                               "02000000"     // two entries
                                                               "01000000"     // element 1
                                                               "01000000"     // shrinks to fit
                                                               "00000000"     // dates as logged
                                                               "02000000"     // element 2
                                                               "01000000"     // shrinks to fit
                                                               "05000000"));  // Roman month

        Design read;
        QVERIFY(read.Read(written).Ok());
        QCOMPARE(read.list.At(0)->_Properties.textSettings, ControlProperties::TextSettings{});
        QCOMPARE(read.list.At(1)->_Properties.textSettings,
                 (ControlProperties::TextSettings{true, DateStyle::AsLogged}));
        QCOMPARE(read.list.At(2)->_Properties.textSettings,
                 (ControlProperties::TextSettings{true, DateStyle::RomanMonth}));
        QCOMPARE(read.Write(), written);

        // The settings name records: one of a kind this program does not know takes its index
        // with it.
        const QByteArray unknown = QByteArray::fromHex("63000000");  // type code 99 alone
        // Record 1 is the unknown one. Its entry is accepted and goes nowhere, and the entry for
        // record 2 must reach the second element in the list, not fall off its end.
        Design skipping;
        QVERIFY(skipping
                    .Read(Header(12, 1, 3) + TextRecord({}) + unknown + TextRecord({}) + "MEVX" +
                          Block("ELEM", SettingsPayload({{1, 1, 0}, {2, 0, 2}})))
                    .Ok());
        QCOMPARE(skipping.list.Count(), 2);
        QCOMPARE(skipping.list.At(0)->_Properties.textSettings, ControlProperties::TextSettings{});
        // Counting elements instead of records would have put shrink to fit here and refused index
        // 2 as missing.
        QCOMPARE(skipping.list.At(1)->_Properties.textSettings,
                 (ControlProperties::TextSettings{false, DateStyle::Iso}));

        // Each side keeps the settings of its own elements in its own area, by its own records:
        // the back's in the back's payload, after the front's in the file's.
        const QByteArray twoSided =
            Header(12, 1, 1) + TextRecord({}) + "MEVX" + Block("ELEM", SettingsPayload({{0, 1, 0}})) +
            Block("BACK",
                  SideBytes({TextRecord({}), TextRecord({})}, "MEVX" + Block("ELEM", SettingsPayload({{1, 0, 6}}))));
        Design sides;
        QVERIFY(sides.Read(twoSided).Ok());
        QCOMPARE(sides.list.At(0)->_Properties.textSettings,
                 (ControlProperties::TextSettings{true, DateStyle::AsLogged}));
        // Has to come before the back is dereferenced; a missing back then fails the test instead
        // of being undefined behaviour.
        QVERIFY(sides.back);
        // The front's entry for index 0 must not reach the back's element 0: an index counts only
        // within its own side.
        QCOMPARE(sides.back->elements.At(0)->_Properties.textSettings, ControlProperties::TextSettings{});
        QCOMPARE(sides.back->elements.At(1)->_Properties.textSettings,
                 (ControlProperties::TextSettings{false, DateStyle::Spoken}));
        // Also fixes the place of the block: a side's settings are written ahead of the back, as
        // in the bytes given.
        QCOMPARE(sides.Write().toHex(), twoSided.toHex());
    }

    void damagedElementSettingsAreSaidWhere_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // The row gives the place within the payload: 0 is the count, 4 the first entry's index, 8
        // its flags, 12 its date style, and 16 the next entry or the end.
        QTest::addColumn<qint64>("at");  // in the payload
        QTest::addColumn<QString>("reason");
        QTest::newRow("no count") << QByteArray("\x01", 1) << qint64(0) << "no entry count";
        QTest::newRow("a negative count") << SettingsPayload({}, -1) << qint64(0) << "-1 entries";
        // Two entries would need 24 bytes and 12 are there. This is told at the count, before an
        // entry is read.
        QTest::newRow("more entries than bytes") << SettingsPayload({{0, 1, 0}}, 2) << qint64(0) << "2 entries";
        // The test makes two elements, 0 and 1, so 2 is the first index that names none.
        QTest::newRow("no such element") << SettingsPayload({{2, 1, 0}}) << qint64(4) << "no element 2";
        QTest::newRow("a negative element") << SettingsPayload({{-1, 1, 0}}) << qint64(4) << "no element -1";
        // Both entries name element 1, and the second, at 4 + 12 = 16, is refused with the same
        // words as a missing element. An element may have one entry only.
        QTest::newRow("an element twice") << SettingsPayload({{1, 1, 0}, {1, 0, 2}}) << qint64(16) << "no element 1";
        // Bit 1 is shrink to fit; the other bit in 3 is not known. Unknown flags are refused and
        // not ignored, and the message shows the whole value.
        QTest::newRow("a flag of no meaning") << SettingsPayload({{0, 3, 0}}) << qint64(8) << "unknown flags 0x3";
        // 7 follows directly on 6, which is read as Spoken in the test above.
        QTest::newRow("a date style of none") << SettingsPayload({{0, 1, 7}}) << qint64(12) << "no such date style";
        QTest::newRow("bytes after the entries") << SettingsPayload({{0, 1, 0}}) + "x" << qint64(16) << "bytes after";
    }
    void damagedElementSettingsAreSaidWhere()
    {
        QFETCH(QByteArray, payload);
        QFETCH(qint64, at);
        QFETCH(QString, reason);
        const QByteArray records = Header(12, 1, 2) + TextRecord({}) + TextRecord({});
        Design design;
        // Damaged settings on the front refuse the whole file. On the back they cost only the
        // back, as damagedBacksAndGuidesAreLeftOut shows.
        const Result<DesignFileHeader> read = design.Read(records + "MEVX" + Block("ELEM", payload));
        QVERIFY2(!read.Ok(), "damaged settings were read");
        // Compares the beginning only, since a message may go on: "no element 1" continues with
        // "for settings".
        QVERIFY2(read.Error().reason.startsWith(QStringLiteral("damaged element settings: ") + reason),
                 qPrintable(read.Error().reason));
        // From the payload to the file: the records, 4 bytes of magic and 8 of block head. With
        // two records, 12 + 2 × 195 = 402, so a fault at 0 in the payload is told at byte 414.
        QCOMPARE(read.Error().offset, std::optional<qint64>(records.size() + 12 + at));
    }

    // A back is a BACK block of the front's area holding a side as the front is held; a guide
    // picture a GUID block of its side's area, ahead of the design's blocks. Read back, each
    // side is what was written, and written again it is the same bytes.
    void twoSidedDesignsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Zero and -1 must be kept apart here and in the guide columns: a back without elements
        // and a guide at opacity 0 are both stored, and reading must not turn them into nothing.
        QTest::addColumn<int>("backElements");  // -1: no back
        QTest::addColumn<int>("frontGuide");    // its opacity; -1: none
        QTest::addColumn<int>("backGuide");
        const QByteArray front = Header(12, 1, 1) + TextRecord({1, 2, 3, 4});
        const QByteArray backText = TextRecord({5, 6, 70, 22});
        QTest::newRow("an empty back") << front + "MEVX" + Block("BACK", SideBytes({})) << 0 << -1 << -1;
        QTest::newRow("a back of two records")
            << front + "MEVX" + Block("BACK", SideBytes({backText, TextRecord({8, 9, 10, 11})})) << 2 << -1 << -1;
        QTest::newRow("a guide on the back")
            << front + "MEVX" + Block("BACK", SideBytes({backText}, "MEVX" + GuideBlock(35))) << 1 << -1 << 35;
        // 100 and 0 are the two ends of the accepted range. The back's guide lies in the back's
        // own area, inside the BACK payload, so the two cannot be confused.
        QTest::newRow("guides on both sides")
            << front + "MEVX" + GuideBlock(100) + Block("BACK", SideBytes({}, "MEVX" + GuideBlock(0))) << 0 << 100 << 0;
        QTest::newRow("a guide on a card without a back") << front + "MEVX" + GuideBlock(50) << -1 << 50 << -1;
    }
    void twoSidedDesignsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, backElements);
        QFETCH(int, frontGuide);
        QFETCH(int, backGuide);
        Design design;
        const Result<DesignFileHeader> read = design.Read(bytes);
        QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
        QVERIFY(read->leftOut.empty());
        // The header counts the front's records; the back has its own count in its payload.
        QCOMPARE(read->count, 1);
        QCOMPARE(design.list.Count(), 1);
        QCOMPARE(design.back.has_value(), backElements >= 0);
        if (design.back) {
            QCOMPARE(design.back->elements.Count(), backElements);
            if (backElements > 0)
                QCOMPARE(design.back->elements.At(0)->m_rect, (Rect{5, 6, 70, 22}));
        }
        // The tests run left to right, so a null side and a side without a guide both give -1
        // before anything is dereferenced.
        const auto opacity = [](const DesignSide* side) { return side && side->guide ? side->guide->Opacity() : -1; };
        QCOMPARE(opacity(&design.front), frontGuide);
        QCOMPARE(opacity(design.back ? &*design.back : nullptr), backGuide);
        if (design.front.guide) {
            // The bytes are kept as they were stored and not encoded again, which the comparison
            // of the whole file below depends on. The size comes from reading the picture.
            QCOMPARE(design.front.guide->Picture().Bytes(), kGuidePng);
            QCOMPARE(design.front.guide->Picture().Size(), QSize(8, 5));
        }
        QCOMPARE(design.Write().toHex(), bytes.toHex());
    }

    // A back or a guide picture that cannot be read is left out, named with the byte where it
    // goes wrong, and the rest of the design is read: the front is never lost for them.
    void damagedBacksAndGuidesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("area");
        // Kind and side are passed as int, a type that QFETCH knows without a declaration in this
        // file.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("side");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("reason");
        // These two columns tell what must survive the damage, for instance a first back when only
        // the second is refused.
        QTest::addColumn<bool>("backRead");
        QTest::addColumn<bool>("frontGuide");
        // The front is 207 bytes, "MEVX" 4, a block's head 8: the first payload is at byte 219.
        const int back = int(UnreadPart::Kind::BackSide);
        const int guide = int(UnreadPart::Kind::GuidePicture);
        const int onFront = int(Side::Front);
        const int onBack = int(Side::Back);
        const QString cut = QStringLiteral("Unexpected end of file while reading a 32-bit integer");
        const QString noPicture = QStringLiteral("no picture this program can show");
        // With an empty payload the first payload byte, 219, is also the end of the file. The
        // offset names where the missing count should begin.
        QTest::newRow("a back without its count")
            << Block("BACK", {}) << back << onBack << qint64(219) << cut << false << false;
        QTest::newRow("a back's count past its end")
            << Block("BACK", Int32(1000)) << back << onBack << qint64(219)
            << QStringLiteral("Element count 1000 is more than the file can hold") << false << false;
        // The rectangle is the last 16 bytes of 195 and starts at 179. Cutting the record to 192
        // leaves 13 of them, and the fault is told at the start of the rectangle, 219 + 4 + 179 =
        // 402, not where the bytes run out.
        QTest::newRow("a back's record cut short")
            << Block("BACK", SideBytes({TextRecord({}).left(192)})) << back << onBack << qint64(219 + 4 + 179)
            << QStringLiteral("Unexpected end of file while reading a rectangle") << false << false;
        QTest::newRow("a back's area that is none")
            << Block("BACK", SideBytes({}, "MEVY")) << back << onBack << qint64(223)
            << QStringLiteral("not a design file") << false << false;
        // The first back has only its count, 219 to 222, so the second block's tag is at 223. The
        // first one is kept and the second is the part left out.
        QTest::newRow("a second back") << Block("BACK", SideBytes({})) + Block("BACK", SideBytes({})) << back << onBack
                                       << qint64(223) << QStringLiteral("A second back side") << true << false;
        QTest::newRow("a guide without its opacity")
            << Block("GUID", "ab") << guide << onFront << qint64(219) << cut << false << false;
        QTest::newRow("an opacity over 100")
            << GuideBlock(101) << guide << onFront << qint64(219)
            << QStringLiteral("Opacity 101 is not from 0 to 100 percent") << false << false;
        // The opacity is good, so the fault lies four bytes further on, where the picture begins.
        QTest::newRow("a guide that is no picture")
            << GuideBlock(50, "a letter") << guide << onFront << qint64(223) << noPicture << false << false;
        // Only a header is given, claiming 90 million pixels. The refusal must come from the
        // claimed size, before memory is taken for pixels that are not even there.
        QTest::newRow("a guide too large to show")
            << GuideBlock(50, PpmHeader(10000, 9000)) << guide << onFront << qint64(223)
            << QStringLiteral("picture too large (10000 x 9000 pixels, more than 64 megapixels)") << false << false;
        // As with backs, the first guide stays and the second is named at its tag, just behind the
        // first one's opacity and picture.
        QTest::newRow("a second guide") << GuideBlock(40) + GuideBlock(60) << guide << onFront
                                        << qint64(219 + 4 + kGuidePng.size())
                                        << QStringLiteral("A second guide picture") << false << true;
        // The offset adds up the nesting: back payload 219, its count 4, a record 195, magic 4,
        // block head 8, entry count 4, together 434. The back has one element, index 0, so index 1
        // names none and the whole back is left out.
        QTest::newRow("damaged element settings on the back")
            << Block("BACK", SideBytes({TextRecord({})}, "MEVX" + Block("ELEM", SettingsPayload({{1, 1, 0}})))) << back
            << onBack << qint64(219 + 4 + 195 + 4 + 8 + 4)
            << QStringLiteral("damaged element settings: no element 1 for settings") << false << false;
        // Damage to a guide stays with the guide: the back that holds it is still read, and the
        // part left out names the back as its side. The empty payload would start at 219 + 4 + 4 +
        // 8 = 235.
        QTest::newRow("a damaged guide on the back")
            << Block("BACK", SideBytes({}, "MEVX" + Block("GUID", {}))) << guide << onBack << qint64(219 + 4 + 4 + 8)
            << cut << true << false;
    }
    void damagedBacksAndGuidesAreLeftOut()
    {
        QFETCH(QByteArray, area);
        QFETCH(int, kind);
        QFETCH(int, side);
        QFETCH(qint64, offset);
        QFETCH(QString, reason);
        QFETCH(bool, backRead);
        QFETCH(bool, frontGuide);
        Design design;
        const Result<DesignFileHeader> read = design.Read(Header(12, 1, 1) + TextRecord({1, 2, 3, 4}) + "MEVX" + area);
        // The file as a whole must count as read; the damage shows only in leftOut, where there
        // must be exactly one entry.
        QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
        QCOMPARE(read->leftOut.size(), size_t(1));
        const UnreadPart& part = read->leftOut.front();
        QCOMPARE(int(part.kind), kind);
        QCOMPARE(int(part.side), side);
        QCOMPARE(part.error.reason, reason);
        QCOMPARE(part.error.offset, std::optional<qint64>(offset));
        // The front's element is compared in place and number, since it has to come through
        // unharmed whichever part was left out.
        QCOMPARE(design.list.Count(), 1);
        QCOMPARE(design.list.At(0)->m_rect, (Rect{1, 2, 3, 4}));
        QCOMPARE(design.back.has_value(), backRead);
        QCOMPARE(design.front.guide.has_value(), frontGuide);
    }

    void brokenFilesRaiseAnErrorAndKeepTheDesign_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("offset");
        // Two records, 12 + 2 × 195 = 402 bytes, to be cut at chosen places. An offset names the
        // start of the value that could not be read in full, not the place of the cut.
        const QByteArray good = Header(12, 1, 2) + TextRecord({1, 1, 9, 9}) + TextRecord({2, 2, 8, 8});
        QTest::newRow("cut in the header") << good.left(10) << qint64(8);
        QTest::newRow("cut in a type code") << good.left(12 + 195 + 2) << qint64(12 + 195);
        // Twenty bytes end just behind the string's four-byte prefix, which promises four
        // characters. The fault is told at 16, where the string begins.
        QTest::newRow("cut in the text") << good.left(20) << qint64(16);
        // The name begins after header, type code, text, two colours and six bytes of font
        // numbers: 12 + 4 + 12 + 8 + 6 = 42. The cut leaves its prefix and three of the ten bytes
        // of "Arial".
        QTest::newRow("cut in the font name") << good.left(12 + 4 + 12 + 8 + 6 + 4 + 3) << qint64(12 + 4 + 12 + 8 + 6);
        QTest::newRow("cut in the rectangle") << good.left(12 + 195 - 3) << qint64(12 + 179);
        // With -1 the exact place is not compared; the test then only asks for an offset that lies
        // within the file.
        QTest::newRow("cut in the second record") << good.left(12 + 195 + 100) << qint64(-1);

        // Turns the one-byte length into the mark ff, for a 16-bit length to follow, and inserts
        // that length. 0xFFFD characters are 131066 bytes, far more than the file has.
        QByteArray longText = Header(12, 1, 1) + kPlainTextRecord;
        longText.replace(12 + 4, 4,
                         QByteArray::fromHex("fffeff"
                                             "ff"));           // 16-bit length follows...
        longText.insert(12 + 8, QByteArray::fromHex("fdff"));  // ...of 0xFFFD units
        QTest::newRow("string longer than the file") << longText << qint64(16);

        // The length widens three times: ff leads to 16 bits, ffff to 32, ffffffff to 64. The last
        // value is the largest signed 64-bit number, so turning characters into bytes by doubling
        // it would overflow; it has to be compared with what is left first.
        QByteArray hugeText = Header(12, 1, 1) + QByteArray::fromHex("01000000"
                                                                     "fffeff"
                                                                     "ff"
                                                                     "ffff"
                                                                     "ffffffff"
                                                                     "ffffffffffffff7f");
        QTest::newRow("64-bit string length") << hugeText << qint64(16);

        // Refused at the count, byte 8, because one record's bytes cannot hold 2147483647 records.
        // Nothing may be reserved for the claimed number beforehand.
        QTest::newRow("absurd element count") << Header(12, 1, 0x7FFFFFFF) + TextRecord({}) << qint64(8);

        // Changing the type code to 2 makes it a picture record, which shares the layout. The
        // picture size lies ahead of two more int32 and the rectangle: 12 + 195 - 16 - 12 = 179.
        QByteArray negativePicture = Header(12, 1, 1) + kPlainTextRecord;
        negativePicture[12] = 2;
        negativePicture.replace(12 + 195 - 16 - 12, 4, QByteArray::fromHex("ffffffff"));
        QTest::newRow("negative picture size") << negativePicture << qint64(12 + 195 - 16 - 12);

        QByteArray bigPicture = negativePicture;
        // Low byte first this is 0x10000000, about 268 million bytes. The size itself is possible,
        // so the fault is told where the picture's bytes should begin, at 191, between the last
        // property and the rectangle.
        bigPicture.replace(12 + 195 - 16 - 12, 4, QByteArray::fromHex("00000010"));
        QTest::newRow("picture larger than the file") << bigPicture << qint64(12 + 195 - 16);
    }
    void brokenFilesRaiseAnErrorAndKeepTheDesign()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, offset);
        Design design;
        // Reads a good file first, so that there is a design to lose; an empty one would look the
        // same after a failed read that cleared it.
        QVERIFY(design.Read(Header(12, 1, 1) + TextRecord({7, 7, 70, 23})).Ok());
        const QByteArray before = design.Write();
        const Result<DesignFileHeader> read = design.Read(bytes);
        QVERIFY2(!read.Ok(), "the broken file was accepted");
        QCOMPARE(read.Error().stage, IoError::Stage::Content);
        // Has to come before the offset is dereferenced in the checks below.
        QVERIFY(read.Error().offset);
        if (offset >= 0)
            QCOMPARE(*read.Error().offset, offset);
        // Equal is allowed: a value missing altogether begins where the file ends.
        QVERIFY(*read.Error().offset <= bytes.size());
        // Comparing the written bytes covers elements, face and zoom together, so a read that
        // changed any of them before failing would show.
        QCOMPARE(design.Write(), before);
        QCOMPARE(design.zoom, 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included below, after
// the definition it needs.
QTEST_MAIN(TestDesignFile)
#include "tst_designfile.moc"
