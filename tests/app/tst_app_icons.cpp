// The drawn pictures: the strips keep the layout of the bitmaps they stand for, every index
// the ribbon tables name has a picture, different buttons get different pictures, and the
// pictures are drawn for the scale they are shown at rather than blown up.

#include "app/IconFactory.h"
#include "app/IconLabel.h"
#include "app/RibbonTables.h"

#include <QPainter>
#include <QTest>
#include <map>
#include <set>

Q_DECLARE_METATYPE(Strip)

namespace {
QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
}

namespace {

// Every (strip, index) the tables use, with the commands that show it.
std::map<std::pair<Strip, int>, std::set<int>> UsedPictures()
{
    std::map<std::pair<Strip, int>, std::set<int>> used;
    for (const RibbonCategoryDef* category : {&RibbonTables::HomeCategory(), &RibbonTables::FormatCategory()}) {
        for (const RibbonPanelDef& panel : category->panels) {
            used[{Strip::Panel, panel.icon}].insert(-1);
            for (const RibbonButtonDef& b : panel.buttons) {
                used[{category->smallStrip, b.smallImage}].insert(b.command);
                if (b.largeImage >= 0)
                    used[{category->largeStrip, b.largeImage}].insert(b.command);
            }
        }
    }
    for (const MainMenuItemDef& item : RibbonTables::FileMenu()) {
        if (item.largeImage >= 0)
            used[{Strip::FileLarge, item.largeImage}].insert(item.command);
        // The support items name small picture 0 but are only ever shown large.
        if (item.smallImage >= 0 && item.largeImage != 14 && item.largeImage != 5 && item.largeImage != 15)
            used[{Strip::FileSmall, item.smallImage}].insert(item.command);
    }
    for (const auto& b : RibbonTables::TabRowButtons())
        used[{Strip::Panel, b.panelIcon}].insert(b.command);
    used[{Strip::AppButton, 0}].insert(0);
    return used;
}

int PartlyCovered(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            n += a > 20 && a < 235;
        }
    return n;
}

}

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void stripLayout_data();
    void stripLayout();
    void everyNamedIndexHasAPicture();
    void differentButtonsShowDifferentPictures();
    void drawnSharpAtEachScale();
    void iconsFollowTheDevicePixelRatio_data();
    void iconsFollowTheDevicePixelRatio();
    void applicationIconOffersTheUsualSizes();
    void iconLabelDrawsForItsDevice();
    void disabledPicturesAreGrey();
};

void TestIcons::stripLayout_data()
{
    QTest::addColumn<Strip>("strip");
    QTest::addColumn<QSize>("stripSize");
    QTest::addColumn<int>("images");
    QTest::newRow("110") << Strip::HomeSmall << QSize(640, 16) << 40;
    QTest::newRow("111") << Strip::HomeLarge << QSize(704, 32) << 22;
    QTest::newRow("112") << Strip::AppButton << QSize(26, 26) << 1;
    QTest::newRow("113") << Strip::Panel << QSize(672, 16) << 42;
    QTest::newRow("114") << Strip::FileLarge << QSize(672, 32) << 21;
    QTest::newRow("115") << Strip::FileSmall << QSize(256, 16) << 16;
}

void TestIcons::stripLayout()
{
    QFETCH(Strip, strip);
    QFETCH(QSize, stripSize);
    QFETCH(int, images);
    QCOMPARE(IconFactory::ImageCount(strip), images);
    QCOMPARE(IconFactory::StripImage(strip).size(), stripSize);
    QCOMPARE(IconFactory::StripImage(strip, 2.0).size(), stripSize * 2);
    // Picture i of the strip is the picture of index i.
    const QSize one = IconFactory::ImageSize(strip);
    const QImage whole = IconFactory::StripImage(strip).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < images; ++i)
        QCOMPARE(whole.copy(i * one.width(), 0, one.width(), one.height()),
                 IconFactory::Image(strip, i).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(!IconFactory::HasPicture(strip, images));
    QVERIFY(IconFactory::Icon(strip, -1).isNull());
}

void TestIcons::everyNamedIndexHasAPicture()
{
    for (const auto& [key, commands] : UsedPictures()) {
        const QString where = QStringLiteral("strip %1 index %2").arg(int(key.first)).arg(key.second);
        QVERIFY2(IconFactory::HasPicture(key.first, key.second), qPrintable(where));
        const QImage image = IconFactory::Image(key.first, key.second);
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                covered += qAlpha(image.pixel(x, y)) > 0;
        // A picture fills a fair part of its square, so it reads at 16 pixels.
        QVERIFY2(covered >= image.width() * image.height() / 10, qPrintable(where));
    }
    QVERIFY(!IconFactory::ApplicationIcon().pixmap(QSize(256, 256)).isNull());
}

