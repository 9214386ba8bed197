// A design holding every element kind, with a real picture and a grid, survives a write and a
// read byte for byte, and every record lands in the class of its type code.

#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "fields/GridControl.h"
#include "model/ImageControl.h"
#include "platform/Archive.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {
// Writes designs to bytes in memory and checks what LoadBytes() makes of them. One test compares a
// design of all sixteen type codes with its copy, first by element and then by bytes, and another
// does so with a grid file put together by hand. The last one damages the bytes from EveryKind()
// again and again and draws whatever still reads. Elements pass to the design with std::move, so
// later checks reach them through the design.
QByteArray PngBytes()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// One element of every kind, as a design file.
QByteArray EveryKind()
{
    Design design;
    design.SetZoom(1);
    for (int type = 1; type <= 16; ++type) {
        auto element = design.Factory().Create(type);
        // Each box is 80 by 30 and lies 30 right of and 20 below the one before: type 3 gets {90,
        // 60, 170, 90}.
        element->m_rect = {type * 30, type * 20, type * 30 + 80, type * 20 + 30};
        element->_Properties.BorderType = type % 6;
        design.AddWithoutHistory(std::move(element));
    }
    return design.ToBytes();
}
}  // namespace

class TestDesignKinds : public QObject {
    Q_OBJECT

private slots:
    void everyKindRoundTrips()
    {
        Design design;
        design.SetZoom(1);
        const CControlTracker& list = design.Elements();
        // Adding in the order of the type codes puts type t at index t - 1; the lookups by enum
        // value minus one below rest on that.
        for (int type = 1; type <= 16; ++type) {
            auto element = design.Factory().Create(type);
            QVERIFY2(element, qPrintable(QString::number(type)));
            QCOMPARE(element->_nType, type);
            element->m_rect = {type, 2 * type, 100 + type, 50 + type};
            // No check after reading names the text or the two art settings; a loss there shows
            // only in the comparison of bytes at the end.
            element->_Properties.Text = QStringLiteral("kind %1 \u00E9\u20AC").arg(type);
            element->_Properties.ArtEffect = type;
            element->_Properties.bArtGradient = type % 2;
            if (auto* image = dynamic_cast<ImageControl*>(element.get()))
                image->SetPictureBytes(PngBytes());
            if (auto* grid = dynamic_cast<GridControl*>(element.get())) {
                // Only the column list is set here, not m_nColumns; the copy must still report 2.
                grid->m_arrColumns = {ColumnProperties{0, {}, {}, 50, {}}, ColumnProperties{2, {}, {}, 75, {}}};
                grid->m_ListProperties.lf.lfFaceName = QStringLiteral("Courier New");
                grid->m_ListProperties.TextColor = 0x123456;
            }
            design.AddWithoutHistory(std::move(element));
        }
        const QByteArray bytes = design.ToBytes();

        Design copyDesign;
        QVERIFY(copyDesign.LoadBytes(bytes).Ok());
        const CControlTracker& read = copyDesign.Elements();
        QCOMPARE(read.Count(), 16);
        for (int i = 0; i < 16; ++i) {
            const CControlRect& original = *list.At(i);
            const CControlRect& copy = *read.At(i);
            QCOMPARE(copy._nType, i + 1);
            QCOMPARE(QByteArray(copy.ClassName()), QByteArray(original.ClassName()));
            QCOMPARE(copy.m_rect, original.m_rect);
        }
        // Serial numbers go to grids, rectangles, text art and QSO grids, in reading order.
        QCOMPARE(read.Elements()[enumGrid - 1]->_nID, 100);
        QCOMPARE(read.Elements()[enumRect - 1]->_nID, 101);
        QCOMPARE(read.Elements()[enumOutlinedText - 1]->_nID, 102);
        QCOMPARE(read.Elements()[enumQSOGRID - 1]->_nID, 103);
        // The line, at index 6, stands between the rectangle and the text art but takes no number,
        // so 102 follows 101 directly.
        QCOMPARE(read.Elements()[enumLine - 1]->_nID, 0);

        auto* image = dynamic_cast<const ImageControl*>(read.Elements()[enumImage - 1]);
        QVERIFY(image);
        QCOMPARE(image->PictureSize(), QSize(40, 30));
        const auto* grid = dynamic_cast<const GridControl*>(read.Elements()[enumGrid - 1]);
        QVERIFY(grid);
        QCOMPARE(grid->m_nColumns, 2);
        QCOMPARE(grid->m_arrColumns[1].Width, 75);
        QCOMPARE(grid->m_arrColumns[1].HorzAlign, 2);
        QCOMPARE(grid->m_ListProperties.lf.lfFaceName, QStringLiteral("Courier New"));
        QCOMPARE(grid->m_ListProperties.TextColor, COLORREF(0x123456));

        QCOMPARE(copyDesign.ToBytes(), bytes);
    }

