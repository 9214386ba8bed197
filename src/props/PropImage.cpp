/*
 * Edits the picture file an element uses and the switches that go with it. The path can be typed
 * or picked with the browse button; a pick goes to both the record and the box, while typed text
 * and the switches wait for Apply(). Apply() checks the path before it stores anything. The
 * record, dialogs and prompts are held by pointer and must outlive the page.
 */
#include "PropImage.h"

#include "PropDialogs.h"

#include "model/ControlProperties.h"
#include "platform/AppInfo.h"
#include "platform/UserPrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Two semicolons separate the entries of a Qt filter string; the dialog starts with the first one.
QString PropImage::Filters() { return tr("Images (*.bmp *.jpg *.gif *.png);;All Files (*)"); }

PropImage::PropImage(ControlProperties& record, PropDialogs& dialogs, UserPrompts& prompts)
    : PropertyPage(tr("Image"), 316, 97), m_record(&record), m_dialogs(&dialogs), m_prompts(&prompts)
{
    auto* caption = new QLabel(tr("&Image Path"), this);
    PlaceCaptioned(caption, 9, 14, 38, 8);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("imagePath"));
    Place(m_path, 7, 30, 275, 14);
    caption->setBuddy(m_path);

    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    Place(browse, 285, 30, 24, 14);
    connect(browse, &QPushButton::clicked, this, &PropImage::Browse);

    m_originalSize = new QCheckBox(tr("Original &Size"), this);
    m_originalSize->setObjectName(QStringLiteral("originalSize"));
    PlaceCaptioned(m_originalSize, 13, 58, 55, 10);

    m_setAsBackground = new QCheckBox(tr("Set As &Background"), this);
    m_setAsBackground->setObjectName(QStringLiteral("setAsBackground"));
    PlaceCaptioned(m_setAsBackground, 101, 58, 76, 10);

    m_monochrome = new QCheckBox(tr("&Monochrome"), this);
    m_monochrome->setObjectName(QStringLiteral("monochrome"));
    PlaceCaptioned(m_monochrome, 199, 56, 57, 10);
}

void PropImage::OnInitPage()
{
    m_path->setText(m_record->ImagePath);
    m_originalSize->setChecked(m_record->bOriginalSize != 0);
    m_monochrome->setChecked(m_record->bMonochrome != 0);
    // Stretching over the card is an action taken on OK, not a state: it always starts off.
    m_setAsBackground->setChecked(false);
}

void PropImage::Browse()
{
    const QString file = m_dialogs->OpenFileName(this, Filters(), QStringLiteral("bmp"));
    // An empty name means the user cancelled, and the path stays as it was.
    if (file.isEmpty())
        return;
    m_record->ImagePath = file;
    // The box has to follow the record, since Apply() writes the box's text back and would
    // otherwise undo the pick.
    m_path->setText(file);
}

bool PropImage::Apply()
{
    // Returning here leaves the path and the switches in the record untouched. Only an empty path
    // is refused; whether the file exists isn't checked at this point.
    if (m_path->text().isEmpty()) {
        m_prompts->Message(tr("FileName is Required!"), QString::fromLatin1(AppInfo::kAppName),
                           UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
        return false;
    }
    m_record->ImagePath = m_path->text();
    m_record->bOriginalSize = m_originalSize->isChecked() ? 1 : 0;
    // Stored when off as well, so a request left in the record by an earlier Apply() is cleared.
    m_record->bSetAsBackground = m_setAsBackground->isChecked();
    m_record->bMonochrome = m_monochrome->isChecked() ? 1 : 0;
    return true;
}
