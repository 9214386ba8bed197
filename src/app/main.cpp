// MevQSLPrint: design QSL cards, load an ADIF log, print a card for every contact.

#include "platform/AppInfo.h"
#include "MevQSLPrintApp.h"
#include "canvas/CanvasArea.h"
#include "canvas/ChildView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    DesktopUrlOpener opener;
    CMevQSLPrintApp app(opener);
    const bool started = app.InitInstance([&app](QWidget* parent) {
        auto* view = new CChildView;
        auto* area = new CanvasArea(view, parent);
        view->SetDocumentsFolder(app.Documents().Path());
        if (auto* frame = qobject_cast<CMainFrame*>(parent)) {
            QObject::connect(view, &CChildView::statusMessage, frame, &CMainFrame::ShowStatusMessage);
            QObject::connect(view, &CChildView::commandStatesChanged, frame, &CMainFrame::ScheduleCommandUIUpdate);
        }
        return CanvasParts{area, view};
    });
    if (!started)
        return 1;
    // The view opens the last design once its window exists, so a design that cannot be read
    // is reported on the status bar of a frame the user can already see.
    if (auto* area = qobject_cast<CanvasArea*>(app.MainFrame()->View()))
        area->View()->OpenLastDesign();
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
