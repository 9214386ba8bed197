// The template gallery and its settings: the gallery at the start only when asked for and no
// design shows; the station's details kept in the settings; every readable template shown in
// its group, a damaged one left out and named.

#include "FixtureFiles.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/TemplateCard.h"
#include "model/ControlRect.h"
#include "ui/templates/TemplateGallery.h"
#include "ui/templates/TemplateSettings.h"

#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Writes a design holding one bordered box, which is all the gallery needs to read it and draw an
// icon. The folder is made on the way, so callers may name one that does not exist yet.
void SaveCard(const QString& path)
{
    Design design;
    design.SetZoom(1);
    auto box = design.Factory().Create(enumRect);
    box->_Properties.BorderType = BorderSingleLine;
    box->m_rect = {20, 20, 300, 200};
    design.AddWithoutHistory(std::move(box));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The result of Save tests true when something went wrong.
    if (design.Save(path))
        qFatal("cannot write the fixture %s", qPrintable(path));
}

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}
}  // namespace

class TestTemplateGallery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and points the user's settings at a temporary folder before any
        // QSettings is made; clearing them then gives each test a first start, whatever the one
        // before it stored.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).clear();
    }

    void galleryAtStart_data()
    {
        QTest::addColumn<int>("setting");  // -1: never set
        QTest::addColumn<bool>("designShown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("first start") << -1 << false << true;
        QTest::newRow("first start with a design named") << -1 << true << false;
        QTest::newRow("turned off") << 0 << false << false;
        QTest::newRow("turned on again") << 1 << false << true;
        QTest::newRow("on, the last design opened") << 1 << true << false;
    }
    void galleryAtStart()
    {
        QFETCH(int, setting);
        QFETCH(bool, designShown);
        QFETCH(bool, offered);
        // With -1 nothing is written, so the row sees what the program does when the setting is
        // absent; 0 and 1 are stored as off and on.
        if (setting >= 0)
            TemplateSettings::SetShowAtStartup(setting == 1);
        QCOMPARE(TemplateSettings::OfferGalleryAtStart(designShown), offered);
    }

    void stationDetailsAreKept()
    {
        QVERIFY(TemplateSettings::Station().IsEmpty());  // empty by default
        StationDetails station;
        // Goes through the list of details by member pointer and gives each a value made from its
        // own key, so a detail that is dropped or stored under another's key makes the comparison
        // fail.
        for (const StationDetails::Item& item : StationDetails::Items())
            station.*item.value = QString::fromLatin1(item.key) + QStringLiteral(" value");
        TemplateSettings::SetStation(station);
        QCOMPARE(TemplateSettings::Station(), station);
    }

    void galleryShowsEachGroupAndLeavesOutDamagedOnes()
    {
        QTemporaryDir dir;
        SaveCard(dir.filePath(QStringLiteral("shipped/Blue.mevqsl")));
        SaveCard(dir.filePath(QStringLiteral("shipped/Alpha.mevqsl")));
        // Eight bytes: a version of 12, then text where the zoom belongs. The length is given
        // because the zero bytes would otherwise end the literal early.
        WriteFixture(dir.filePath(QStringLiteral("shipped/Broken.mevqsl")), QByteArray("\x0c\0\0\0junk", 8));
        SaveCard(dir.filePath(QStringLiteral("own/Mine.mevqsl")));
        WriteFixture(dir.filePath(QStringLiteral("own/Cut.mevqsl")), QByteArray());
        const TemplateStore store(dir.filePath(QStringLiteral("shipped")), dir.filePath(QStringLiteral("own")));
        const QSO contact = SampleContact();
        const StationDetails station = SampleStation();

        TemplateGallery gallery(store, contact, station, QString());
        const QList<QListWidget*> lists = gallery.findChildren<QListWidget*>();
        QCOMPARE(lists.size(), 2);
        QCOMPARE(Texts(*lists[0]), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Blue")}));
        QCOMPARE(Texts(*lists[1]), QStringList{QStringLiteral("Mine")});
        // The broken file and the empty one are both named, with the shipped folder's first;
        // neither appears among the lists' texts above.
        QCOMPARE(gallery.Damaged().size(), 2);
        QVERIFY(gallery.Damaged()[0].startsWith(QStringLiteral("Broken (")));
        QVERIFY(gallery.Damaged()[1].startsWith(QStringLiteral("Cut (")));
        QVERIFY(!lists[0]->item(0)->icon().isNull());

        QCOMPARE(gallery.ChosenPath(), dir.filePath(QStringLiteral("shipped/Alpha.mevqsl")));
        QPushButton* rename = nullptr;
        for (QPushButton* button : gallery.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Rename")))
                rename = button;
        QVERIFY(rename && !rename->isEnabled());  // a shipped template keeps its name
        // Choosing in the second group has to clear the first, since ChosenPath and the buttons
        // speak of a single template.
        lists[1]->setCurrentRow(0);
        QVERIFY(rename->isEnabled());
        QVERIFY(lists[0]->selectedItems().isEmpty());  // one choice across both groups
        QCOMPARE(gallery.ChosenPath(), dir.filePath(QStringLiteral("own/Mine.mevqsl")));
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestTemplateGallery)
#include "tst_templategallery.moc"
