#include "RibbonCategory.h"

#include "RibbonButton.h"
#include "RibbonPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>

namespace {
constexpr int kSpacing = 3;
constexpr int kMargin = 4;
}  // namespace

RibbonCategory::RibbonCategory(const QString& name, QWidget* parent) : QWidget(parent), m_name(name)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, 3, kMargin, 3);
    row->setSpacing(kSpacing);
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void RibbonCategory::AddPanel(RibbonPanel* panel)
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->insertWidget(row->count() - 1, panel);
    m_panels.push_back(panel);
}

QSize RibbonCategory::sizeHint() const { return {400, RibbonButton::kLargeHeight + 2 + 30}; }

QSize RibbonCategory::minimumSizeHint() const { return {0, sizeHint().height()}; }

void RibbonCategory::Fit(int width)
{
    if (m_panels.empty())
        return;
    const int n = static_cast<int>(m_panels.size());
    const int available = width - 2 * kMargin - kSpacing * (n - 1);

    // The reduction steps, tried in order until the panels fit: everything large; then from
    // the right end, panels with small buttons; then from the right end, collapsed panels.
    std::vector<RibbonPanel::Mode> modes(n, RibbonPanel::Mode::Large);
    auto total = [&] {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += m_panels[i]->WidthFor(modes[i]);
        return sum;
    };
    for (int i = n - 1; i >= 0 && total() > available; --i)
        if (m_panels[i]->HasSmallMode())
            modes[i] = RibbonPanel::Mode::Small;
    for (int i = n - 1; i >= 0 && total() > available; --i)
        modes[i] = RibbonPanel::Mode::Collapsed;
    for (int i = 0; i < n; ++i)
        m_panels[i]->SetMode(modes[i]);
}

void RibbonCategory::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Fit(event->size().width());
}

void RibbonCategory::changeEvent(QEvent* event)
{
    // A new look or font changes every button's size.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        for (RibbonPanel* panel : m_panels)
            panel->ForgetWidths();
        Fit(width());
    }
    QWidget::changeEvent(event);
}
