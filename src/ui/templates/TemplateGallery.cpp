#include "TemplateGallery.h"

#include "TemplateNameDialog.h"
#include "document/Design.h"
#include "document/TemplateCard.h"
#include "platform/DialogButtons.h"
#include "platform/Languages.h"
#include "platform/ScreenRoom.h"
#include "platform/UserPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A card's picture in the gallery, in logical pixels.
constexpr QSize kPicture(220, 140);
constexpr int kPathRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kBackOnlyRole = Qt::UserRole + 2;

// The row before which a whole card goes: the first back for cards whose fronts came printed.
int FirstBackOnly(const QListWidget& list)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(kBackOnlyRole).toBool())
            return row;
    return list.count();
}
}  // namespace

TemplateGallery::TemplateGallery(const TemplateStore& store, const QSO& contact, const StationDetails& station,
                                 const QString& cardLanguage, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_contact(contact), m_station(station), m_prompts(prompts)
{
    setWindowTitle(tr("New from Template"));
    auto* layout = new QVBoxLayout(this);
    // Plain captions, whose keys move into their lists.
    auto* cardsCaption = new QLabel(tr("C&ards"), this);
    QFont bold = cardsCaption->font();
    bold.setBold(true);
    cardsCaption->setFont(bold);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(cardsCaption, 1);
    auto* languageCaption = new QLabel(tr("Card lan&guage:"), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cardLanguage"));
    // By their own names, as the Language menu has them: a user finds their language whatever
    // the program speaks.
    for (const Language& language : Languages::All())
        if (!language.IsSystem())
            m_language->addItem(language.Name(), QString::fromLatin1(language.code));
    m_language->setCurrentIndex(std::max(0, m_language->findData(cardLanguage)));
    m_words = CardWords::Of(CardLanguage());
    languageCaption->setBuddy(m_language);
    topRow->addWidget(languageCaption);
    topRow->addWidget(m_language);
    layout->addLayout(topRow);
    m_cards = MakeList(QStringLiteral("cards"));
    cardsCaption->setBuddy(m_cards);
    layout->addWidget(m_cards, 2);
    m_labelsHeading = new QLabel(tr("&Labels (for label sheets and rolls, each the size of its product)"), this);
    m_labelsHeading->setFont(bold);
    layout->addWidget(m_labelsHeading);
    m_labels = MakeList(QStringLiteral("labels"));
    m_labelsHeading->setBuddy(m_labels);
    layout->addWidget(m_labels, 1);

    auto* ownRow = new QHBoxLayout;
    auto* ownCaption = new QLabel(tr("&My templates (File > Save as Template… adds one)"), this);
    ownCaption->setFont(bold);
    ownRow->addWidget(ownCaption, 1);
    m_rename = new QPushButton(tr("&Rename…"), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    ownRow->addWidget(m_rename);
    ownRow->addWidget(m_delete);
    layout->addLayout(ownRow);
    m_own = MakeList(QStringLiteral("own"));
    ownCaption->setBuddy(m_own);
    // At most one row of the user's own templates shows, more scroll. The labels show at least
    // one whole row, pictures with their names, which the cards' larger share would otherwise
    // cut to a sliver; the cards take what room is left, on a small screen too.
    const auto oneRow = [](const QListWidget& list) {
        return list.gridSize().height() + 2 * list.frameWidth() + 2 * list.spacing();
    };
    m_labels->setMinimumHeight(oneRow(*m_labels));
    m_own->setMaximumHeight(oneRow(*m_own));
    layout->addWidget(m_own, 1);

    auto* bottom = new QHBoxLayout;
    m_atStartup = new QCheckBox(tr("&Show at start-up"), this);
    bottom->addWidget(m_atStartup, 1);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(m_rename, &QPushButton::clicked, this, &TemplateGallery::RenameOwn);
    connect(m_delete, &QPushButton::clicked, this, &TemplateGallery::DeleteOwn);
    for (QListWidget* list : {m_cards, m_labels, m_own}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { SelectionChanged(list); });
        connect(list, &QListWidget::itemActivated, this, &QDialog::accept);
    }

    FillAll();
    if (m_cards->count() > 0)
        m_cards->setCurrentRow(0);
    SelectionChanged(m_cards);
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] {
        m_words = CardWords::Of(CardLanguage());
        FillAll();
    });
    // Three cards across where the screen has room; the lists scroll on a small screen.
    resize(SizeWithinScreen({800, 760}, parent, 0.9));
}

