#include "KeyTips.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QTimer>

// Steps over a doubled && as one literal ampersand, so "Save && E&xit" gives X. The loop stops one
// short of the end, as an & in last place has no letter after it.
QChar MnemonicOf(const QString& label)
{
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&')
            continue;
        if (label[i + 1] == u'&') {
            ++i;
            continue;
        }
        return label[i + 1].toUpper();
    }
    return {};
}

namespace {
// A key tip is pressed as one key: a letter or digit of the keyboard's own, never one of the
// scripts that are typed through an input method ("日本語" gets a Latin letter).
bool OnOneKey(QChar c)
{
    if (!c.isLetterOrNumber())
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo: return false;
    default: return true;
    }
}
}  // namespace

QStringList AssignKeyTips(const std::vector<std::pair<QString, QString>>& labelsAndTips)
{
    QStringList tips;
    QSet<QString> used;
    for (const auto& [label, tip] : labelsAndTips) {
        tips << tip.toUpper();
        if (!tip.isEmpty())
            used.insert(tip.toUpper());
    }
    auto take = [&used](const QString& candidate) {
        if (candidate.isEmpty() || used.contains(candidate))
            return false;
        used.insert(candidate);
        return true;
    };
    for (size_t i = 0; i < labelsAndTips.size(); ++i) {
        if (!tips[i].isEmpty())
            continue;
        const QString& label = labelsAndTips[i].first;
        QString plain = label;
        plain.remove(u'&');
        QStringList candidates;
        if (const QChar m = MnemonicOf(label); OnOneKey(m))
            candidates << QString(m);
        for (const QString& word : plain.split(u' ', Qt::SkipEmptyParts))
            if (OnOneKey(word[0]))
                candidates << QString(word[0].toUpper());
        for (const QChar c : plain)
            if (c.isLetter() && OnOneKey(c))
                candidates << QString(c.toUpper());
        for (char c = 'A'; c <= 'Z'; ++c)
            candidates << QString(QChar(c));
        for (char c = '1'; c <= '9'; ++c)
            candidates << QString(QChar(c));
        for (const QString& c : candidates)
            if (take(c)) {
                tips[i] = c;
                break;
            }
    }
    return tips;
}

KeyTips::KeyTips(QWidget* window, Level topLevel, QObject* parent)
    : QObject(parent), m_window(window), m_topLevel(std::move(topLevel))
{
    qApp->installEventFilter(this);
}

KeyTips::~KeyTips()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyTips::Show()
{
    // Clearing first keeps a repeated Show from stacking a second copy of the first level.
    Hide();
    Push(m_topLevel(), {});
}

// Ends the mode without calling any level's leave; Back is the one place that does.
void KeyTips::Hide()
{
    m_levels.clear();
    m_typed.clear();
    m_numbered.clear();
    ClearBadges();
}

void KeyTips::Push(std::vector<KeyTipEntry> entries, std::function<void()> leave)
{
    m_levels.push_back({std::move(entries), std::move(leave)});
    m_typed.clear();
    m_numbered.clear();
    Render();
}

// Undoes one thing at a time: typed letters or a numbered choice first, the level itself only when
// there are none.
void KeyTips::Back()
{
    if (m_levels.empty())
        return;
    if (!m_numbered.empty() || !m_typed.isEmpty()) {
        m_typed.clear();
        m_numbered.clear();
        Render();
        return;
    }
    // Copied because the pop destroys the level that holds it. It runs after the pop, so whatever
    // it sets off finds the stack already one level shorter.
    const std::function<void()> leave = m_levels.back().leave;
    m_levels.pop_back();
    if (leave)
        leave();
    if (m_levels.empty())
        Hide();
    else
        Render();
}

QStringList KeyTips::ShownTips() const { return m_shown; }

void KeyTips::ClearBadges()
{
    m_badges.clear();
    m_shown.clear();
}

void KeyTips::Render()
{
    ClearBadges();
    if (m_levels.empty())
        return;
    const auto& entries = m_levels.back().entries;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const KeyTipEntry& e = entries[i];
        if (!e.anchor || !e.anchor->isVisible() || e.tip.isEmpty())
            continue;
        QString text = e.tip.toUpper();
        // If entries 2 and 5 share the tip S they show as S1 and S2 and the others are hidden. The
        // number is the place in m_numbered, which Type uses to find the entry again.
        if (!m_numbered.empty()) {
            const auto pos = std::find(m_numbered.begin(), m_numbered.end(), i);
            if (pos == m_numbered.end())
                continue;
            text += QString::number(pos - m_numbered.begin() + 1);
        } else if (!text.startsWith(m_typed)) {
            continue;
        }
        // The badge is a child of the anchor's own top-level window, so it appears on a popup as
        // well as on the frame, and its position is in that window's coordinates.
        QWidget* host = e.anchor->window();
        auto badge = std::make_unique<QLabel>(text, host);
        badge->setObjectName(QStringLiteral("KeyTip"));
        badge->setAlignment(Qt::AlignCenter);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setEnabled(e.anchor->isEnabled());
        badge->adjustSize();
        const QSize size = badge->sizeHint().expandedTo(QSize(16, 16));
        badge->resize(size);
        const QRect r(e.anchor->mapTo(host, QPoint(0, 0)), e.anchor->size());
        QPoint at;
        // Over the picture of a small button or menu item; across the lower edge of a large
        // button or tab, where it hides the least of the label.
        if (e.place == KeyTipEntry::Place::IconCorner)
            at = QPoint(r.left() + 3, r.bottom() - size.height() + 3);
        else
            at = QPoint(r.center().x() - size.width() / 2, r.bottom() - size.height() / 3);
        // Keeps the badge inside its window. The inner max matters where the window is smaller
        // than the badge: std::clamp is undefined when the upper limit lies below the lower.
        at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - size.width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, host->height() - size.height())));
        badge->move(at);
        badge->show();
        badge->raise();
        m_shown << text;
        m_badges.push_back(std::move(badge));
    }
}

