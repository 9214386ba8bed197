// The pictures as files: every picture the ribbon tables name is in the resource at the size it
// is shown, different commands get different pictures, and each is drawn for the scale it is
// shown at rather than blown up; disabled pictures are grey in every look.

#include "DrawnSvg.h"
#include "actions/CommandTable.h"
#include "app/GreyIconStyle.h"
#include "app/IconLabel.h"
#include "app/Icons.h"
#include "app/RibbonTables.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTest>
#include <map>
#include <set>

namespace {

QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Every (name, size) the tables show, with the commands that show it (-1: a panel).
std::map<std::pair<QString, int>, std::set<int>> UsedPictures()
{
    std::map<std::pair<QString, int>, std::set<int>> used;
    for (const RibbonCategoryDef* category : {&RibbonTables::HomeCategory(), &RibbonTables::FormatCategory()}) {
        for (const RibbonPanelDef& panel : category->panels) {
            used[{panel.icon, Icons::kSmall}].insert(-1);
            for (const RibbonButtonDef& b : panel.buttons) {
                const QString& icon = CommandTable::Find(b.command)->icon;
                used[{icon, Icons::kSmall}].insert(b.command);
                if (b.hasLarge)
                    used[{icon, Icons::kLarge}].insert(b.command);
            }
        }
    }
    for (const MainMenuItemDef& item : RibbonTables::FileMenu()) {
        if (const CommandRow* row = CommandTable::Find(item.command); row && !row->icon.isEmpty())
            used[{row->icon, item.kind == MainItemKind::BottomButton ? Icons::kSmall : Icons::kLarge}].insert(
                item.command);
        if (!item.icon.isEmpty())
            used[{item.icon, Icons::kLarge}].insert(-1);
    }
    for (const int command : RibbonTables::TabRowButtons())
        used[{CommandTable::Find(command)->icon, Icons::kSmall}].insert(command);
    return used;
}

int Covered(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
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

QString Where(const std::pair<QString, int>& key) { return QStringLiteral("%1 at %2").arg(key.first).arg(key.second); }

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNamedPictureIsInTheResource();
    void unknownPicturesGiveNoIcon();
    void differentButtonsShowDifferentPictures();
    void drawnSharpAtEachScale();
    void iconsFollowTheDevicePixelRatio_data();
    void iconsFollowTheDevicePixelRatio();
    void applicationIconOffersTheUsualSizes();
    void iconLabelDrawsForItsDevice();
    void disabledPicturesAreGrey();
};

void TestIcons::initTestCase()
{
    // The program's own style: the pictures' disabled look comes from it.
    QApplication::setStyle(new GreyIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

void TestIcons::everyNamedPictureIsInTheResource()
{
    for (const auto& [key, commands] : UsedPictures()) {
        QVERIFY2(!key.first.isEmpty(),
                 qPrintable(QStringLiteral("a command of %1 names no picture").arg(*commands.begin())));
        const QIcon icon = Icons::Icon(key.first, key.second);
        QVERIFY2(!icon.isNull(), qPrintable(Where(key)));
        QVERIFY2(QSvgRenderer(Icons::Path(key.first, key.second)).defaultSize() == QSize(key.second, key.second),
                 qPrintable(Where(key)));
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = icon.pixmap(QSize(key.second, key.second), ratio).toImage();
            // A picture fills a fair part of its square, so it reads at 16 pixels.
            QVERIFY2(Covered(image) >= image.width() * image.height() / 10, qPrintable(Where(key)));
        }
    }
    for (const QString& path : {Icons::LogoPath(), Icons::DesignDocumentPath()})
        QVERIFY2(Covered(DrawnSvg(path, 256)) > 256 * 256 / 3, qPrintable(path));
}

void TestIcons::unknownPicturesGiveNoIcon()
{
    QVERIFY(Icons::Icon(QString(), Icons::kSmall).isNull());
    QVERIFY(Icons::Icon(QStringLiteral("no-such-command"), Icons::kSmall).isNull());
    // The File menu's support items are only ever drawn large.
    QVERIFY(Icons::Icon(QStringLiteral("web-location"), Icons::kSmall).isNull());
    QVERIFY(!Icons::Icon(QStringLiteral("web-location"), Icons::kLarge).isNull());
}

void TestIcons::differentButtonsShowDifferentPictures()
{
    // Two names shown at the same size must not look alike: a copied file is caught here.
    const auto used = UsedPictures();
    for (auto a = used.begin(); a != used.end(); ++a)
        for (auto b = std::next(a); b != used.end(); ++b)
            if (a->first.second == b->first.second)
                QVERIFY2(DrawnSvg(Icons::Path(a->first.first, a->first.second), a->first.second) !=
                             DrawnSvg(Icons::Path(b->first.first, b->first.second), b->first.second),
                         qPrintable(QStringLiteral("%1 and %2 look the same").arg(Where(a->first), Where(b->first))));
}

void TestIcons::drawnSharpAtEachScale()
{
    // At 200 % a picture is drawn anew: its edges are as hard as at 100 %, where a picture
    // scaled up from 16 pixels would have soft edges everywhere.
    for (const auto& [key, commands] : UsedPictures()) {
        const QIcon icon = Icons::Icon(key.first, key.second);
        const QSize logical(key.second, key.second);
        const QImage one = icon.pixmap(logical, 1.0).toImage();
        const QImage two = icon.pixmap(logical, 2.0).toImage();
        QCOMPARE(two.size(), one.size() * 2);
        const QImage blownUp = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(PartlyCovered(two) < PartlyCovered(blownUp), qPrintable(Where(key)));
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
    // backing store, the picture has the screen's pixels and is the file drawn for them.
    QFETCH(qreal, ratio);
    auto pictures = UsedPictures();
    pictures[{QStringLiteral("logo"), 26}];
    for (const auto& [key, commands] : pictures) {
        const bool logo = key.first == QLatin1String("logo");
        const QIcon icon = logo ? Icons::ApplicationIcon() : Icons::Icon(key.first, key.second);
        const QSize logical(key.second, key.second);
        const QImage drawn =
            DrawnSvg(logo ? Icons::LogoPath() : Icons::Path(key.first, key.second), qRound(key.second * ratio));

        const QPixmap pixmap = icon.pixmap(logical, ratio);
        QCOMPARE(pixmap.size(), logical * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QVERIFY2(Premultiplied(pixmap.toImage()) == drawn, qPrintable(Where(key)));

        QImage screen(logical * ratio, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::transparent);
        QPainter p(&screen);
        icon.paint(&p, QRect(QPoint(0, 0), logical));
        p.end();
        screen.setDevicePixelRatio(1.0);
        QVERIFY2(screen == drawn, qPrintable(Where(key)));
    }
}

void TestIcons::applicationIconOffersTheUsualSizes()
{
    // The desktop takes the window icon at the sizes the icon offers and scales the rest.
    const QIcon icon = Icons::ApplicationIcon();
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
    const QIcon logo = Icons::ApplicationIcon();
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
    const QIcon icon = Icons::Icon(QStringLiteral("insert-picture"), Icons::kSmall);  // coloured
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage normal = icon.pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            icon.pixmap(QSize(16, 16), ratio, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(disabled.size(), normal.size());
        int coloured = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const QColor n = normal.pixelColor(x, y), d = disabled.pixelColor(x, y);
                coloured += n.hsvSaturation() > 60 && n.alpha() > 200;
                QCOMPARE(d.red(), d.green());
                QCOMPARE(d.green(), d.blue());
                QVERIFY(d.alpha() <= n.alpha() / 2 + 1);
            }
        QVERIFY(coloured > 20 * ratio * ratio);
    }
}

QTEST_MAIN(TestIcons)
#include "tst_app_icons.moc"
