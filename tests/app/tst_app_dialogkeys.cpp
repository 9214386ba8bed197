// Every dialog of the program worked from the keyboard: each label of a field, each button,
// check box and radio button has an Alt key of its own within the dialog (on every page of a
// property sheet), Enter confirms and Escape cancels from every field the Tab key reaches.

#include "DialogKeys.h"
#include "FakePrompts.h"
#include "FakePropDialogs.h"
#include "FixtureFiles.h"
#include "OwnSettings.h"
#include "PictureBytes.h"

#include "app/AboutDialog.h"
#include "document/CardFace.h"
#include "document/Session.h"
#include "document/TemplateStore.h"
#include "model/ControlProperties.h"
#include "model/ControlType.h"
#include "platform/Languages.h"
#include "print/CardStockFile.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "props/GuidePictureDialog.h"
#include "props/LogFieldDialog.h"
#include "props/PropertySheet.h"
#include "props/PropertySheetFactory.h"
#include "qso/AdifSentLog.h"
#include "qso/Qsos.h"
#include "ui/export/PictureExportDialog.h"
#include "ui/face/FaceDialog.h"
#include "ui/printing/CardCheckDialog.h"
#include "ui/printing/PrintSetupDialog.h"
#include "ui/printrun/PrintRunDialog.h"
#include "ui/printrun/StockEditorDialog.h"
#include "ui/recovery/DesignGuard.h"
#include "ui/recovery/FileStamp.h"
#include "ui/recovery/RecoveryCopiesDialog.h"
#include "ui/recovery/RecoveryStore.h"
#include "ui/templates/StationDialog.h"
#include "ui/templates/TemplateGallery.h"
#include "ui/templates/TemplateNameDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Makes the factory type known to Qt's meta-type system, which addColumn and QFETCH need to carry
// it in a table column. It has to stand at global scope and before the first such use.
Q_DECLARE_METATYPE(DialogKeys::Make)

namespace {
const QByteArray kLog = "<EOH>\n<CALL:4>DX1A<QSO_DATE:8>20240301<EOR><CALL:4>DX2B<QSO_DATE:8>20240302<EOR>\n";
// Written to a file for the stock editor. With widths given first, the two cells end at 10 + 100 +
// 90 = 200, within the 210 mm of an A5 sheet on its side.
const QByteArray kOwnStock = "[Two across]\npage = A5 landscape\ncell = 90 x 140\ngrid = 2 x 1\nmargin = 10 x 4\n"
                             "pitch = 100 x 140\nturned = yes\n";
}  // namespace

// Runs the dialogs through the same checks by way of factories. initTestCase first fills the
// shared members: the log and the contacts taken from it, a saved template, a recovery copy and
// the guard over it. Dialogs lists a named factory for each dialog, AddDialogs turns the list into
// table rows, and the tests make their dialogs from those rows. Factories that capture this read
// the members only when called, so what initTestCase put there has to stay valid for the whole
// run.
class TestDialogKeys : public QObject {
    Q_OBJECT

    OwnSettings m_settings;
    QTemporaryDir m_dir;
    Qsos m_log;
    // Points into m_log, so the log must not change once these are collected.
    std::vector<const QSO*> m_contacts;
    FakePrompts m_prompts;
    FakePropDialogs m_propDialogs;
    ControlProperties m_record;
    std::vector<QUERY> m_queries{{QStringLiteral("Log"), {QStringLiteral("NAME"), QStringLiteral("QTH")}}};
    Session m_session;
    // Held by pointer because it is made only after initTestCase has prepared the recovery folder.
    // Declared after the session, the prompts and the folder, it is destroyed before them.
    std::unique_ptr<DesignGuard> m_guard;
    // What the check before printing says, as long as its dialog is shown.
    CardCheckReport m_findings;

    DialogKeys::Make Sheet(int elementType)
    {
        // elementType is captured by value, as the parameter is gone by the time the factory runs.
        return [this, elementType]() -> std::unique_ptr<QDialog> {
            // Starts from a fresh record, so values a former sheet left there do not show in this
            // one.
            m_record = ControlProperties{};
            m_record.ImagePath = QStringLiteral("/pictures/card.png");
            return MakePropertySheet(elementType, m_record, m_queries, m_propDialogs, m_prompts);
        };
    }
    TemplateStore Templates() const
    {
        // Each store is new but looks at the same two places, so the gallery finds the template
        // that initTestCase saved through another store.
        return TemplateStore(QStringLiteral(":/templates"), m_dir.filePath(QStringLiteral("own templates")));
    }

