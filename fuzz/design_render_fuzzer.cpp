// A design file as the reader takes it, then the card drawn the ways the program draws it: on the
// canvas at zoom 1 with every element selected, at zoom 2, and printed at 300 dpi bound to a
// contact with a record of fields and to the station, as the check before printing measures it
// too. Whatever the reader accepts must draw and measure, in bounded time, without undefined
// behaviour.

#include "FuzzApp.h"
#include "FuzzTarget.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "document/TemplateCard.h"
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

    design.SelectAll();
    RenderCardImage(design, 96, RenderOptions{});
    design.ClearSelection();

    design.SetZoom(2);
    RenderCardImage(design, 96, RenderOptions{});

    design.SetZoom(1);
    QSO contact = SampleContact();
    contact.QslRcvd = true;
    const StationDetails station = SampleStation();
    const QSO* const card[] = {&contact};
    RenderCardImage(design, 300, PrintedCard(card, &station));
    CheckCards(design, {&contact}, 1, &station);
    return 0;
}
