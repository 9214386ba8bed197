/*
 * Builds the form for exporting card pictures and turns it into a PictureExportSettings. The
 * constructor fills the controls from the settings given, then connects those that influence
 * others to ShowChoices. ShowChoices reads the form back through Settings(), then enables, hides
 * and fills whatever depends on it, so Settings() has to give a usable answer for switched-off
 * controls too. The static functions load and store the last choices under the keys made by Key();
 * the dialog calls none of them itself, so loading before and storing after are left to its
 * caller.
 */
#include "PictureExportDialog.h"

#include "document/RenderCard.h"
#include "export/PictureNames.h"
#include "platform/DialogButtons.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"
#include "ui/sentvia/SentViaBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// 300 has to stay among these: the constructor falls back to it for a resolution that is not
// offered, and without it the box would have no current entry and Settings() would read 0 dpi.
constexpr int kDpiChoices[] = {96, 150, 300, 600};

// Key("dpi") gives "PictureExport/dpi". QSettings takes the part before the slash as a group,
// which keeps these names apart from equal ones elsewhere in the settings.
QString Key(const char* name) { return QStringLiteral("PictureExport/") + QLatin1String(name); }
}  // namespace

PictureExportDialog::PictureExportDialog(const PictureExportSettings& initial, QslRoute sentVia,
                                         std::span<const QSO* const> contacts, UserPrompts& prompts,
                                         const CardFace& face, QWidget* parent)
    : QDialog(parent), m_contacts(contacts), m_prompts(prompts)
{
    setWindowTitle(tr("Export Pictures"));
    auto* form = new QFormLayout;

    m_folder = new QLineEdit(QDir::toNativeSeparators(initial.folder), this);
    m_folder->setObjectName(QStringLiteral("folder"));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &PictureExportDialog::Browse);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    // The field of this row is a layout, and QFormLayout ties a label only to a widget. The label
    // is therefore made by hand and given its buddy, or its shortcut would lead nowhere. The rows
    // for the sides and the route do the same.
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->addItem(tr("JPEG picture (*.jpg)"), int(PictureExportSettings::Format::Jpeg));
    m_format->addItem(tr("PNG picture (*.png)"), int(PictureExportSettings::Format::Png));
    // Entries are found by their data, not by position, so their order in the box can change
    // without touching the stored settings.
    m_format->setCurrentIndex(m_format->findData(int(initial.format)));
    form->addRow(tr("F&ormat:"), m_format);

    m_dpi = new QComboBox(this);
    m_dpi->setObjectName(QStringLiteral("dpi"));
    for (const int dpi : kDpiChoices) {
        // The face is used only here and is not kept, so the pixel counts stay those of the face
        // given at construction.
        const QSize pixels = PrintedCardPixels(face, dpi);
        m_dpi->addItem(tr("%1 dpi (%2 by %3 pixels)").arg(dpi).arg(pixels.width()).arg(pixels.height()), dpi);
    }
    // A resolution that is not offered, say 200 from the settings, gives index -1 and becomes 300.
    const int dpiIndex = m_dpi->findData(initial.dpi);
    m_dpi->setCurrentIndex(dpiIndex >= 0 ? dpiIndex : m_dpi->findData(300));
    form->addRow(tr("&Resolution:"), m_dpi);

    m_quality = new QSpinBox(this);
    m_quality->setObjectName(QStringLiteral("quality"));
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a quality of
    // 100 down to 99.
    m_quality->setRange(1, 100);
    m_quality->setValue(initial.quality);
    form->addRow(tr("JPEG &quality:"), m_quality);

    m_transparent = new QCheckBox(tr("PNG with a &transparent background"), this);
    m_transparent->setObjectName(QStringLiteral("transparent"));
    m_transparent->setChecked(initial.transparent);
    form->addRow(QString(), m_transparent);

    m_sides = new QComboBox(this);
    m_sides->setObjectName(QStringLiteral("sides"));
    m_sides->addItem(tr("Front"), int(Sides::Front));
    m_sides->addItem(tr("Back"), int(Sides::Back));
    m_sides->addItem(tr("Both"), int(Sides::Both));
    m_sides->setCurrentIndex(m_sides->findData(int(initial.sides)));
    m_bothAs = new QComboBox(this);
    m_bothAs->setObjectName(QStringLiteral("bothAs"));
    // The data of these two entries is the value of sideBySide itself, which Settings() reads back
    // with toBool().
    m_bothAs->addItem(tr("Two files, …_front and …_back"), false);
    m_bothAs->addItem(tr("One picture, the sides side by side"), true);
    m_bothAs->setCurrentIndex(m_bothAs->findData(initial.sideBySide));
    // The label of the row belongs to the box before this one, so screen readers need a name for
    // it here.
    m_bothAs->setAccessibleName(tr("Both sides as"));
    m_bothAs->setToolTip(tr("One picture of both sides, the back to the right of the front, is one attachment "
                            "for an e-mail"));
    auto* sidesRow = new QHBoxLayout;
    sidesRow->addWidget(m_sides);
    sidesRow->addWidget(m_bothAs);
    sidesRow->addStretch(1);
    auto* sidesLabel = new QLabel(tr("Si&des:"), this);
    sidesLabel->setBuddy(m_sides);
    form->addRow(sidesLabel, sidesRow);

    m_pattern = new QLineEdit(initial.pattern, this);
    m_pattern->setObjectName(QStringLiteral("pattern"));
    m_pattern->setToolTip(tr("Text and log fields in braces, such as {CALL}, {QSO_DATE}, {BAND}, {MODE} or any "
                             "other field of the log"));
    form->addRow(tr("File &names:"), m_pattern);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("example"));
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Example:"), m_name);
    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("missingFields"));
    m_missing->setWordWrap(true);
    form->addRow(QString(), m_missing);

    m_sentVia = new SentViaBox(sentVia, this);
    auto* sentViaRow = new QHBoxLayout;
    sentViaRow->addWidget(m_sentVia);
    sentViaRow->addStretch(1);
    auto* sentViaLabel = new QLabel(tr("Sent &via:"), this);
    sentViaLabel->setBuddy(m_sentVia);
    form->addRow(sentViaLabel, sentViaRow);

    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Cancel);
    m_export = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
    m_export->setObjectName(QStringLiteral("export"));
    m_export->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected only once every control exists and holds its first value, because ShowChoices uses
    // controls from the whole form, down to the Export button made last. Resolution, quality and
    // transparency are not connected, as nothing else shown depends on them.
    connect(m_format, &QComboBox::currentIndexChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_sides, &QComboBox::currentIndexChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_bothAs, &QComboBox::currentIndexChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_pattern, &QLineEdit::textChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_folder, &QLineEdit::textChanged, this, &PictureExportDialog::ShowChoices);
    // The first values were set before the connections, so no signal has brought the dependent
    // controls into line yet.
    ShowChoices();
    setMinimumWidth(520);
}

