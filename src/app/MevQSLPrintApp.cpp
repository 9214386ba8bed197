#include "MevQSLPrintApp.h"

#include "AboutDialog.h"
#include "platform/AppInfo.h"
#include "platform/CommandIds.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyleFactory>

CMevQSLPrintApp::CMevQSLPrintApp(UrlOpener& opener, QString documentsRoot)
    : m_opener(opener), m_documents(std::move(documentsRoot))
{
}

CMevQSLPrintApp::~CMevQSLPrintApp()
{
    // The frame and its canvas go before the printer and settings they may still use.
    m_frame.reset();
}

bool CMevQSLPrintApp::InitInstance(const CanvasFactory& makeCanvas)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(AppInfo::kCompany));
    QCoreApplication::setApplicationName(QString::fromLatin1(AppInfo::kAppName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::kVersion));
    // Every look is a palette and style sheet over the same base style, so the looks differ
    // only where we want them to.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // A missing Documents folder is not an error: the file dialogs start elsewhere.
    m_documents.Ensure();
    m_documents.InstallHelpPage();

    m_nAppLook = m_settings.ReadApplicationLook();

    m_frame = std::make_unique<CMainFrame>(*this);
    if (!m_frame->Create(makeCanvas)) {
        m_frame.reset();
        return false;
    }
    const QByteArray geometry = m_settings.WindowGeometry();
    if (geometry.isEmpty() || !m_frame->restoreGeometry(geometry)) {
        // First start: a window that shows the whole card at zoom 2 where the screen allows.
        QSize size(1180, 940);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size() * 0.95);
        m_frame->resize(size);
    }
    m_frame->show();
    return true;
}

int CMevQSLPrintApp::ExitInstance()
{
    m_frame.reset();
    return 0;
}

QPrinter& CMevQSLPrintApp::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CMevQSLPrintApp::HandlesCommand(int id) const
{
    return id == cmd::AppAbout || id == cmd::HelpFinder || id == cmd::FilePrintSetup || id == cmd::AppExit;
}

void CMevQSLPrintApp::OnCommand(int id)
{
    switch (id) {
    case cmd::AppAbout: OnAppAbout(); break;
    case cmd::HelpFinder: OnHelpFinder(); break;
    case cmd::FilePrintSetup: OnFilePrintSetup(); break;
    case cmd::AppExit: OnAppExit(); break;
    default: break;
    }
}

void CMevQSLPrintApp::OnAppAbout()
{
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}

void CMevQSLPrintApp::OnHelpFinder()
{
    // A missing page opens nothing and reports nothing; handing the desktop a file that is
    // not there would only make it show an error of its own.
    const QString page = m_documents.HelpPagePath();
    if (page.isEmpty() || !QFileInfo::exists(page))
        return;
    m_opener.Open(QUrl::fromLocalFile(page));
}

void CMevQSLPrintApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_frame.get());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.exec();
}

void CMevQSLPrintApp::OnAppExit()
{
    if (m_frame)
        m_frame->close();
}