void TestIcons::differentButtonsShowDifferentPictures()
{
    // Within a strip, two indexes that stand for different commands must not look alike.
    const auto used = UsedPictures();
    for (auto a = used.begin(); a != used.end(); ++a) {
        for (auto b = std::next(a); b != used.end(); ++b) {
            if (a->first.first != b->first.first)
                continue;
            const QImage ia = IconFactory::Image(a->first.first, a->first.second);
            const QImage ib = IconFactory::Image(b->first.first, b->first.second);
            QVERIFY2(ia != ib, qPrintable(QStringLiteral("strip %1: %2 and %3 look the same")
                                              .arg(int(a->first.first)).arg(a->first.second).arg(b->first.second)));
        }
    }
}

void TestIcons::drawnSharpAtEachScale()
{
    // At 200 % a picture is drawn anew: its edges are as hard as at 100 %, where a picture
    // scaled up from 16 pixels would have soft edges everywhere.
    for (const auto& [key, commands] : UsedPictures()) {
        const QImage one = IconFactory::Image(key.first, key.second, 1.0);
        const QImage two = IconFactory::Image(key.first, key.second, 2.0);
        QCOMPARE(two.size(), one.size() * 2);
        QImage blownUp = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString where = QStringLiteral("strip %1 index %2").arg(int(key.first)).arg(key.second);
        QVERIFY2(PartlyCovered(two) < PartlyCovered(blownUp), qPrintable(where));
    }
}

void TestIcons::iconsFollowTheDevicePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestIcons::iconsFollowTheDevicePixelRatio()
{
    // Whether a style asks the icon for a pixmap or the icon paints itself on the screen's
    // backing store, the picture has the screen's pixels and is the one drawn for that ratio.
    QFETCH(qreal, ratio);
    for (const auto& [key, commands] : UsedPictures()) {
        const QString where = QStringLiteral("strip %1 index %2").arg(int(key.first)).arg(key.second);
        const QIcon icon = key.first == Strip::AppButton ? IconFactory::ApplicationIcon() : IconFactory::Icon(key.first, key.second);
        const QSize logical = IconFactory::ImageSize(key.first);
        const QImage drawn = Premultiplied(IconFactory::Image(key.first, key.second, ratio));
        QCOMPARE(drawn.size(), logical * ratio);

        const QPixmap pixmap = icon.pixmap(logical, ratio);
        QCOMPARE(pixmap.size(), logical * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QVERIFY2(Premultiplied(pixmap.toImage()) == drawn, qPrintable(where));

        QImage screen(logical * ratio, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::transparent);
        QPainter p(&screen);
        icon.paint(&p, QRect(QPoint(0, 0), logical));
        p.end();
        QVERIFY2(screen == drawn, qPrintable(where));
    }
}

void TestIcons::applicationIconOffersTheUsualSizes()
{
    // The desktop takes the window icon at the sizes the icon offers and scales the rest.
    const QIcon icon = IconFactory::ApplicationIcon();
    const QList<QSize> offered = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(offered.contains(QSize(side, side)), qPrintable(QString::number(side)));
    for (const QSize& size : offered) {
        QCOMPARE(icon.pixmap(size, 1.0).size(), size);
        QCOMPARE(icon.pixmap(size, 2.0).size(), size * 2);
    }
}

void TestIcons::iconLabelDrawsForItsDevice()
{
    // The About box and the File menu show the logo through a label that draws it for the
    // device it is painted on, not a pixmap made once for some other scale.
    const QIcon logo = IconFactory::ApplicationIcon();
    IconLabel label(logo, QSize(52, 52));
    QCOMPARE(label.sizeHint(), QSize(52, 52));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QImage screen(QSize(52, 52) * ratio, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::transparent);
        label.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(screen, Premultiplied(logo.pixmap(QSize(52, 52), ratio).toImage()));
    }
}

void TestIcons::disabledPicturesAreGrey()
{
    const QIcon icon = IconFactory::Icon(Strip::HomeSmall, 21); // the picture tool, coloured
    const QImage normal = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    int coloured = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor n = normal.pixelColor(x, y), d = disabled.pixelColor(x, y);
            coloured += n.hsvSaturation() > 60 && n.alpha() > 200;
            QCOMPARE(d.red(), d.green());
            QCOMPARE(d.green(), d.blue());
            QVERIFY(d.alpha() <= n.alpha() / 2 + 1);
        }
    QVERIFY(coloured > 20);
}

QTEST_MAIN(TestIcons)
#include "tst_app_icons.moc"
