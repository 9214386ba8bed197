#include "RibbonCategory.h"

#include "RibbonButton.h"
#include "RibbonPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>

#include <algorithm>
#include <numeric>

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
    // Ignored keeps the panels' total width from limiting how narrow the window can get; Fit
    // adapts the panels instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void RibbonCategory::AddPanel(RibbonPanel* panel)
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    // The stretch stays the last item, so panels keep to the left and spare width gathers at the
    // right end.
    row->insertWidget(row->count() - 1, panel);
    m_panels.push_back(panel);
}

QSize RibbonCategory::sizeHint() const { return {400, RibbonButton::PanelHeight() + 2 + 30}; }

QSize RibbonCategory::minimumSizeHint() const { return {0, sizeHint().height()}; }

void RibbonCategory::Fit(int width)
{
    if (m_panels.empty())
        return;
    const int n = static_cast<int>(m_panels.size());
    const int available = width - 2 * kMargin - kSpacing * (n - 1);

    // The panels in fold order: the least used first, those of one order from the right end.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [this](int a, int b) {
        const int foldA = m_panels[size_t(a)]->FoldOrder();
        const int foldB = m_panels[size_t(b)]->FoldOrder();
        return foldA != foldB ? foldA < foldB : a > b;
    });
    std::vector<RibbonPanel::Mode> modes(static_cast<size_t>(n));
    auto total = [&] {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += m_panels[size_t(i)]->WidthFor(modes[size_t(i)]);
        return sum;
    };
    // As few panels fold as the others need to fit with their buttons small, the least used
    // first; then the panels left get their large buttons back, the most used first, as far as
    // the room goes.
    for (int i = 0; i < n; ++i)
        modes[size_t(i)] = m_panels[size_t(i)]->HasSmallMode() ? RibbonPanel::Mode::Small : RibbonPanel::Mode::Large;
    for (auto i = order.begin(); i != order.end() && total() > available; ++i)
        modes[size_t(*i)] = RibbonPanel::Mode::Collapsed;
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        RibbonPanel::Mode& mode = modes[size_t(*i)];
        if (mode != RibbonPanel::Mode::Small)
            continue;
        mode = RibbonPanel::Mode::Large;
        if (total() > available)
            mode = RibbonPanel::Mode::Small;
    }
    for (int i = 0; i < n; ++i)
        m_panels[size_t(i)]->SetMode(modes[size_t(i)]);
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
