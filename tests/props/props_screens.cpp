// Not a test: shows the sheet of every element kind, page by page, and saves a picture of
// each, so that a person can look at the pages. Usage: props_screens OUTDIR [LOOK]
// Run it on a real display (or Xvfb); with LOOK the program's look of that number is applied.

#include "FakePrompts.h"
#include "FakePropDialogs.h"

#include "model/ControlProperties.h"
#include "model/ControlType.h"
#include "props/ColorButton.h"
#include "props/FontConversion.h"
#include "props/PropImage.h"
#include "props/PropertyPage.h"
#include "props/PropertySheet.h"
#include "props/PropertySheetFactory.h"

#ifdef MEV_PROPS_WITH_LOOKS
#include "app/LookManager.h"
#endif

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Walks the element kinds in the table, builds a property sheet for each over a freshly filled
// record, and turns its tabs one at a time, grabbing the sheet into a PNG per tab. Text art gets
// one extra picture, a grab of the whole screen with a palette open. Afterwards the real font,
// colour and file dialogs are opened in turn; because they block, a timer armed before each call
// takes the picture and closes the dialog. The output directory and the look suffix are shared by
// all these steps.
struct Kind {
    int type;
    const char* name;
};

// The name becomes the start of the picture's file name, so two entries with the same name would
// overwrite each other's pictures.
constexpr Kind kKinds[] = {
    {enmText, "text"},
    {enumImage, "picture"},
    {enumField, "field"},
    {enumComputed, "computed"},
    {enumRect, "rectangle"},
    {enumOutlinedText, "textart"},
    {enumQSOFieldCall, "qsofield"},
    {enumQSOGRID, "qsogrid"},
    {enumQSOFieldDate, "qsodate"},
};

// Runs the event loop for 150 ms so that a page just switched to, or a palette just opened, is
// painted before it is grabbed.
void Settle() { QTest::qWait(150); }

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Checked after QApplication is built, because its constructor removes the options Qt itself
    // understands from argc and argv.
    if (argc < 2) {
        qWarning("usage: props_screens OUTDIR [LOOK]");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QString suffix;
#ifdef MEV_PROPS_WITH_LOOKS
    LookManager looks;
    // Without a second argument the suffix stays empty. With look 2 the rectangle's page is saved
    // as rectangle-Border-2.png, so runs with different looks can share a directory.
    if (argc > 2) {
        looks.Apply(QString::fromLocal8Bit(argv[2]).toInt());
        suffix = QStringLiteral("-") + QString::fromLocal8Bit(argv[2]);
    }
#endif

    std::vector<QUERY> queries = {{QStringLiteral("Contacts"), {QStringLiteral("Call"), QStringLiteral("Band")}}};
    FakePropDialogs dialogs;
    FakePrompts prompts;
    for (const Kind& kind : kKinds) {
        ControlProperties record;
        record.Text = QStringLiteral("CQ DX de DL1ABC");
        record.QueryName = QStringLiteral("Contacts");
        record.ImagePath = QStringLiteral("/home/ham/Pictures/antenna.jpg");
        record.TextFormat = 0x25;
        record.bArtShadow = kind.type == enumOutlinedText && std::string(kind.name) == "textart";
        record.ArtTextColor1 = 0xFFFF0000;
        record.ArtOutlineColor1 = 0xFF0000FF;
        record.BorderType = BorderRoundRect;
        // The record is declared before the sheet and so outlives it; the sheet works on that
        // record by reference.
        auto sheet = MakePropertySheet(kind.type, record, queries, dialogs, prompts);
        sheet->move(40, 40);
        sheet->show();
        for (int page = 0; page < sheet->PageCount(); ++page) {
            sheet->Tabs()->setCurrentIndex(page);
            Settle();
            sheet->grab().save(
                out.filePath(QStringLiteral("%1-%2%3.png")
                                 .arg(QString::fromLatin1(kind.name), sheet->Page(page)->Caption(), suffix)));
        }
        if (kind.type == enumOutlinedText) {
            // The back colour's palette, dropped down, with the whole screen around it.
            sheet->Tabs()->setCurrentIndex(0);
            auto* back = sheet->Page(0)->findChild<ColorButton*>(QStringLiteral("backColor"));
            QTest::mouseClick(back, Qt::LeftButton);
            Settle();
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                out.filePath(QStringLiteral("palette%1.png").arg(suffix)));
            if (back->OpenPalette())
                back->OpenPalette()->close();
        }
        sheet->reject();
    }

    // The real dialogs the pages open, each photographed and closed as soon as it shows.
    QtPropDialogs real;
    // Must be called before the dialog is opened: the timer fires inside the dialog's own event
    // loop. The name is captured by value because this lambda has returned by then.
    const auto shootModal = [&](const QString& name) {
        QTimer::singleShot(400, [&, name] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath(name + suffix + QStringLiteral(".png")));
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    };
    LogFont lf = ControlProperties::DefaultLogFont();
    // 13 points as a negative pixel height: at 96 dpi, 13 * 96 / 72 rounds to 17, giving -17.
    lf.lfHeight = -MulDiv(13, real.LogPixelsY(nullptr), 72);
    shootModal(QStringLiteral("fontdialog"));
    real.ChooseFont(FontFromLogFont(lf), nullptr);
    shootModal(QStringLiteral("colordialog"));
    real.ChooseColor(QColor(255, 0, 0), nullptr);
    shootModal(QStringLiteral("filedialog"));
    real.OpenFileName(nullptr, PropImage::Filters(), QStringLiteral("bmp"));
    return 0;
}