QListWidget* TemplateGallery::MakeList(const QString& name)
{
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setIconSize(kPicture);
    list->setGridSize(kPicture + QSize(24, 40));
    list->setSpacing(4);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void TemplateGallery::FillAll()
{
    const QString chosen = ChosenPath();
    m_cards->clear();
    m_labels->clear();
    m_damaged =
        Fill(m_store.Shipped(), [this](const Design& design) { return design.Face().IsCard() ? m_cards : m_labels; });
    // Until labels are shipped, their group is not shown.
    m_labelsHeading->setVisible(m_labels->count() > 0);
    m_labels->setVisible(m_labels->count() > 0);
    m_damaged += FillOwn();
    for (QListWidget* list : {m_cards, m_labels, m_own})
        for (int row = 0; row < list->count(); ++row)
            if (!chosen.isEmpty() && list->item(row)->data(kPathRole).toString() == chosen)
                list->setCurrentRow(row);
}

QStringList TemplateGallery::Fill(const std::vector<TemplateEntry>& entries,
                                  const std::function<QListWidget*(const Design&)>& into)
{
    QStringList damaged;
    const qreal ratio = devicePixelRatioF();
    for (const TemplateEntry& entry : entries) {
        Design design;
        const Result<DesignFileHeader> read = LoadTemplate(design, entry.path, m_words);
        if (!read.Ok()) {
            damaged << tr("%1 (%2)").arg(entry.name, read.Error().Describe());
            continue;
        }
        QListWidget* list = into(design);
        // A card fills the picture's width; a label is drawn as large as the picture holds it, so
        // that labels of one size look alike and a small one looks small beside a large one.
        const QSize face = design.Face().Pixels();
        const double scale = design.Face().IsCard() ? double(kPicture.width()) / face.width()
                                                    : std::min(double(kPicture.width()) / face.width(),
                                                               double(kPicture.height()) / face.height());
        const int dpi = std::max(1, int(96.0 * scale * ratio));
        const QImage card = TemplatePicture(design, m_contact, m_station, dpi);
        // Every picture as large as the others, the card in its middle, so that the names of a
        // row stand on one line below them: a list of uniform items lays each out as its first.
        QImage picture(kPicture * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.drawImage(QPoint((picture.width() - card.width()) / 2, (picture.height() - card.height()) / 2),
                              card);
        }
        picture.setDevicePixelRatio(ratio);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), entry.name);
        item->setData(kPathRole, entry.path);
        item->setData(kNameRole, entry.name);
        item->setToolTip(entry.name);
        // Whole cards first, the backs for cards whose fronts came printed after them, so that
        // the card chosen at first prints whole.
        const bool backOnly = design.HasBackOnly();
        item->setData(kBackOnlyRole, backOnly);
        list->insertItem(backOnly ? list->count() : FirstBackOnly(*list), item);
    }
    return damaged;
}

QStringList TemplateGallery::FillOwn(const QString& chosen)
{
    m_own->clear();
    QStringList damaged = Fill(m_store.Own(), [this](const Design&) { return m_own; });
    // Until the user saves one, the group is its heading, which says how.
    m_own->setVisible(m_own->count() > 0);
    for (int row = 0; row < m_own->count(); ++row)
        if (m_own->item(row)->data(kNameRole).toString() == chosen)
            m_own->setCurrentRow(row);
    SelectionChanged(m_own);
    return damaged;
}

QListWidgetItem* TemplateGallery::Current() const
{
    for (QListWidget* list : {m_cards, m_labels, m_own})
        if (const QList<QListWidgetItem*> chosen = list->selectedItems(); !chosen.isEmpty())
            return chosen.front();
    return nullptr;
}

void TemplateGallery::SelectionChanged(QListWidget* list)
{
    // One choice across the groups.
    if (!list->selectedItems().isEmpty())
        for (QListWidget* other : {m_cards, m_labels, m_own})
            if (other != list)
                other->clearSelection();
    const bool own = !m_own->selectedItems().isEmpty();
    m_rename->setEnabled(own);
    m_delete->setEnabled(own);
    m_ok->setEnabled(Current() != nullptr);
}

QString TemplateGallery::ChosenPath() const
{
    const QListWidgetItem* item = Current();
    return item ? item->data(kPathRole).toString() : QString();
}

bool TemplateGallery::ShowAtStartup() const { return m_atStartup->isChecked(); }

void TemplateGallery::SetShowAtStartup(bool show) { m_atStartup->setChecked(show); }

QString TemplateGallery::CardLanguage() const { return m_language->currentData().toString(); }

void TemplateGallery::RenameOwn()
{
    const QList<QListWidgetItem*> chosen = m_own->selectedItems();
    if (chosen.isEmpty())
        return;
    const TemplateEntry entry{chosen.front()->data(kNameRole).toString(), chosen.front()->data(kPathRole).toString(),
                              true};
    const std::optional<QString> asked = AskTemplateName(this, TemplateNaming::Rename, entry.name);
    if (!asked)
        return;
    const QString& name = *asked;
    if (const Result<> renamed = m_store.Rename(entry, name); !renamed.Ok()) {
        m_prompts.Message(TemplateStore::RenameFailure(entry, renamed.Error()), windowTitle(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
        return;
    }
    // The renamed template stays the one chosen, under its new name.
    FillOwn(TemplateStore::SafeName(name));
}

void TemplateGallery::DeleteOwn()
{
    const QList<QListWidgetItem*> chosen = m_own->selectedItems();
    if (chosen.isEmpty())
        return;
    const TemplateEntry entry{chosen.front()->data(kNameRole).toString(), chosen.front()->data(kPathRole).toString(),
                              true};
    if (m_prompts.Message(tr("Delete the template %1?").arg(entry.name), windowTitle(), UserPrompts::Buttons::YesNo,
                          UserPrompts::Icon::Question) != UserPrompts::Answer::Yes)
        return;
    if (const Result<> removed = m_store.Remove(entry); !removed.Ok()) {
        m_prompts.Message(TemplateStore::RemoveFailure(entry, removed.Error()), windowTitle(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
        return;
    }
    FillOwn();
}
