/*
 * Builds a fixed-size dialog in its constructor, placing the children by hand instead of through a
 * layout. Positions are written in dialog units, which UnitsOf derives from the dialog's font and
 * DialogUnits::Rect turns into pixels. Texts and button may outgrow their units, so the window's
 * size is worked out last, from the geometry they ended up with.
 */
#include "AboutDialog.h"

#include "IconLabel.h"
#include "Icons.h"
#include "platform/AppInfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// Dialog units: a quarter of the average character width across, an eighth of the font
// height down.
struct DialogUnits {
    qreal x;
    qreal y;
    QRect Rect(int left, int top, int width, int height) const
    {
        return QRect(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
    }
};

DialogUnits UnitsOf(const QFont& font)
{
    const QFontMetricsF fm(font);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages over the 52 letters: a sample 364 pixels wide gives 7 per letter and 1.75 per
    // horizontal unit; a font height of 16 gives 2 per vertical unit.
    return {fm.horizontalAdvance(sample) / sample.size() / 4.0, fm.height() / 8.0};
}

}  // namespace

QString CAboutDlg::VersionText() { return tr("%1, Version 1.0").arg(QString::fromLatin1(AppInfo::kAppName)); }

QString CAboutDlg::SecondLineText() { return tr("QSL cards from ADIF logs"); }

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(AppInfo::kAppName)));
    setModal(true);
    const DialogUnits du = UnitsOf(font());

    const QRect iconRect = du.Rect(14, 14, 21, 20);
    const int side = std::max(32, std::min(iconRect.width(), iconRect.height()));
    auto* icon = new IconLabel(Icons::ApplicationIcon(), QSize(side, side), this);
    icon->move(iconRect.topLeft());

    // The texts get at least the room they need, so a wide font never cuts them off.
    auto place = [](QLabel* label, QRect r) {
        r.setWidth(std::max(r.width(), label->sizeHint().width()));
        r.setHeight(std::max(r.height(), label->sizeHint().height()));
        label->setGeometry(r);
    };
    m_version = new QLabel(VersionText(), this);
    place(m_version, du.Rect(42, 14, 114, 8));
    m_second = new QLabel(SecondLineText(), this);
    place(m_second, du.Rect(42, 26, 114, 8));

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    QRect ok = du.Rect(113, 41, 50, 14);
    ok.setHeight(std::max(ok.height(), m_ok->sizeHint().height()));
    m_ok->setGeometry(ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    QRect size = du.Rect(0, 0, 170, 62);
    // Needs the final geometries, so it follows every placement. The base size already leaves 7
    // units beyond the button (113 + 50 + 7 = 170, 41 + 14 + 7 = 62); a widened label or taller
    // button pushes the edge out to keep that margin.
    const int right = std::max({m_version->geometry().right(), m_second->geometry().right(), ok.right()});
    size.setWidth(std::max(size.width(), right + qRound(7 * du.x)));
    size.setHeight(std::max(size.height(), ok.bottom() + qRound(7 * du.y)));
    setFixedSize(size.size());
}
