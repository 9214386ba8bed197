#pragma once
// Chooses a side's guide picture: the scan or photo of a pre-printed card the side is designed
// over, and how strongly it shows under the elements. The picture is read and checked as soon as
// it is chosen, so a file that is no picture is refused while the dialog is still open.

#include "model/GuidePicture.h"

#include <QDialog>
#include <QSize>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class UserPrompts;

class GuidePictureDialog : public QDialog {
    Q_OBJECT

public:
    // current: the side's guide picture, if it has one; face: the design's face in pixels, which
    // the picture is stretched to. The file dialog and the messages go through prompts.
    GuidePictureDialog(const std::optional<GuidePicture>& current, QSize face, UserPrompts& prompts,
                       QWidget* parent = nullptr);

    // The guide picture as the dialog holds it: the picture chosen, or the side's own, at the
    // opacity set; none while there is no picture.
    std::optional<GuidePicture> Chosen() const;

    // Shows the dialog; the guide picture confirmed, or none when the user cancelled.
    static std::optional<GuidePicture> Ask(const std::optional<GuidePicture>& current, QSize face, UserPrompts& prompts,
                                           QWidget* parent);

private:
    void ChoosePicture();
    // Names the picture held and shows it as the canvas will; OK once there is one.
    void ShowPicture(const QString& name);
    void ShowPreview();

    UserPrompts& m_prompts;
    QSize m_previewSize;
    std::optional<EmbeddedPicture> m_picture;
    QLabel* m_preview;
    QLabel* m_name;
    QSlider* m_slider;
    QSpinBox* m_opacity;
    QPushButton* m_ok;
};
