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
constexpr int kDpiChoices[] = {96, 150, 300, 600};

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
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->addItem(tr("JPEG picture (*.jpg)"), int(PictureExportSettings::Format::Jpeg));
    m_format->addItem(tr("PNG picture (*.png)"), int(PictureExportSettings::Format::Png));
    m_format->setCurrentIndex(m_format->findData(int(initial.format)));
    form->addRow(tr("F&ormat:"), m_format);

    m_dpi = new QComboBox(this);
    m_dpi->setObjectName(QStringLiteral("dpi"));
    for (const int dpi : kDpiChoices) {
        const QSize pixels = PrintedCardPixels(face, dpi);
        m_dpi->addItem(tr("%1 dpi (%2 by %3 pixels)").arg(dpi).arg(pixels.width()).arg(pixels.height()), dpi);
    }
    const int dpiIndex = m_dpi->findData(initial.dpi);
    m_dpi->setCurrentIndex(dpiIndex >= 0 ? dpiIndex : m_dpi->findData(300));
    form->addRow(tr("&Resolution:"), m_dpi);

    m_quality = new QSpinBox(this);
    m_quality->setObjectName(QStringLiteral("quality"));
    m_quality->setRange(1, 100);
    m_quality->setValue(initial.quality);
    form->addRow(tr("JPEG &quality:"), m_quality);

    m_transparent = new QCheckBox(tr("PNG with a &transparent background"), this);
    m_transparent->setObjectName(QStringLiteral("transparent"));
    m_transparent->setChecked(initial.transparent);
    form->addRow(QString(), m_transparent);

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

    connect(m_format, &QComboBox::currentIndexChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_pattern, &QLineEdit::textChanged, this, &PictureExportDialog::ShowChoices);
    connect(m_folder, &QLineEdit::textChanged, this, &PictureExportDialog::ShowChoices);
    ShowChoices();
    setMinimumWidth(520);
}

PictureExportSettings PictureExportDialog::Settings() const
{
    PictureExportSettings settings;
    settings.folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    settings.format = PictureExportSettings::Format(m_format->currentData().toInt());
    settings.dpi = m_dpi->currentData().toInt();
    settings.quality = m_quality->value();
    settings.transparent = m_transparent->isEnabled() && m_transparent->isChecked();
    settings.pattern = m_pattern->text();
    return settings;
}

QslRoute PictureExportDialog::SentVia() const { return m_sentVia->Route(); }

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
    const PictureNamePattern pattern(m_pattern->text());
    if (pattern.Problem())
        m_name->setText(*pattern.Problem());
    else if (!m_contacts.empty())
        m_name->setText(pattern.NameFor(*m_contacts.front()) + QLatin1Char('.') + Settings().Extension());
    else
        m_name->clear();
    const QStringList missing = pattern.Problem() ? QStringList() : pattern.FieldsNoneHas(m_contacts);
    m_missing->setText(
        missing.isEmpty() ? QString()
        : missing.size() == 1
            ? tr("No contact has the field %1: that part of every name stays empty.").arg(missing.front())
            : tr("No contact has the fields %1: those parts of every name stay empty.")
                  .arg(missing.join(QStringLiteral(", "))));
    m_missing->setVisible(!missing.isEmpty());
    m_export->setEnabled(!pattern.Problem() && !m_folder->text().trimmed().isEmpty());
}

PictureExportSettings PictureExportDialog::LastSettings(const QString& documentsFolder)
{
    const QSettings store = SettingsFile::Open();
    PictureExportSettings settings;
    settings.folder =
        store.value(Key("folder"), QDir(documentsFolder).filePath(QStringLiteral("QSL pictures"))).toString();
    settings.format = store.value(Key("format")).toString() == QLatin1String("png")
                          ? PictureExportSettings::Format::Png
                          : PictureExportSettings::Format::Jpeg;
    settings.dpi = store.value(Key("dpi"), 300).toInt();
    settings.quality = std::clamp(store.value(Key("quality"), 90).toInt(), 1, 100);
    settings.transparent = store.value(Key("transparent"), false).toBool();
    settings.pattern = store.value(Key("pattern"), QString::fromLatin1(PictureNamePattern::kDefault)).toString();
    return settings;
}

Result<> PictureExportDialog::SetLastSettings(const PictureExportSettings& settings)
{
    QSettings store = SettingsFile::Open();
    store.setValue(Key("folder"), settings.folder);
    store.setValue(Key("format"),
                   settings.Extension() == QLatin1String("png") ? QStringLiteral("png") : QStringLiteral("jpeg"));
    store.setValue(Key("dpi"), settings.dpi);
    store.setValue(Key("quality"), settings.quality);
    store.setValue(Key("transparent"), settings.transparent);
    store.setValue(Key("pattern"), settings.pattern);
    return SettingsFile::Write(store);
}

QslRoute PictureExportDialog::LastSentVia()
{
    const QSettings store = SettingsFile::Open();
    return SentMark::RouteOfCode(store.value(Key("sentVia")).toString()).value_or(QslRoute::Electronic);
}

Result<> PictureExportDialog::SetLastSentVia(QslRoute via)
{
    QSettings store = SettingsFile::Open();
    store.setValue(Key("sentVia"), QString::fromLatin1(SentMark::ViaCode(via)));
    return SettingsFile::Write(store);
}