    void gridBlockSlotsSurviveAsRead()
    {
        // A grid written elsewhere, with junk in the slots that mean nothing and after the face
        // name's terminator, comes back unchanged.
        QByteArray block(GridControl::kBlockSize, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 7 + 3);
        // A character takes two bytes, low byte first: 'A' and 0 are the letter, the next two
        // zeros end the name, and the junk goes on from byte 44.
        block[40] = 'A';
        block[41] = 0;
        block[42] = 0;
        block[43] = 0;  // face name "A", then junk
        Archive ar;
        ar.WriteInt32(12);
        ar.WriteInt32(1);
        ar.WriteInt32(1);
        ar.WriteInt32(enumGrid);
        ar.WriteInt32(1);
        ar.WriteRaw(block.constData(), block.size());
        // The length is given because the literal has zeros inside. Its last four bytes, low byte
        // first, are 0x28, the width of 40 checked below.
        ar.WriteRaw("\x01\0\0\0slotslot\x28\0\0\0", 16);
        ar.WriteRect({10, 10, 200, 90});
        const QByteArray bytes = ar.Data();

        Design design;
        QVERIFY(design.LoadBytes(bytes).Ok());
        const auto* grid = dynamic_cast<const GridControl*>(design.Elements().At(0));
        QVERIFY(grid);
        QCOMPARE(grid->m_ListProperties.lf.lfFaceName, QStringLiteral("A"));
        QCOMPARE(grid->m_arrColumns.at(0).Width, 40);
        QCOMPARE(design.ToBytes(), bytes);
    }

    void damagedDesignsReadOrFailCleanly()
    {
        // Random damage to a design holding every kind: each copy is either read and then drawn,
        // or refused with an archive error; nothing else may happen.
        const QByteArray original = EveryKind();
        // The fixed seed repeats the same damage on each run, so a failing round can be found
        // again.
        QRandomGenerator random(20261215);
        int refused = 0;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = original;
            const int damage = 1 + int(random.bounded(6));
            for (int i = 0; i < damage; ++i) {
                const int at = int(random.bounded(bytes.size()));
                // About half the hits write 0xFF, which turns a stored 32-bit number negative when
                // it lands in the top byte.
                bytes[at] = char(random.bounded(2) ? random.bounded(256) : 0xFF);
            }
            // About one copy in four is also cut short, possibly to nothing.
            if (random.bounded(4) == 0)
                bytes.truncate(int(random.bounded(bytes.size())));

            Design design;
            if (!design.LoadBytes(bytes).Ok()) {
                ++refused;
                continue;
            }
            RenderOptions printed;
            printed.printing = true;
            for (int zoom : {1, 2}) {
                design.SetZoom(zoom);
                RenderCardImage(design, 96, printed);
            }
        }
        // If all 400 rounds ended alike, either refusing or drawing would have gone untested.
        QVERIFY(refused > 0 && refused < 400);
    }
};

QTEST_MAIN(TestDesignKinds)
#include "tst_designkinds.moc"