void KeyTips::Activate(const KeyTipEntry& entry)
{
    // A disabled element runs nothing; its level stays and shows all its tips again.
    if (entry.anchor && !entry.anchor->isEnabled()) {
        m_typed.clear();
        m_numbered.clear();
        Render();
        return;
    }
    if (entry.next) {
        if (entry.run)
            entry.run();
        // Copies, because the timer fires after this call has returned. By then a click may have
        // ended the mode, and in that case no level is pushed.
        auto next = entry.next;
        auto leave = entry.leave;
        // The level appears once the popup or tab it belongs to has been laid out.
        QTimer::singleShot(0, this, [this, next, leave] {
            if (!m_levels.empty())
                Push(next(), leave);
        });
        return;
    }
    Hide();
    // Menus open in a loop of their own; start them after this key press is finished.
    if (entry.run)
        QTimer::singleShot(0, this, entry.run);
}

void KeyTips::Type(QChar c)
{
    if (m_levels.empty())
        return;
    const auto& entries = m_levels.back().entries;
    if (!m_numbered.empty()) {
        const int n = c.digitValue();
        if (n >= 1 && n <= static_cast<int>(m_numbered.size())) {
            const KeyTipEntry entry = entries[m_numbered[n - 1]];
            m_numbered.clear();
            Activate(entry);
        }
        return;
    }
    const QString typed = m_typed + c.toUpper();
    std::vector<int> exact;
    bool longer = false;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const KeyTipEntry& e = entries[i];
        if (!e.anchor || !e.anchor->isVisible() || e.tip.isEmpty())
            continue;
        const QString tip = e.tip.toUpper();
        if (tip == typed)
            exact.push_back(i);
        else if (tip.startsWith(typed))
            longer = true;
    }
    if (exact.empty() && !longer)
        return;  // no such tip: the key is ignored and the tips stay
    m_typed = typed;
    if (exact.size() == 1 && !longer) {
        const KeyTipEntry entry = entries[exact.front()];
        m_typed.clear();
        Activate(entry);
        return;
    }
    if (exact.size() > 1) {
        m_numbered = exact;
        m_typed.clear();
    }
    Render();
}

bool KeyTips::LevelVisible() const
{
    if (m_levels.empty())
        return false;
    for (const KeyTipEntry& e : m_levels.back().entries)
        if (e.anchor && e.anchor->isVisible())
            return true;
    return false;
}

bool KeyTips::OwnsWidget(QObject* object) const
{
    // A filter on the application also sees events sent to objects that are not widgets, such as
    // the native window; refusing those keeps one key from being handled twice.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !m_window)
        return false;
    // A dialog or message box over the window has keys of its own: Alt+Y answers "Yes" there.
    // The window's popups (the File menu, a collapsed panel) are the key tips' own levels.
    QWidget* top = widget->window();
    while (top && top != m_window) {
        if (qobject_cast<QDialog*>(top))
            return false;
        QWidget* parent = top->parentWidget();
        top = parent ? parent->window() : nullptr;
    }
    return top == m_window;
}

bool KeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Qt sends ShortcutOverride ahead of KeyPress for the same key, and accepting it makes Qt
    // deliver the key instead of running a shortcut. Back and Type therefore act on the KeyPress
    // alone, once per stroke.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!OwnsWidget(watched))
            break;
        const bool press = event->type() == QEvent::KeyPress;
        if (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta) {
            if (!press || key->isAutoRepeat())
                break;
            // Alt pressed alone shows the tips; a second Alt while they are shown hides them.
            if (IsShown())
                Hide();
            else
                Show();
            return true;
        }
        if (!IsShown())
            break;
        // The popup the level belonged to has gone (closed by the window system, say):
        // the keys are the user's again.
        if (!LevelVisible()) {
            Hide();
            break;
        }
        const QString text = key->text();
        QChar c = text.size() == 1 ? text[0] : QChar();
        // A key held with Alt may arrive without text, so the key code stands in: Key_F is 5 past
        // Key_A, which gives F.
        if (c.isNull() && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            c = QChar(u'A' + (key->key() - Qt::Key_A));
        if (c.isNull() && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            c = QChar(u'0' + (key->key() - Qt::Key_0));
        if (key->key() == Qt::Key_Escape) {
            if (press)
                Back();
            event->accept();
            return true;
        }
        if (c.isLetterOrNumber() && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            // Accepting the override keeps mnemonics and accelerators from running as well.
            event->accept();
            if (press)
                Type(c);
            return true;
        }
        // Any other key (Alt+Backspace, arrows, F-keys) ends key-tip mode and goes on; an
        // accelerator takes the key at the override already, so end the mode there.
        Hide();
        break;
    }
    // The click is not swallowed; it ends the mode and still reaches the widget.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (IsShown() && OwnsWidget(watched))
            Hide();
        break;
    case QEvent::ApplicationStateChange:
        if (IsShown() && QGuiApplication::applicationState() != Qt::ApplicationActive)
            Hide();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
