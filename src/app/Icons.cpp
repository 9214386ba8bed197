#include "Icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

// A static library registers its resources itself before their first use; the macro works
// outside any namespace only.
static void InitIconResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// The sizes a desktop looks for in an application's icon: menus, panels, task switchers and
// title bars ask for these, and a size on the list is drawn for them rather than scaled.
const QList<QSize> kApplicationIconSizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                         {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// The SVG engine draws any size but lists none, and a window system given no list picks a
// few sizes of its own; this one hands the drawing to the SVG engine and lists the sizes.
class ListedSizesEngine final : public QIconEngine {
public:
    ListedSizesEngine(QIcon svg, QList<QSize> sizes) : m_svg(std::move(svg)), m_sizes(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_svg.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Asked in device pixels; QIcon sets the pixel ratio on the result itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_svg.pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    QIconEngine* clone() const override { return new ListedSizesEngine(m_svg, m_sizes); }
    QString key() const override { return QStringLiteral("MevListedSizes"); }

private:
    QIcon m_svg;
    QList<QSize> m_sizes;
};
}  // namespace

QString Icons::Path(const QString& name, int size) { return QStringLiteral(":/icons/%1/%2.svg").arg(size).arg(name); }

QIcon Icons::Icon(const QString& name, int size)
{
    InitIconResources();
    const QString path = Path(name, size);
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    return QIcon(path);
}

QString Icons::LogoPath()
{
    InitIconResources();
    return QStringLiteral(":/icons/logo.svg");
}

QString Icons::DesignDocumentPath()
{
    InitIconResources();
    return QStringLiteral(":/icons/document.svg");
}

QIcon Icons::ApplicationIcon() { return QIcon(new ListedSizesEngine(QIcon(LogoPath()), kApplicationIconSizes)); }

QList<QSize> Icons::ApplicationIconSizes() { return kApplicationIconSizes; }
