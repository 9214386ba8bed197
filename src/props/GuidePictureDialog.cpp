/*
 * Lets the user choose a picture and its opacity, previews the two together and hands them back as
 * one GuidePicture. The state is m_picture and the value of the opacity box; the slider only
 * mirrors that box. A new picture goes through ShowPicture, which updates the name and the OK
 * button and then redraws the preview, while a change of opacity goes straight to ShowPreview. Ask
 * wraps all of this in one modal call.
 */
#include "GuidePictureDialog.h"

#include "PropImage.h"
#include "model/ImageControl.h"
#include "platform/DialogButtons.h"
#include "platform/UserPrompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The preview has the face's proportions, as large as this holds it: half the card.
constexpr QSize kPreviewRoom{275, 175};
}  // namespace

// The face is scaled up or down to the largest size of its proportions that fits the room: 550 by
// 350 gives 275 by 175, a square face 175 by 175.
GuidePictureDialog::GuidePictureDialog(const std::optional<GuidePicture>& current, QSize face, UserPrompts& prompts,
                                       QWidget* parent)
    : QDialog(parent), m_prompts(prompts), m_previewSize(face.scaled(kPreviewRoom, Qt::KeepAspectRatio))
{
    setWindowTitle(tr("Guide Picture"));
    auto* column = new QVBoxLayout(this);
    auto* about = new QLabel(tr("A scan or photo of a pre-printed card or label, stretched to its size and shown "
                                "under this side's elements while you design. It is never printed or exported."),
                             this);
    about->setWordWrap(true);
    column->addWidget(about);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(m_previewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Box);
    column->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto* form = new QFormLayout;
    auto* pictureRow = new QHBoxLayout;
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("name"));
    auto* choose = new QPushButton(tr("Choose &Picture…"), this);
    choose->setObjectName(QStringLiteral("choose"));
    pictureRow->addWidget(m_name, 1);
    pictureRow->addWidget(choose);
    form->addRow(tr("Picture:"), pictureRow);

    auto* opacityRow = new QHBoxLayout;
    m_slider = new QSlider(Qt::Horizontal, this);
    // The slider and the box need the same range, since each passes its value to the other and a
    // narrower one would clamp it.
    m_slider->setRange(GuidePicture::kMinOpacity, GuidePicture::kMaxOpacity);
    m_opacity = new QSpinBox(this);
    m_opacity->setObjectName(QStringLiteral("opacity"));
    m_opacity->setRange(GuidePicture::kMinOpacity, GuidePicture::kMaxOpacity);
    m_opacity->setSuffix(tr(" %"));
    opacityRow->addWidget(m_slider, 1);
    opacityRow->addWidget(m_opacity);
    auto* opacityLabel = new QLabel(tr("Op&acity:"), this);
    opacityLabel->setBuddy(m_opacity);
    form->addRow(opacityLabel, opacityRow);
    column->addLayout(form);

    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    column->addWidget(buttons);
    connect(choose, &QPushButton::clicked, this, &GuidePictureDialog::ChoosePicture);
    // The two connections do not loop, because setting a value already held emits nothing: a
    // slider moved to 40 sets the box to 40, which finds the slider there. Only the box triggers
    // the preview, as slider moves reach it anyway.
    connect(m_slider, &QSlider::valueChanged, m_opacity, &QSpinBox::setValue);
    connect(m_opacity, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
    connect(m_opacity, &QSpinBox::valueChanged, this, &GuidePictureDialog::ShowPreview);

    // Set after the connections so that the slider follows. m_picture is still empty here, so a
    // preview this triggers stays blank until ShowPicture below draws the real one. ShowPicture
    // also needs m_ok, which is why the buttons are made first.
    m_opacity->setValue(current ? current->Opacity() : GuidePicture::kDefaultOpacity);
    if (current)
        m_picture = current->Picture();
    ShowPicture(current ? tr("the side's guide picture") : tr("none"));
    choose->setFocus();
}

// Combines the picture with the opacity at the time of the call; nothing while no picture has been
// chosen.
std::optional<GuidePicture> GuidePictureDialog::Chosen() const
{
    if (!m_picture)
        return std::nullopt;
    return GuidePicture(*m_picture, m_opacity->value());
}

// A cancelled file dialog or a file that fails to load returns early, so the earlier picture, its
// name and the OK button stay as they were.
void GuidePictureDialog::ChoosePicture()
{
    const QString path = m_prompts.OpenFileName(tr("Guide Picture"), QString(), PropImage::Filters());
    if (path.isEmpty())
        return;
    Result<GuidePicture> read = GuidePicture::FromFile(path);
    if (!read.Ok()) {
        m_prompts.Message(ImageControl::LoadFailure(path, read.Error()), QCoreApplication::applicationName(),
                          UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
        return;
    }
    // Only the picture is taken from what was read. Its opacity is ignored in favour of the box,
    // so trying another file keeps the opacity the user has set.
    m_picture = read->Picture();
    ShowPicture(QFileInfo(path).fileName());
}

void GuidePictureDialog::ShowPicture(const QString& name)
{
    m_name->setText(name);
    if (m_picture)
        m_name->setToolTip(tr("%1 by %2 pixels").arg(m_picture->Size().width()).arg(m_picture->Size().height()));
    // OK needs a picture, so an accepted dialog has one to return.
    m_ok->setEnabled(m_picture.has_value());
    ShowPreview();
}

void GuidePictureDialog::ShowPreview()
{
    if (!m_picture) {
        m_preview->setPixmap({});
        return;
    }
    // The picture as the canvas shows it: stretched to the face, at the opacity set, on white.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels to stay sharp on scaled screens: at a ratio of 2, a 275
    // by 175 preview gets 550 by 350 pixels. Once the ratio is set on it, the painter works in
    // logical units, so the rectangle drawn below is m_previewSize unscaled.
    QPixmap preview(m_previewSize * ratio);
    preview.setDevicePixelRatio(ratio);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    GuidePicture(*m_picture, m_opacity->value()).Draw(painter, QRectF(QPointF(0, 0), QSizeF(m_previewSize)));
    // Painting ends before the label takes its copy of the pixmap.
    painter.end();
    m_preview->setPixmap(preview);
}

// Nothing returned means the user cancelled, not that the guide picture is to be removed: the
// dialog offers no way to clear one.
std::optional<GuidePicture> GuidePictureDialog::Ask(const std::optional<GuidePicture>& current, QSize face,
                                                    UserPrompts& prompts, QWidget* parent)
{
    GuidePictureDialog dialog(current, face, prompts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}
