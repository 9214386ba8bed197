// The template gallery and its settings: the gallery at the start only when asked for and no
// design shows; the station's details kept in the settings; every readable template shown in
// its group, a damaged one left out and named; the user's own renamed and deleted there. The
// commands as a user drives them: a template opens as a new card nobody watches the old file
// for, and Save as Template replaces one of the user's own only when told to.

#include "AnsweredServices.h"
#include "FakePrompts.h"
#include "FixtureFiles.h"
#include "HostileFiles.h"
#include "Said.h"
#include "actions/CommandIds.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/Session.h"
#include "document/TemplateCard.h"
#include "model/ControlRect.h"
#include "qso/CallSign.h"
#include "ui/files/DesignFileEvents.h"
#include "ui/session/SessionCommands.h"
#include "ui/templates/StationDialog.h"
#include "ui/templates/TemplateGallery.h"
#include "ui/templates/TemplateSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// A card, or a label of that face, with a box on it.
void SaveCard(const QString& path, const CardFace& face = {})
{
    Design design;
    design.Clear(face);
    design.SetZoom(1);
    auto box = design.Factory().Create(enumRect);
    box->_Properties.BorderType = BorderSingleLine;
    box->m_rect = {20, 20, 300, 200};
    design.AddWithoutHistory(std::move(box));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!design.Save(path).Ok())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

QListWidget* List(const QDialog& gallery, const char* group)
{
    return gallery.findChild<QListWidget*>(QString::fromLatin1(group));
}

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Answers the next modal dialog of the kind once it shows, as the user would.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

// Types the name into the next text question and confirms it.
void AnswerName(const QString& name)
{
    WhenShown<QInputDialog>([name](QInputDialog& dialog) {
        dialog.setTextValue(name);
        dialog.accept();
    });
}

QPushButton* Button(QWidget& parent, const QString& text)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>())
        if (button->text().remove(u'&') == text)
            return button;
    return nullptr;
}

// Which files the design became, as the recovery copies and the file watch hear of it.
struct HeardFiles : DesignFileEvents {
    QStringList replaced;
    void Replaced(const QString& path) override { replaced << path; }
    void Saved(const QString&) override {}
    bool MayOverwrite(const QString&) override { return true; }
};

// The session's commands over a window of their own, with their message boxes and file dialogs
// answered and their file events heard.
struct Canvas {
    Session session;
    FakePrompts prompts;
    HeardFiles heard;
    QWidget window;
    SessionCommands commands{session, window, Services()};

    SessionServices Services()
    {
        SessionServices services = AnsweredSessionServices(prompts);
        services.fileEvents = &heard;
        return services;
    }
    Design& design() { return session.GetDesign(); }
};
}  // namespace

class TestTemplateGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user's own templates go to the data folder: one of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }
    void init()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings(QStringLiteral("MevSoft"), QStringLiteral("MevQSLPrint")).clear();
        for (const TemplateEntry& entry : TemplateStore::Standard().Own())
            QFile::remove(entry.path);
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
        if (setting >= 0)
            QCOMPARE(Said(TemplateSettings::SetShowAtStartup(setting == 1)), kOk);
        QCOMPARE(TemplateSettings::OfferGalleryAtStart(designShown), offered);
    }

    void stationDetailsAreKept()
    {
        QVERIFY(TemplateSettings::Station().IsEmpty());  // empty by default
        StationDetails station;
        for (const StationDetails::Item& item : StationDetails::Items())
            station.*item.value = QString::fromLatin1(item.key) + QStringLiteral(" value");
        QCOMPARE(Said(TemplateSettings::SetStation(station)), kOk);
        QCOMPARE(TemplateSettings::Station(), station);
    }

    void galleryShowsEachGroupAndLeavesOutDamagedOnes()
    {
        QTemporaryDir dir;
        SaveCard(dir.filePath(QStringLiteral("shipped/Blue.mevqsl")));
        SaveCard(dir.filePath(QStringLiteral("shipped/Alpha.mevqsl")));
        WriteFixture(dir.filePath(QStringLiteral("shipped/Broken.mevqsl")), QByteArray("\x0c\0\0\0junk", 8));
        SaveCard(dir.filePath(QStringLiteral("own/Mine.mevqsl")));
        WriteFixture(dir.filePath(QStringLiteral("own/Cut.mevqsl")), QByteArray());
        const TemplateStore store(dir.filePath(QStringLiteral("shipped")), dir.filePath(QStringLiteral("own")));
        const QSO contact = SampleContact();
        const StationDetails station = SampleStation();

        FakePrompts prompts;
        TemplateGallery gallery(store, contact, station, QStringLiteral("en"), prompts);
        const QList<QListWidget*> lists = {List(gallery, "cards"), List(gallery, "own")};
        QCOMPARE(Texts(*lists[0]), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Blue")}));
        QCOMPARE(Texts(*lists[1]), QStringList{QStringLiteral("Mine")});
        // No label is shipped here: the labels' group does not show.
        QVERIFY(Texts(*List(gallery, "labels")).isEmpty());
        QVERIFY(List(gallery, "labels")->isHidden());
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
        lists[1]->setCurrentRow(0);
        QVERIFY(rename->isEnabled());
        QVERIFY(lists[0]->selectedItems().isEmpty());  // one choice across both groups
        QCOMPARE(gallery.ChosenPath(), dir.filePath(QStringLiteral("own/Mine.mevqsl")));
    }

    // What lies in the user's template folder under a template's name but is no file of one
    // (a pipe, a link to /dev/zero, a huge file) is named as left out: the gallery, shown at
    // start, neither waits for it nor reads it into memory.
    void whatIsNoTemplateFileIsNamed_data() { AddHostileRows(QStringLiteral("too large (more than 64 MiB)")); }
    void whatIsNoTemplateFileIsNamed()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        SaveCard(dir.filePath(QStringLiteral("own/Mine.mevqsl")));
        QVERIFY(PutHostile(hostile, dir.filePath(QStringLiteral("own/Odd.mevqsl")), Design::kMaxFileBytes));
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own")));
        const QSO contact = SampleContact();
        const StationDetails station = SampleStation();
        FakePrompts prompts;
        const TemplateGallery gallery(store, contact, station, QStringLiteral("en"), prompts);
        QCOMPARE(Texts(*List(gallery, "own")), QStringList{QStringLiteral("Mine")});
        QCOMPARE(gallery.Damaged(), QStringList{QStringLiteral("Odd (%1)").arg(reason)});
    }

    // Cards and labels in groups of their own, each drawn in its own proportions, one choice
    // across them all.
    void galleryGroupsCardsAndLabels()
    {
        QTemporaryDir dir;
        SaveCard(dir.filePath(QStringLiteral("shipped/Card.mevqsl")));
        SaveCard(dir.filePath(QStringLiteral("shipped/Label L7163.mevqsl")), *CardFace::FromMm(99.1, 38.1));
        SaveCard(dir.filePath(QStringLiteral("shipped/Label upright.mevqsl")), *CardFace::FromMm(38.1, 63.5));
        const TemplateStore store(dir.filePath(QStringLiteral("shipped")), QString());
        const QSO contact = SampleContact();
        const StationDetails station = SampleStation();
        FakePrompts prompts;
        TemplateGallery gallery(store, contact, station, QStringLiteral("en"), prompts);
        QCOMPARE(Texts(*List(gallery, "cards")), QStringList{QStringLiteral("Card")});
        QListWidget* labels = List(gallery, "labels");
        QCOMPARE(Texts(*labels), (QStringList{QStringLiteral("Label L7163"), QStringLiteral("Label upright")}));
        QVERIFY(!labels->isHidden());
        // The card drawn in the middle of its picture's frame: the part of the picture it covers.
        const auto shape = [](const QListWidgetItem* item) {
            const QImage picture = item->icon().pixmap(item->icon().availableSizes().value(0)).toImage();
            QRect covered;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0)
                        covered |= QRect(x, y, 1, 1);
            return double(covered.width()) / covered.height();
        };
        QVERIFY(std::abs(shape(List(gallery, "cards")->item(0)) - 550.0 / 350) < 0.02);
        QVERIFY(std::abs(shape(labels->item(0)) - 389.0 / 150) < 0.03);
        QVERIFY(std::abs(shape(labels->item(1)) - 150.0 / 249) < 0.02);

        labels->setCurrentRow(1);
        QVERIFY(List(gallery, "cards")->selectedItems().isEmpty());
        QCOMPARE(gallery.ChosenPath(), dir.filePath(QStringLiteral("shipped/Label upright.mevqsl")));
    }

    // The shipped cards that print whole come first, so that the card chosen at first is one;
    // the backs for cards whose fronts came printed follow them.
    void wholeCardsComeBeforeBacksForPrePrintedCards()
    {
        const TemplateStore store(TemplateStore::ShippedFolder(), QString());
        const QSO contact = SampleContact();
        FakePrompts prompts;
        TemplateGallery gallery(store, contact, SampleStation(), QStringLiteral("en"), prompts);
        QListWidget* cards = List(gallery, "cards");
        QStringList backs;
        int firstBack = -1;
        for (int row = 0; row < cards->count(); ++row) {
            Design design;
            QVERIFY(design.Load(cards->item(row)->data(Qt::UserRole).toString()).Ok());
            if (design.HasBackOnly()) {
                backs << cards->item(row)->text();
                if (firstBack < 0)
                    firstBack = row;
            } else {
                QVERIFY2(firstBack < 0, qPrintable(cards->item(row)->text()));
            }
        }
        QVERIFY(backs.size() >= 2);
        QVERIFY(firstBack > 0);
        QCOMPARE(gallery.ChosenPath(), cards->item(0)->data(Qt::UserRole).toString());
    }

    // The user's own templates: a renamed one stays the one chosen under its safe new name, and
    // one is deleted only when the user says yes.
    void ownTemplatesAreRenamedAndDeleted()
    {
        QTemporaryDir dir;
        SaveCard(dir.filePath(QStringLiteral("own/Mine.mevqsl")));
        const QByteArray bytes = ReadFixture(dir.filePath(QStringLiteral("own/Mine.mevqsl")));
        const TemplateStore store(QString(), dir.filePath(QStringLiteral("own")));
        const QSO contact = SampleContact();
        const StationDetails station = SampleStation();
        FakePrompts prompts;
        TemplateGallery gallery(store, contact, station, QStringLiteral("en"), prompts);
        auto* own = List(gallery, "own");
        own->setCurrentRow(0);

        AnswerName(QStringLiteral("Contest / DX"));
        Button(gallery, QStringLiteral("Rename…"))->click();
        QCOMPARE(Texts(*own), QStringList{QStringLiteral("Contest - DX")});
        const QString renamed = dir.filePath(QStringLiteral("own/Contest - DX.mevqsl"));
        QCOMPARE(gallery.ChosenPath(), renamed);
        QCOMPARE(ReadFixture(renamed), bytes);
        QVERIFY(Button(gallery, QStringLiteral("Delete"))->isEnabled());

        prompts.answer = UserPrompts::Answer::No;
        Button(gallery, QStringLiteral("Delete"))->click();
        QVERIFY(!prompts.messages.isEmpty());
        QCOMPARE(prompts.messages.front().text, QStringLiteral("Delete the template Contest - DX?"));
        QCOMPARE(ReadFixture(renamed), bytes);

        prompts.answer = UserPrompts::Answer::Yes;
        Button(gallery, QStringLiteral("Delete"))->click();
        QVERIFY(!QFileInfo::exists(renamed));
        QVERIFY(Texts(*own).isEmpty());
        QVERIFY(gallery.ChosenPath().isEmpty());
    }

    // A template chosen in the gallery opens as a new card that prints the station's call sign:
    // no name, so Save asks for one, nothing to save yet, and the file open before is no longer
    // the design's (nobody offers to reload it into the new card). The gallery's "Show at
    // start-up" is kept for the next start.
    void aTemplateOpensAsANewCard()
    {
        QTemporaryDir dir;
        Canvas c;
        StationDetails station;
        station.call = QStringLiteral("ZZ9ZZZ");
        c.session.SetStation(station);
        const QString before = dir.filePath(QStringLiteral("before.mevqsl"));
        SaveCard(before);
        const Result<> opened = c.commands.OpenDesign(before);
        QVERIFY2(opened.Ok(), opened.Ok() ? "" : qPrintable(opened.Error().Describe()));

        WhenShown<TemplateGallery>([](TemplateGallery& gallery) {
            auto* shipped = List(gallery, "cards");
            const QList<QListWidgetItem*> found = shipped->findItems(QStringLiteral("Classic Blue"), Qt::MatchExactly);
            if (found.isEmpty())
                return gallery.reject();
            shipped->setCurrentItem(found.front());
            gallery.findChild<QCheckBox*>()->setChecked(false);  // the next start shows no gallery
            gallery.accept();
        });
        c.commands.OnCommand(cmd::FileNewFromTemplate);
        QVERIFY(!TemplateSettings::OfferGalleryAtStart(false));

        QVERIFY(c.design().FileName().isEmpty());
        QVERIFY(!c.design().IsModified());
        QCOMPARE(c.heard.replaced, (QStringList{before, QString()}));
        QStringList printed;
        const PaintContext card = CardPaint(c.design(), PrintedCard({}, &c.session.Station()));
        for (const CControlRect* element : c.design().Elements().Elements())
            printed << element->ShownText(card);
        QVERIFY(printed.contains(QStringLiteral("ZZ9ZZZ")));

        c.prompts.fileToPick.clear();  // the user cancels the file dialog
        c.commands.OnCommand(cmd::FileSave);
        QCOMPARE(c.prompts.fileDialogs, 1);
        QVERIFY(c.design().FileName().isEmpty());
    }

    // The card language: English first and chosen until the user chooses another, which the
    // gallery's pictures show and the template opens in; the choice is kept for the next time.
    void aTemplateOpensInTheCardLanguage()
    {
        Canvas c;
        const auto open = [&c](const char* code, const char* shown) {
            WhenShown<TemplateGallery>([code, shown](TemplateGallery& gallery) {
                auto* language = gallery.findChild<QComboBox*>(QStringLiteral("cardLanguage"));
                auto* shipped = List(gallery, "cards");
                const QList<QListWidgetItem*> found =
                    shipped->findItems(QStringLiteral("Classic Blue"), Qt::MatchExactly);
                if (!language || found.isEmpty() || language->itemText(0) != QStringLiteral("English") ||
                    language->findText(QStringLiteral("日本語")) < 0 ||
                    language->currentData() != QString::fromLatin1(shown))
                    return gallery.reject();
                shipped->setCurrentItem(found.front());
                const QImage before = found.front()->icon().pixmap(200).toImage();
                language->setCurrentIndex(language->findData(QString::fromLatin1(code)));
                // The pictures are drawn again in the language, the template still the one chosen.
                const QList<QListWidgetItem*> chosen = shipped->selectedItems();
                if (chosen.size() != 1 || chosen.front()->text() != QStringLiteral("Classic Blue") ||
                    (qstrcmp(code, shown) != 0 && chosen.front()->icon().pixmap(200).toImage() == before))
                    return gallery.reject();
                gallery.accept();
            });
            c.commands.OnCommand(cmd::FileNewFromTemplate);
        };
        const auto texts = [&c] {
            QStringList all;
            for (const CControlRect* element : c.design().Elements().Elements())
                all << element->_Properties.Text;
            return all;
        };

        open("de", "en");
        QVERIFY2(texts().contains(QStringLiteral("An Station")), qPrintable(texts().join(u'|')));
        QVERIFY(!texts().contains(QStringLiteral("To Radio")));
        QCOMPARE(TemplateSettings::CardLanguage(), QStringLiteral("de"));

        open("en", "de");
        QVERIFY2(texts().contains(QStringLiteral("To Radio")), qPrintable(texts().join(u'|')));
        QCOMPARE(TemplateSettings::CardLanguage(), QStringLiteral("en"));
    }

    // A design that exists is the user's: opening it never translates it, whatever the card
    // language.
    void anOpenedDesignIsNeverTranslated()
    {
        QVERIFY(TemplateSettings::SetCardLanguage(QStringLiteral("de")).Ok());
        QTemporaryDir dir;
        Design design;
        design.Clear();
        design.SetZoom(1);
        auto caption = design.Factory().Create(enmText);
        caption->_Properties.Text = QStringLiteral("To Radio");
        caption->m_rect = {20, 20, 200, 40};
        design.AddWithoutHistory(std::move(caption));
        const QString path = dir.filePath(QStringLiteral("mine.mevqsl"));
        QVERIFY(design.Save(path).Ok());

        Canvas c;
        QVERIFY(c.commands.OpenDesign(path).Ok());
        QCOMPARE(c.design().Elements().At(0)->_Properties.Text, QStringLiteral("To Radio"));
        QVERIFY(!c.design().IsModified());
    }

    // Save as Template under a name the user has used already asks first; No keeps the old one.
    void saveAsTemplateAsksBeforeReplacing_data()
    {
        QTest::addColumn<UserPrompts::Answer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace") << UserPrompts::Answer::Yes << true;
        QTest::newRow("keep the old one") << UserPrompts::Answer::No << false;
    }
    void saveAsTemplateAsksBeforeReplacing()
    {
        QFETCH(UserPrompts::Answer, answer);
        QFETCH(bool, replaced);
        Canvas c;
        auto box = c.design().Factory().Create(enumRect);
        box->m_rect = {10, 10, 100, 80};
        c.design().AddWithoutHistory(std::move(box));

        AnswerName(QStringLiteral("Mine"));
        c.commands.OnCommand(cmd::FileSaveAsTemplate);
        QVERIFY(c.prompts.messages.isEmpty());  // a new name asks nothing
        const std::vector<TemplateEntry> saved = TemplateStore::Standard().Own();
        QVERIFY(!saved.empty());
        QCOMPARE(saved.front().name, QStringLiteral("Mine"));
        const QByteArray first = ReadFixture(saved.front().path);

        auto more = c.design().Factory().Create(enumRect);
        more->m_rect = {200, 100, 300, 200};
        c.design().AddWithoutHistory(std::move(more));
        c.prompts.answer = answer;
        AnswerName(QStringLiteral("Mine"));
        c.commands.OnCommand(cmd::FileSaveAsTemplate);
        QVERIFY(!c.prompts.messages.isEmpty());
        QCOMPARE(c.prompts.messages.front().text,
                 QStringLiteral("There is a template named Mine already. Replace it?"));
        Design read;
        QVERIFY(read.Load(saved.front().path).Ok());
        QCOMPARE(read.ToBytes() == first, !replaced);
    }

    void saveAsTemplateRefusesAControlCharacter()
    {
        Canvas c;
        AnswerName(QStringLiteral("Field\tDay"));
        c.commands.OnCommand(cmd::FileSaveAsTemplate);
        QCOMPARE(c.prompts.Texts(), QStringList{*TemplateStore::NameProblem(QStringLiteral("\t"))});
        QCOMPARE(int(c.prompts.messages.front().icon), int(UserPrompts::Icon::Warning));
        QVERIFY(TemplateStore::Standard().Own().empty());
    }

    void myStationWritesTheCallSignInCapitals()
    {
        StationDialog dialog(StationDetails{});
        dialog.findChild<QLineEdit*>(QStringLiteral("Call"))->setText(QStringLiteral(" zz2st/p "));
        dialog.findChild<QLineEdit*>(QStringLiteral("Name"))->setText(QStringLiteral(" Station Name "));
        const StationDetails station = dialog.Station();
        QCOMPARE(station.call, QStringLiteral("ZZ2ST/P"));
        QCOMPARE(station.name, QStringLiteral("Station Name"));
    }

    // A call sign is no longer than a call can be, typed or kept in the settings before.
    void myStationTakesACallSignsLength()
    {
        StationDetails station;
        station.call = QString(60000, u'W');
        StationDialog dialog(station);
        QCOMPARE(dialog.Station().call, QString(kMaxCallSignLength, u'W'));
        auto* call = dialog.findChild<QLineEdit*>(QStringLiteral("Call"));
        call->clear();
        QTest::keyClicks(call, QStringLiteral("vp2v/w1abc/qrp/abcdefghij"));
        QCOMPARE(dialog.Station().call, QStringLiteral("VP2V/W1ABC/QRP/ABCDE"));
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_data;
};

QTEST_MAIN(TestTemplateGallery)
#include "tst_templategallery.moc"
