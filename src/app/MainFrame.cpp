#include "MainFrame.h"

#include "ActionButton.h"
#include "ApplicationButton.h"
#include "Icons.h"
#include "KeyTips.h"
#include "MevQSLPrintApp.h"
#include "Ribbon.h"
#include "RibbonBuilder.h"
#include "RibbonTables.h"
#include "SupportLinks.h"
#include "actions/CommandIds.h"
#include "platform/AppInfo.h"
#include "platform/SettingsFile.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

CMainFrame::CMainFrame(CMevQSLPrintApp& app) : m_app(app)
{
    setWindowTitle(QString::fromLatin1(AppInfo::kAppName));
    setWindowIcon(Icons::ApplicationIcon());
}

// Defined here because the header only forward-declares KeyTips, and unique_ptr needs the complete
// type to delete it.
CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create(const CanvasFactory& makeCanvas)
{
    const CanvasParts canvas = makeCanvas ? makeCanvas(this) : CanvasParts{};
    if (!canvas.widget)
        return false;
    m_view = canvas.widget;
    m_mayClose = canvas.mayClose;
    setCentralWidget(m_view);
    // The canvas takes every key: the frame hands its focus on, and nothing on the ribbon
    // takes focus when clicked.
    if (m_view->focusPolicy() == Qt::NoFocus)
        m_view->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);
    m_router.SetTarget(CommandHandler::Canvas, canvas.canvas);
    m_router.SetTarget(CommandHandler::Session, canvas.session);
    m_router.SetTarget(CommandHandler::Frame, this);
    m_router.SetTarget(CommandHandler::Application, &m_app);
    m_actions = std::make_unique<CommandActions>(m_router);
    // The frame carries every action, so their keys work wherever the focus is in the window.
    addActions(m_actions->All());

    m_ribbon = new Ribbon(*m_actions, this);
    RibbonBuilder::Build(*m_ribbon);
    setMenuWidget(m_ribbon);

    CreateStatusBar();
    m_keyTips = std::make_unique<KeyTips>(this, [this] { return m_ribbon->TopKeyTips(); });

    // Applying the look also gives every action its first state; after that the commands
    // follow what the canvas says has changed.
    OnApplicationLook(m_app.AppLook());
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
    // The log loaded last is offered at start, and again once the loaded list is cleared.
    auto* lastLog = new QToolButton(bar);
    lastLog->setObjectName(QStringLiteral("LoadLastLog"));
    lastLog->setFocusPolicy(Qt::NoFocus);
    lastLog->setAutoRaise(true);
    lastLog->setIcon(Icons::Icon(QStringLiteral("load-qsos"), Icons::kSmall));
    lastLog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lastLog->setProperty("command", cmd::LoadLastLog);
    ShowOfferedAction(lastLog, m_actions->Action(cmd::LoadLastLog));
    bar->addPermanentWidget(lastLog);
    m_qsoCount = new QLabel(bar);
    m_qsoCount->setObjectName(QStringLiteral("QsoCount"));
    bar->addPermanentWidget(m_qsoCount);
    ShowQsoCount(0);
}

void CMainFrame::ShowQsoCount(int count)
{
    // One contact has its own wording; larger counts use the locale's digit grouping, so 1234
    // reads "1,234 QSOs loaded" in US English.
    m_qsoCount->setText(count == 0   ? tr("No QSOs loaded")
                        : count == 1 ? tr("1 QSO loaded")
                                     : tr("%1 QSOs loaded").arg(QLocale().toString(count)));
}

void CMainFrame::AddCanvasMenu(QWidget* canvas)
{
    // A 0 in the table stands for a separator, and a command without an action is left out.
    for (const int command : RibbonTables::CanvasMenu()) {
        if (command == 0) {
            auto* separator = new QAction(canvas);
            separator->setSeparator(true);
            canvas->addAction(separator);
        } else if (QAction* action = m_actions->Action(command)) {
            canvas->addAction(action);
        }
    }
    canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CMainFrame::ShowStatusMessage(const QString& text)
{
    m_passingMessage = text;
    m_statusMessage->setToolTip(text);
    ShowStatusText();
    // The message clears itself after a while; the product pane never changes.
    QTimer::singleShot(15000, this, [this, text] {
        // Timers are not cancelled, so each one checks that its own text is still current. If A is
        // shown at 0 s and B at 10 s, A's timer finds B at 15 s and leaves it, and B's timer
        // clears it at 25 s.
        if (m_passingMessage == text) {
            m_passingMessage.clear();
            ShowStatusText();
        }
    });
}

// The description of the command under the pointer, while there is one; else the passing
// message.
void CMainFrame::ShowStatusText() { m_statusMessage->setText(m_statusTip.isEmpty() ? m_passingMessage : m_statusTip); }

bool CMainFrame::event(QEvent* event)
{
    // A command's status tip goes beside the product pane: a status bar message would hide
    // the pane, which always reads the product name.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip brings the passing message back. A tip can arrive before the status bar is
        // made, hence the null check.
        m_statusTip = static_cast<QStatusTipEvent*>(event)->tip();
        if (m_statusMessage)
            ShowStatusText();
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::RouteCommand(int command) { return m_actions && m_actions->Trigger(command); }

void CMainFrame::UpdateCommandUI()
{
    // Cleared before the refresh, so that a change reported while it runs can schedule another
    // one.
    m_updatePending = false;
    if (m_actions)
        m_actions->Refresh();
}

void CMainFrame::ScheduleCommandUIUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    if (m_view)
        m_view->setFocus();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_mayClose && !m_mayClose()) {
        event->ignore();
        return;
    }
    if (m_keyTips)
        m_keyTips->Hide();
    // Closing, there is no window left to say it in.
    if (const Result<> kept = m_app.Settings().WriteWindowGeometry(saveGeometry()); !kept.Ok())
        qWarning("%s", qPrintable(SettingsFile::Failure(kept.Error())));
    QMainWindow::closeEvent(event);
}

bool CMainFrame::OnCommand(int id)
{
    if (id >= cmd::LookFirst && id <= cmd::LookLast) {
        OnApplicationLook(id);
        return true;
    }
    const AppSettings& settings = m_app.Settings();
    switch (id) {
    case cmd::WebLocation: m_app.OpenUrl(QUrl(settings.WebLocation())); break;
    case cmd::TechnicalSupport: m_app.OpenUrl(QUrl(settings.SupportGroup())); break;
    case cmd::ReportBug: m_app.OpenUrl(SupportLinks::ErrorReportUrl(settings.SupportMailbox())); break;
    default: return false;
    }
    return true;
}

void CMainFrame::Describe(CommandContext& context) const { context.look = m_app.AppLook(); }

void CMainFrame::OnApplicationLook(int look)
{
    const WaitCursor wait;
    m_app.SetAppLook(look);

    const LookSpec spec = LookFor(look);
    ApplicationButton* button = m_ribbon->AppButton();
    button->SetPicture(spec.buttonPicture ? Icons::ApplicationIcon() : QIcon());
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

    if (const Result<> kept = m_app.Settings().WriteApplicationLook(look); !kept.Ok())
        ShowStatusMessage(SettingsFile::Failure(kept.Error()));
    // The Style menu's mark follows the look, however it was chosen.
    UpdateCommandUI();
}