PictureExportSettings PictureExportDialog::Settings() const
{
    PictureExportSettings settings;
    // The edit shows the platform's separators; the settings hold forward slashes.
    settings.folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    settings.format = PictureExportSettings::Format(m_format->currentData().toInt());
    settings.dpi = m_dpi->currentData().toInt();
    settings.quality = m_quality->value();
    // A tick left from PNG does not count while JPEG is chosen. The tick itself stays, so going
    // back to PNG brings it back.
    settings.transparent = m_transparent->isEnabled() && m_transparent->isChecked();
    settings.pattern = m_pattern->text();
    settings.sides = m_sides->isEnabled() ? Sides(m_sides->currentData().toInt()) : Sides::Front;
    // Given even when only one side is chosen, so that the preference is not lost when these
    // settings are stored.
    settings.sideBySide = m_bothAs->currentData().toBool();
    return settings;
}

// Without a back the choice falls to the front. Calling this again with true only enables the box;
// the earlier choice does not return.
void PictureExportDialog::SetHasBack(bool hasBack)
{
    m_sides->setEnabled(hasBack);
    if (!hasBack)
        m_sides->setCurrentIndex(m_sides->findData(int(Sides::Front)));
    // Called outright because setCurrentIndex sends no signal when the front was chosen already.
    ShowChoices();
}

QslRoute PictureExportDialog::SentVia() const { return m_sentVia->Route(); }

