#pragma once
// Key tips: while Alt is pressed (and after it is released, until Escape or a click) every
// element of the ribbon shows a small letter; typing it runs the element or opens the next
// level (a tab's buttons, the File menu, a collapsed panel). Escape steps back a level.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

struct KeyTipEntry {
    enum class Place { BelowCenter, IconCorner };

    QPointer<QWidget> anchor;
    QString tip;  // as given; shown and matched upper-case
    Place place = Place::BelowCenter;
    // What typing the tip does. With `next` set the element opens a level: `run` opens it
    // (selects the tab, shows the menu) and `next` lists that level's entries.
    std::function<void()> run;
    std::function<std::vector<KeyTipEntry>()> next;
    // Escape out of the level this entry opened (closes a popup).
    std::function<void()> leave;
};

// The letter after '&' in a label, upper-case; null when there is none.
QChar MnemonicOf(const QString& label);
// Gives each element of a level without a key tip of its own one that no other element of
// the level uses: its mnemonic, a word's first letter, another letter of its label, or a
// free letter. Elements keep the tips they were given, even where two share one.
QStringList AssignKeyTips(const std::vector<std::pair<QString, QString>>& labelsAndTips);

class KeyTips : public QObject {
    Q_OBJECT
public:
    using Level = std::function<std::vector<KeyTipEntry>()>;

    // window: the frame whose keys are watched; topLevel lists the first level's entries.
    KeyTips(QWidget* window, Level topLevel, QObject* parent = nullptr);
    ~KeyTips() override;

    void Show();
    void Hide();
    bool IsShown() const { return !m_levels.empty(); }
    int Depth() const { return static_cast<int>(m_levels.size()); }
    // The tips on screen, in entry order (upper-case).
    QStringList ShownTips() const;
    // Feeds one typed character, as a key press would.
    void Type(QChar c);
    void Back();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LevelState {
        std::vector<KeyTipEntry> entries;
        std::function<void()> leave;
    };
    void Push(std::vector<KeyTipEntry> entries, std::function<void()> leave);
    void Render();
    void ClearBadges();
    void Activate(const KeyTipEntry& entry);
    bool OwnsWidget(QObject* object) const;
    bool LevelVisible() const;

    QPointer<QWidget> m_window;
    Level m_topLevel;
    std::vector<LevelState> m_levels;
    QString m_typed;
    // Entries whose tips collided; they are shown numbered until one is picked.
    std::vector<int> m_numbered;
    std::vector<std::unique_ptr<QLabel>> m_badges;
    QStringList m_shown;
};
