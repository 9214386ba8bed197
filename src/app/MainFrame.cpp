#include "MainFrame.h"

#include "platform/AppInfo.h"
#include "ApplicationButton.h"
#include "IconFactory.h"
#include "KeyTips.h"
#include "MevQSLPrintApp.h"
#include "Ribbon.h"
#include "RibbonBuilder.h"
#include "RibbonTables.h"
#include "SupportLinks.h"
#include "platform/CommandIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

CMainFrame::CMainFrame(CMevQSLPrintApp& app) : m_app(app)
{
    setWindowTitle(QString::fromLatin1(AppInfo::kAppName));
    setWindowIcon(IconFactory::ApplicationIcon());
}

CMainFrame::~CMainFrame()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool CMainFrame::Create(const CanvasFactory& makeCanvas)
{
    const CanvasParts canvas = makeCanvas ? makeCanvas(this) : CanvasParts{};
    if (!canvas.widget)
        return false;
    m_view = canvas.widget;
    setCentralWidget(m_view);
    // The canvas takes every key: the frame hands its focus on, and nothing on the ribbon
    // takes focus when clicked.
    if (m_view->focusPolicy() == Qt::NoFocus)
        m_view->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);
    m_router.SetTargets({canvas.target, this, &m_app});

    m_ribbon = new Ribbon(this);
    RibbonBuilder::Build(*m_ribbon);
    m_ribbon->SetStateSource([this](int command) { return m_router.State(command); });
    connect(m_ribbon, &Ribbon::CommandTriggered, this, &CMainFrame::RouteCommand);
    setMenuWidget(m_ribbon);
    m_ribbon->SetTitle(windowTitle());
    connect(this, &QWidget::windowTitleChanged, m_ribbon, &Ribbon::SetTitle);

    CreateStatusBar();
    CreateAccelerators();
    m_keyTips = std::make_unique<KeyTips>(this, [this] { return m_ribbon->TopKeyTips(); });

    OnApplicationLook(m_app.AppLook());

    // Buttons follow their handlers whenever the user has done something, the way an idle
    // pass would refresh them.
    qApp->installEventFilter(this);
    UpdateCommandUI();
    m_view->setFocus();
    return true;
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    m_statusPane = new QLabel(QString::fromLatin1(AppInfo::kProductName), bar);
    m_statusPane->setObjectName(QStringLiteral("StatusPane"));
    m_statusPane->setProperty("command", cmd::StatusPaneProduct);
    m_statusPane->setAccessibleName(QString::fromLatin1(AppInfo::kProductName));
    bar->addWidget(m_statusPane);
    m_statusMessage = new QLabel(bar);
    m_statusMessage->setObjectName(QStringLiteral("StatusMessage"));
    bar->addWidget(m_statusMessage, 1);
}

void CMainFrame::ShowStatusMessage(const QString& text)
{
    m_statusMessage->setText(text);
    m_statusMessage->setToolTip(text);
    // The message clears itself after a while; the product pane never changes.
    QTimer::singleShot(15000, m_statusMessage, [label = m_statusMessage, text] {
        if (label->text() == text)
            label->clear();
    });
}

void CMainFrame::CreateAccelerators()
{
    for (const AcceleratorDef& accel : RibbonTables::Accelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(accel.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accel.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { RouteCommand(command); });
    }
}

bool CMainFrame::RouteCommand(int command)
{
    const bool ran = m_router.Execute(command);
    ScheduleUpdate();
    return ran;
}

void CMainFrame::UpdateCommandUI()
{
    m_updatePending = false;
    if (m_ribbon)
        m_ribbon->UpdateCommandStates();
}

void CMainFrame::ScheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandUI);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
        ScheduleUpdate();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    if (m_view)
        m_view->setFocus();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_keyTips)
        m_keyTips->Hide();
    m_app.Settings().WriteWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

bool CMainFrame::HandlesCommand(int id) const
{
    return (id >= cmd::LookFirst && id <= cmd::LookLast) || id == cmd::WebLocation || id == cmd::ReportBug ||
           id == cmd::TechnicalSupport;
}

void CMainFrame::OnCommand(int id)
{
    if (id >= cmd::LookFirst && id <= cmd::LookLast) {
        OnApplicationLook(id);
        return;
    }
    const AppSettings& settings = m_app.Settings();
    switch (id) {
    case cmd::WebLocation: m_app.Opener().Open(QUrl(settings.WebLocation())); break;
    case cmd::TechnicalSupport: m_app.Opener().Open(QUrl(settings.SupportGroup())); break;
    case cmd::ReportBug: m_app.Opener().Open(SupportLinks::ErrorReportUrl(settings.SupportMailbox())); break;
    default: break;
    }
}

void CMainFrame::UpdateCommand(int id, CommandState& state) const
{
    if (id >= cmd::LookFirst && id <= cmd::LookLast)
        state.checked = id == m_app.AppLook();
}

void CMainFrame::OnApplicationLook(int look)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_app.SetAppLook(look);

    const LookSpec spec = LookFor(look);
    ApplicationButton* button = m_ribbon->AppButton();
    button->SetPicture(spec.buttonPicture ? IconFactory::Icon(Strip::AppButton, 0) : QIcon());
    button->SetLabel(spec.buttonText);
    button->SetButtonSize(spec.buttonSize);

    const LookColors& colors = m_looks.Apply(look);
    if (spec.windows7Mode)
        m_ribbon->SetWindows7Mode(*spec.windows7Mode);
    m_ribbon->ApplyColors(colors);

    if (QLayout* l = layout())
        l->activate();
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();

    m_app.Settings().WriteApplicationLook(look);
    QApplication::restoreOverrideCursor();
}