    // Every dialog, made as the program makes it.
    std::vector<std::pair<const char*, DialogKeys::Make>> Dialogs()
    {
        std::vector<std::pair<const char*, DialogKeys::Make>> dialogs;
        const auto add = [&dialogs](const char* name, const DialogKeys::Make& make) {
            dialogs.emplace_back(name, make);
        };
        add("print run", DialogKeys::Make([this] {
                auto dialog = std::make_unique<PrintRunDialog>(m_log, 1, PrintRunOptions{});
                dialog->SetExportPictures([] {});
                return dialog;
            }));
        add("card stocks", DialogKeys::Make([this] {
                // The file is written again for each dialog, so every editor starts from kOwnStock
                // whatever an earlier one did.
                const QString path = WriteFixture(m_dir.filePath(QStringLiteral("stocks.txt")), kOwnStock);
                return std::make_unique<StockEditorDialog>(CardStockList::Load(path), QStringLiteral("Two across"));
            }));
        add("export pictures", DialogKeys::Make([this] {
                PictureExportSettings settings;
                settings.folder = m_dir.filePath(QStringLiteral("pictures"));
                settings.pattern = QStringLiteral("{CALL}");
                return std::make_unique<PictureExportDialog>(settings, QslRoute::Electronic, m_contacts, m_prompts);
            }));
        add("my station", DialogKeys::Make([] { return std::make_unique<StationDialog>(StationDetails{}); }));
        add("template gallery", DialogKeys::Make([this] {
                // front needs at least one contact; it runs when the dialog is made, after
                // initTestCase has read the log.
                return std::make_unique<TemplateGallery>(Templates(), *m_contacts.front(), StationDetails{},
                                                         QStringLiteral("en"), m_prompts);
            }));
        add("check before printing", DialogKeys::Make([this] {
                // One finding of each kind, so the dialog has both to show: a text cut off on the
                // front of card 1 and an empty field on the back of card 2. The counts are filled
                // in by hand and have to agree with these lists.
                m_findings.cut = {
                    {1, Side::Front, m_contacts.front(), QStringLiteral("NAME"), QStringLiteral("Gwendolyn")}};
                m_findings.empty = {{2, Side::Back, m_contacts.front(), QStringLiteral("QSL_VIA"), QString()}};
                m_findings.cards = 2;
                m_findings.cutCards = 1;
                m_findings.emptyCards = 1;
                // The button as the print commands name it, in the language the test installed.
                return std::make_unique<CardCheckDialog>(m_findings,
                                                         QCoreApplication::translate("PrintCommands", "&Print"));
            }));
        add("template name",
            DialogKeys::Make([] { return TemplateNameDialog(nullptr, TemplateNaming::Save, QStringLiteral("Mine")); }));
        add("template renamed", DialogKeys::Make([] {
                return TemplateNameDialog(nullptr, TemplateNaming::Rename, QStringLiteral("Mine"));
            }));
        add("print setup", DialogKeys::Make([] {
                return std::make_unique<PrintSetupDialog>(QStringList{QStringLiteral("Office")}, PrinterSetup{});
            }));
        add("recovery copies", DialogKeys::Make([this] { return std::make_unique<RecoveryCopiesDialog>(*m_guard); }));
        add("log field", DialogKeys::Make([] {
                return std::make_unique<LogFieldDialog>(QStringList{QStringLiteral("NAME"), QStringLiteral("QTH")});
            }));
        add("about", DialogKeys::Make([] { return std::make_unique<CAboutDlg>(); }));
        add("guide picture", DialogKeys::Make([this] {
                const GuidePicture guide(EmbeddedPicture(SolidPictureBytes({30, 20}, Qt::yellow)),
                                         GuidePicture::kDefaultOpacity);
                return std::make_unique<GuidePictureDialog>(guide, CardFace().Pixels(), m_prompts);
            }));
        add("new label", DialogKeys::Make([] {
                return std::make_unique<FaceDialog>(FaceDialog::Purpose::NewLabel, CardFace(), CardStocks::BuiltIn());
            }));
        add("card size", DialogKeys::Make([] {
                return std::make_unique<FaceDialog>(FaceDialog::Purpose::CardSize, *CardFace::FromMm(63.5, 38.1),
                                                    CardStocks::BuiltIn());
            }));
        // The kind of element is all that differs between these eight factories; the rest of their
        // input is the same.
        add("text sheet", Sheet(enmText));
        add("picture sheet", Sheet(enumImage));
        add("log query sheet", Sheet(enumField));
        add("computed sheet", Sheet(enumComputed));
        add("rectangle sheet", Sheet(enumRect));
        add("text art sheet", Sheet(enumOutlinedText));
        add("QSO grid sheet", Sheet(enumQSOGRID));
        add("QSO field sheet", Sheet(enumQSOFieldCall));
        return dialogs;
    }