// An empty answer leaves the folder as it was. A new one reaches ShowChoices through the
// textChanged signal of the edit.
void PictureExportDialog::Browse()
{
    const QString folder = m_prompts.FolderName(tr("Folder for the Pictures"), m_folder->text());
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

void PictureExportDialog::ShowChoices()
{
    const bool jpeg = m_format->currentData().toInt() == int(PictureExportSettings::Format::Jpeg);
    m_quality->setEnabled(jpeg);
    m_transparent->setEnabled(!jpeg);
    // Read after the transparency box has been switched, since Settings() looks at whether that
    // box is enabled.
    const PictureExportSettings settings = Settings();
    const bool twoFiles = settings.sides == Sides::Both && !settings.sideBySide;
    m_bothAs->setVisible(settings.sides == Sides::Both);
    const PictureNamePattern pattern(m_pattern->text());
    if (pattern.Problem()) {
        // What is wrong with the pattern stands in the place of the example.
        m_name->setText(*pattern.Problem());
    } else if (!m_contacts.empty()) {
        const QString name = pattern.NameFor(*m_contacts.front());
        const QString extension = QLatin1Char('.') + settings.Extension();
        // The extension follows the side's part of the name. Both names go into the text by one
        // arg() call, so a %1 or %2 within a name is not taken for a place to fill.
        m_name->setText(
            twoFiles ? tr("%1 and %2")
                           .arg(SideFileName(name, Side::Front) + extension, SideFileName(name, Side::Back) + extension)
                     : name + extension);
    } else {
        m_name->clear();
    }
    const QStringList missing = pattern.Problem() ? QStringList() : pattern.FieldsNoneHas(m_contacts);
    m_missing->setText(
        missing.isEmpty() ? QString()
        : missing.size() == 1
            ? tr("No contact has the field %1: that part of every name stays empty.").arg(missing.front())
            : tr("No contact has the fields %1: those parts of every name stay empty.")
                  .arg(missing.join(QStringLiteral(", "))));
    m_missing->setVisible(!missing.isEmpty());
    // Only a blank folder is refused here; whether it exists or can be written to is not looked
    // at.
    m_export->setEnabled(!pattern.Problem() && !m_folder->text().trimmed().isEmpty());
}

PictureExportSettings PictureExportDialog::LastSettings(const QString& documentsFolder)
{
    const QSettings store = SettingsFile::Open();
    PictureExportSettings settings;
    settings.folder =
        store.value(Key("folder"), QDir(documentsFolder).filePath(QStringLiteral("QSL pictures"))).toString();
    // Anything but "png", a missing entry included, means JPEG.
    settings.format = store.value(Key("format")).toString() == QLatin1String("png")
                          ? PictureExportSettings::Format::Png
                          : PictureExportSettings::Format::Jpeg;
    // Not checked here: the constructor turns a resolution it does not offer into 300.
    settings.dpi = store.value(Key("dpi"), 300).toInt();
    // A stored 250 becomes 100; text that is no number reads as 0 and becomes 1.
    settings.quality = std::clamp(store.value(Key("quality"), 90).toInt(), 1, 100);
    settings.transparent = store.value(Key("transparent"), false).toBool();
    settings.pattern = store.value(Key("pattern"), QString::fromLatin1(PictureNamePattern::kDefault)).toString();
    // The side is stored as its number. The check relies on Front being the lowest and Both the
    // highest value of Sides, and reordering them would change what stored settings mean.
    const int sides = store.value(Key("sides"), int(Sides::Front)).toInt();
    settings.sides = sides >= int(Sides::Front) && sides <= int(Sides::Both) ? Sides(sides) : Sides::Front;
    settings.sideBySide = store.value(Key("sideBySide"), false).toBool();
    return settings;
}

Result<> PictureExportDialog::SetLastSettings(const PictureExportSettings& settings)
{
    QSettings store = SettingsFile::Open();
    store.setValue(Key("folder"), settings.folder);
    // Stored as a word that LastSettings compares with, so the numbers of the Format values can
    // change freely.
    store.setValue(Key("format"),
                   settings.Extension() == QLatin1String("png") ? QStringLiteral("png") : QStringLiteral("jpeg"));
    store.setValue(Key("dpi"), settings.dpi);
    store.setValue(Key("quality"), settings.quality);
    store.setValue(Key("transparent"), settings.transparent);
    store.setValue(Key("pattern"), settings.pattern);
    store.setValue(Key("sides"), int(settings.sides));
    store.setValue(Key("sideBySide"), settings.sideBySide);
    return SettingsFile::Write(store);
}

QslRoute PictureExportDialog::LastSentVia()
{
    const QSettings store = SettingsFile::Open();
    // A missing entry and a code that RouteOfCode does not know both give Electronic.
    return SentMark::RouteOfCode(store.value(Key("sentVia")).toString()).value_or(QslRoute::Electronic);
}

Result<> PictureExportDialog::SetLastSentVia(QslRoute via)
{
    QSettings store = SettingsFile::Open();
    store.setValue(Key("sentVia"), QString::fromLatin1(SentMark::ViaCode(via)));
    return SettingsFile::Write(store);
}
