#pragma once
// The modal sheet "Properties": the pages of one element as tabs, OK and Cancel.
//
// A page is initialised the first time its tab is shown (the first tab when the sheet opens).
// Leaving a page, by another tab or by OK, first checks its integer boxes: one that does not
// hold an integer shows "Enter an integer.", gets the focus back and keeps the page. OK then
// applies every page that was shown, in tab order; a page whose apply fails is brought to the
// front and the sheet stays open. Cancel applies nothing.

#include <QDialog>
#include <memory>
#include <vector>

class PropertyPage;
class QPushButton;
class QTabWidget;
class UserPrompts;

class PropertySheet : public QDialog {
    Q_OBJECT

public:
    explicit PropertySheet(UserPrompts& prompts, QWidget* parent = nullptr);

    // Adds a page as the next tab, captioned with the page's caption.
    void AddPage(std::unique_ptr<PropertyPage> page);

    int PageCount() const { return int(m_pages.size()); }
    PropertyPage* Page(int index) const { return m_pages.at(std::size_t(index)); }
    PropertyPage* CurrentPage() const;
    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTabChanged(int index);
    // False, after telling the user and putting the focus into the box, when one of the page's
    // integer boxes does not hold an integer.
    bool CanLeave(PropertyPage* page);
    void ShowPage(PropertyPage* page);

    UserPrompts* m_prompts;
    QTabWidget* m_tabs;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<PropertyPage*> m_pages;  // owned by the tab widget
    PropertyPage* m_shown = nullptr;     // the page the user sees, once the sheet is open
};