    // One row a dialog, in English; or one a dialog and language, the translation installed
    // where the test makes the dialog.
    void AddDialogs(bool everyLanguage = false)
    {
        QTest::addColumn<DialogKeys::Make>("make");
        QTest::addColumn<QString>("language");
        for (const Language& language : Languages::All()) {
            const QString code = QString::fromLatin1(language.code);
            // The system entry gets no row, and without everyLanguage only en passes.
            if (language.IsSystem() || (!everyLanguage && code != QLatin1String("en")))
                continue;
            // The row keeps a factory, not a dialog, since the captions are translated while a
            // dialog is being made. The code in front keeps the row names apart: "en about"
            // instead of "about".
            for (const auto& [name, make] : Dialogs())
                QTest::newRow(qPrintable(everyLanguage ? QStringLiteral("%1 %2").arg(code, QLatin1String(name))
                                                       : QString::fromLatin1(name)))
                    << make << code;
        }
    }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard writable locations away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("MevQSLPrint"));
        QVERIFY(m_settings.IsValid());
        QVERIFY(m_log.ReadAdif(WriteFixture(m_dir.filePath(QStringLiteral("log.adi")), kLog)).Ok());
        for (int i = 0; i < m_log.GetCount(); ++i)
            m_contacts.push_back(&m_log.GetAt(i));
        Design card;
        QVERIFY(Templates().SaveOwn(card, QStringLiteral("Mine")).Ok());
        // A copy a program that ended left behind, for the recovery copies to list.
        const QString recovery = m_dir.filePath(QStringLiteral("Recovery"));
        ProcessIdentity gone = ProcessIdentity::Current();
        // This process's identity with another start is one that no running program has, so the
        // copy counts as left behind.
        gone.started = QStringLiteral("an earlier boot/1");
        QString copy;
        const QString lost = m_dir.filePath(QStringLiteral("lost.mevqsl"));
        // lost.mevqsl itself is not written here: the store gets only its path, a stamp taken of
        // that path and the bytes of the design.
        QVERIFY(RecoveryStore(recovery, gone).Write(&copy, lost, card.ToBytes(), FileStamp::Of(lost)).Ok());
        m_guard = std::make_unique<DesignGuard>(m_session, m_prompts, m_dir.path(), recovery, std::chrono::hours(1));
    }

    // Each key reaches one field or button: two with one key would only take turns at the
    // focus, and a check box or button would never be pressed. Every page of a sheet counts.
    // A translation brings its own keys, so the check runs in every language.
    void everyCaptionHasAnAltKeyOfItsOwn_data() { AddDialogs(true); }
    void everyCaptionHasAnAltKeyOfItsOwn()
    {
        QFETCH(DialogKeys::Make, make);
        QFETCH(QString, language);
        // Declared before the dialog, so the translations are installed when it is built and still
        // there when it is destroyed.
        Translations translations;
        translations.Install(Languages::Find(language));
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* tabs = dialog->findChild<QTabWidget*>();
        // Without tabs the dialog counts as one page. Each page of a sheet is brought to the front
        // before it is examined.
        for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
            if (tabs)
                tabs->setCurrentIndex(page);
            const QStringList problems = DialogKeys::Problems(*dialog);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        }
    }

    // Made at its smallest, a dialog in any language fits the smallest screen of the scale the
    // test runs at (1366 by 768 at 100 %; at 200 %, QT_SCALE_FACTOR=2, the 1920 by 1080 of the
    // smallest screens people run at that scale), and every caption on it is seen whole: a
    // label, a button's text, a group's title wider than its place is cut off.
    void everyDialogFitsTheScreenWithNoTextCutOff_data() { AddDialogs(true); }
    void everyDialogFitsTheScreenWithNoTextCutOff()
    {
        QFETCH(DialogKeys::Make, make);
        QFETCH(QString, language);
        Translations translations;
        translations.Install(Languages::Find(language));
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const qreal scale = dialog->devicePixelRatioF();
        // The larger of hint and minimum in each direction: a hint of 400 x 300 and a minimum of
        // 500 x 200 give 500 x 300.
        const QSize smallest = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        const QSize screen = scale > 1.5 ? QSize(1920, 1080) : QSize(1366, 768);
        // Sizes are in logical pixels, so they are multiplied by the scale before comparing: at 2,
        // a width of 900 takes 1800 of 1920 and fits, while 1000 takes 2000 and does not.
        QVERIFY2(smallest.width() * scale <= screen.width() && smallest.height() * scale <= screen.height(),
                 qPrintable(
                     QStringLiteral("%1 x %2 at %3 %").arg(smallest.width()).arg(smallest.height()).arg(scale * 100)));
        // Texts are looked at in the smallest size, where there is least room for them.
        dialog->resize(smallest);
        auto* tabs = dialog->findChild<QTabWidget*>();
        for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
            if (tabs)
                tabs->setCurrentIndex(page);
            // Lets the layout place the widgets for the new page and size; measuring before that
            // could use the old places.
            QApplication::processEvents();
            const QStringList cut = DialogKeys::CutOffTexts(*dialog);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }
    }

    void enterConfirmsFromEveryField_data() { AddDialogs(); }
    void enterConfirmsFromEveryField()
    {
        QFETCH(DialogKeys::Make, make);
        // Answers gets the factory rather than a dialog, because a dialog that Enter has confirmed
        // is finished and the next field needs a new one.
        const QStringList wrong = DialogKeys::Answers(make, Qt::Key_Return);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void escapeCancelsFromEveryField_data() { AddDialogs(); }
    void escapeCancelsFromEveryField()
    {
        // The language in the row is not fetched: without everyLanguage the rows are for English,
        // and no translation is installed here.
        QFETCH(DialogKeys::Make, make);
        const QStringList wrong = DialogKeys::Answers(make, Qt::Key_Escape);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_app_dialogkeys.moc"
