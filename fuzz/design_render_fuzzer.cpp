// A design file as the reader takes it, then each side of the card drawn the ways the program
// draws it: on the canvas at zoom 1 with every element selected over its guide picture, at zoom 2
// and at the largest zoom a label is shown at, and printed at 300 dpi bound to a contact with a
// record of fields and to the station, onto the printed face as printing and picture export draw
// it, as the check before printing measures it too. Whatever the reader accepts must draw and
// measure, in bounded time, without undefined behaviour.

#include "FuzzApp.h"
#include "FuzzTarget.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
#include "model/PaintContext.h"
#include "print/CardCheck.h"
#include "qso/Qso.h"

#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Design design;
    if (!design.LoadBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))).Ok())
        return 0;

    QSO contact = SampleContact();
    contact.QslRcvd = true;
    const StationDetails station = SampleStation();
    const QSO* const card[] = {&contact};
    for (const Side side : {Side::Front, Side::Back}) {
        if (side == Side::Back && !design.HasBack())
            break;
        design.Show(side);
        RenderOptions canvas;
        canvas.side = side;
        canvas.guide = true;
        design.SetZoom(1);
        design.SelectAll();
        RenderCardImage(design, 96, canvas);
        design.ClearSelection();

        for (const int zoom : {2, kMaxZoom}) {
            design.SetZoom(zoom);
            RenderCardImage(design, 96, canvas);
        }

        design.SetZoom(1);
        RenderOptions printing = PrintedCard(card, &station);
        printing.side = side;
        RenderPrintedCard(design, 300, printing);
        CheckCards(design, std::span(&side, 1), {&contact}, 1, &station);
    }
    return 0;
}
