/*
 * Carries out the file commands on the open design: starting, opening, saving and closing it,
 * exporting it as a picture and taking dropped files. Commands that would replace the design go
 * through MaySaveChanges first, except OpenDesign, which leaves that to its caller. Opening ends
 * in Adopt and saving in WriteDesign; both tell the optional DesignFileEvents and remember the
 * path in the settings. WaitCursor objects live in small lambdas so that the wait cursor is gone
 * before a message appears.
 */
#include "DesignFiles.h"

#include "DesignFileEvents.h"
#include "DesignSettings.h"
#include "document/CardExport.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ImageControl.h"
#include "platform/SettingsFile.h"
#include "platform/UserPrompts.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>

namespace {
// Made when asked, in the language of the run: "All Files" is a text of the dialog.
QString DesignFilters() { return DesignFiles::tr("MEVQSL (*.mevqsl);;All Files (*)"); }
// The picture types are offered only by Save As, where the extension of the chosen path, not the
// filter, decides between saving and exporting.
QString SaveAsFilters()
{
    return DesignFiles::tr("MEVQSL (*.mevqsl);;Windows BMP (*.bmp);;JPEG Images (*.jpg);;PNG files (*.png)");
}
// Without a dot, as QFileInfo::suffix() gives it.
const QString kDesignSuffix = QStringLiteral("mevqsl");

QString AppName() { return QCoreApplication::applicationName(); }
}  // namespace

DesignFiles::DesignFiles(Design& design, UserPrompts& prompts, const QString& documents, DesignFileEvents* events)
    : m_design(design), m_prompts(prompts), m_documents(documents), m_events(events)
{
}

void DesignFiles::Replaced(const QString& path)
{
    if (m_events)
        m_events->Replaced(path);
}

QString DesignFiles::DisplayName(const Design& design)
{
    return design.FileName().isEmpty() ? tr("Untitled") : QFileInfo(design.FileName()).fileName();
}

// Only the part after the last dot counts, in either case: "card.old.MEVQSL" is a design file,
// "card.mevqsl.bak" is not.
bool DesignFiles::IsDesignFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(kDesignSuffix, Qt::CaseInsensitive) == 0;
}

void DesignFiles::Report(const QString& message)
{
    m_prompts.Message(message, AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Error);
}

// True means that the caller may drop the design. After Yes the answer is that of Save(), so a
// cancelled or failed save stops the caller just as Cancel does.
bool DesignFiles::MaySaveChanges()
{
    if (!m_design.IsModified())
        return true;
    switch (m_prompts.Message(tr("Save changes to %1?").arg(DisplayName(m_design)), AppName(),
                              UserPrompts::Buttons::YesNoCancel, UserPrompts::Icon::Question)) {
    case UserPrompts::Answer::Yes: return Save();
    case UserPrompts::Answer::No: return true;
    default: return false;
    }
}

void DesignFiles::New()
{
    // One question in either case: a changed design asks about saving, an unchanged one asks for a
    // plain confirmation.
    if (m_design.IsModified()) {
        if (!MaySaveChanges())
            return;
    } else if (m_prompts.Message(tr("Are you sure ?"), AppName(), UserPrompts::Buttons::YesNo,
                                 UserPrompts::Icon::Question) != UserPrompts::Answer::Yes) {
        return;
    }
    m_design.Clear();
    Replaced({});
}

// Unlike New, asks nothing when there are no changes.
void DesignFiles::Close()
{
    if (MaySaveChanges()) {
        m_design.Clear();
        Replaced({});
    }
}

void DesignFiles::Open()
{
    const QString path = m_prompts.OpenFileName(tr("Open"), m_documents, DesignFilters());
    if (!path.isEmpty())
        OpenAsking(path);
}

void DesignFiles::OpenRecent(int index)
{
    // The list is read again here, so an index that no longer fits it is ignored.
    const QStringList recent = DesignSettings::RecentDesigns();
    if (index >= 0 && index < recent.size())
        OpenAsking(recent[index]);
}

void DesignFiles::OpenAsking(const QString& path)
{
    // The file is read and checked before anything is asked: a design that cannot be opened
    // changes nothing and asks nothing.
    const Result<QByteArray> bytes = [&] {
        const WaitCursor wait;
        return ReadWholeFile(path, Design::kMaxFileBytes);
    }();
    std::optional<IoError> problem;
    if (!bytes.Ok()) {
        problem = bytes.Error();
    } else {
        // Loaded into a design of its own first, so that a damaged file is found out while the
        // open one is still untouched.
        Design probe;
        if (const Result<DesignFileHeader> read = probe.LoadBytes(*bytes); !read.Ok())
            problem = read.Error();
    }
    if (problem) {
        Report(Design::LoadFailure(path, *problem));
        // A design that is gone or damaged is no use in the list of recent ones.
        ReportUnkept(DesignSettings::RemoveRecentDesign(path));
        return;
    }
    if (!MaySaveChanges())
        return;
    // Takes the bytes that passed the check above instead of reading the file again.
    if (const Result<> adopted = Adopt(path, *bytes); !adopted.Ok())
        Report(Design::LoadFailure(path, adopted.Error()));
}

// Asks nothing about unsaved changes and hands a failure to read or load back instead of showing
// it, so the caller has to deal with both. Adopt may still show warnings about left-out parts or
// pictures.
Result<> DesignFiles::OpenDesign(const QString& path)
{
    const Result<QByteArray> bytes = [&] {
        const WaitCursor wait;
        return ReadWholeFile(path, Design::kMaxFileBytes);
    }();
    if (!bytes.Ok())
        return bytes.Error();
    return Adopt(path, *bytes);
}

// Replaces the open design, so any question about its changes must be settled before. The bytes
// come from path, which is used only for the name, the settings and the messages.
Result<> DesignFiles::Adopt(const QString& path, const QByteArray& bytes)
{
    const Result<DesignFileHeader> read = [&] {
        const WaitCursor wait;
        return m_design.LoadBytes(bytes);
    }();
    if (!read.Ok())
        return read.Error();
    // Remembered even when parts were left out, since the file did open.
    Remember(path, true);
    if (read->leftOut.empty()) {
        // Only a design read in full takes the file's name; otherwise a plain Save would write the
        // reduced design over the file.
        m_design.SetFileName(path);
        Replaced(path);
    } else {
        ReportLeftOut(path, read->leftOut);
    }
    ReportPicturesNotShown(path);
    return {};
}

void DesignFiles::ReportLeftOut(const QString& path, const std::vector<UnreadPart>& leftOut)
{
    // The file still holds what could not be read: the design that opened is not the file's, so
    // that a Save cannot put the rest in its place unless the user chooses the file again.
    m_design.MarkUnsaved();
    Replaced({});
    m_prompts.Message(tr("Part of %1 could not be read and was left out:\n\n%2\n\nThe rest opens as a new design "
                         "without a name, and the file stays as it is unless you save over it.")
                          .arg(QFileInfo(path).fileName(), Design::LeftOutParts(leftOut)),
                      AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
}

// Gathers the pictures of both sides into one message, so that a design with several of them does
// not raise a row of warnings. Only pictures with a valid TooLargePictureSize() count.
void DesignFiles::ReportPicturesNotShown(const QString& path)
{
    QStringList reasons;
    for (const Side side : {Side::Front, Side::Back}) {
        if (side == Side::Back && !m_design.HasBack())
            continue;
        for (const CControlRect* element : m_design.GetSide(side).elements.Elements())
            if (const auto* picture = dynamic_cast<const ImageControl*>(element))
                if (const QSize size = picture->TooLargePictureSize(); size.isValid())
                    reasons << EmbeddedPicture::TooLargeText(size);
    }
    if (reasons.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const QString text = reasons.size() == 1
                             ? tr("The design %1 is open, but 1 picture in it is not shown: %2.").arg(name, reasons[0])
                             : tr("The design %1 is open, but %2 pictures in it are not shown:\n%3.")
                                   .arg(name)
                                   .arg(reasons.size())
                                   .arg(reasons.join(QStringLiteral(";\n")));
    m_prompts.Message(text, AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Warning);
}

bool DesignFiles::WriteDesign(const QString& path)
{
    // Compared before the save, with the name the design has had until now.
    const bool newName = m_design.FileName() != path;
    // No message here: false is the user's own decision. The save counts as not done, which also
    // stops a caller waiting in MaySaveChanges.
    if (m_events && !m_events->MayOverwrite(path))
        return false;
    const Result<> saved = [&] {
        const WaitCursor wait;
        return m_design.Save(path);
    }();
    if (!saved.Ok()) {
        Report(Design::SaveFailure(path, saved.Error()));
        return false;
    }
    // Told only after the write succeeded, so a failed save is never announced as this program's
    // own.
    if (m_events)
        m_events->Saved(path);
    // The next start opens the design last opened or saved under a name.
    Remember(path, newName);
    // True even if the settings could not be kept: the design is written, and Remember has given
    // its own warning.
    return true;
}

// The recent list is touched only after the first write succeeded, so one unwritable settings file
// gives one warning. Saving again under the same name passes false and leaves the list as it is.
void DesignFiles::Remember(const QString& path, bool recent)
{
    Result<> kept = DesignSettings::SetLastFileOpened(path);
    if (kept.Ok() && recent)
        kept = DesignSettings::AddRecentDesign(path);
    ReportUnkept(kept);
}

void DesignFiles::ReportUnkept(const Result<>& kept)
{
    if (!kept.Ok())
        m_prompts.Message(SettingsFile::Failure(kept.Error()), AppName(), UserPrompts::Buttons::Ok,
                          UserPrompts::Icon::Warning);
}

// A design without a name asks for one. Cancelling that gives false, the same as a failed write.
bool DesignFiles::Save()
{
    QString path = m_design.FileName();
    if (path.isEmpty())
        path = m_prompts.SaveFileName(tr("Save As"), m_documents, DesignFilters(), kDesignSuffix);
    return !path.isEmpty() && WriteDesign(path);
}

void DesignFiles::SaveAs()
{
    // A design with a name suggests its own path, an unnamed one the documents folder.
    const QString suggestion = m_design.FileName().isEmpty() ? m_documents : m_design.FileName();
    const QString path = m_prompts.SaveFileName(tr("Save As"), suggestion, SaveAsFilters(), kDesignSuffix);
    if (path.isEmpty())
        return;
    // Designs are stored, and cards exported, at zoom 1.
    m_design.SetZoom(1);
    // A design goes through WriteDesign with its overwrite check and recent list; a picture is
    // exported directly and takes part in neither.
    if (IsDesignFile(path)) {
        WriteDesign(path);
        return;
    }
    const Result<> exported = [&] {
        const WaitCursor wait;
        return ExportCardPicture(m_design, path);
    }();
    if (!exported.Ok())
        Report(CardPictureFailure(path, exported.Error()));
    else
        m_prompts.Message(tr("Image Saved."), AppName(), UserPrompts::Buttons::Ok, UserPrompts::Icon::Information);
}

void DesignFiles::Drop(const QString& path, QPoint point)
{
    if (IsDesignFile(path)) {
        OpenAsking(path);
        return;
    }
    // Any file that is not a design is tried as a picture.
    std::int32_t serial = 0;
    auto made = m_design.Factory().CreateForTool(enumImage, point, m_design.Zoom(), m_design.CardSize(), serial);
    // The cast relies on the factory making an ImageControl as the first element for enumImage.
    auto& picture = static_cast<ImageControl&>(*made.front());
    if (const Result<> read = picture.LoadImageFile(path); !read.Ok()) {
        Report(ImageControl::LoadFailure(path, read.Error()));
        // Nothing has been pushed yet, so the new element is simply dropped and the history stays
        // as it was.
        return;
    }
    picture._Properties.ImagePath = path;
    // The picture at its own size, made smaller (keeping its proportions) when the card is too
    // small for it.
    const QSize card = m_design.CardSize();
    // With a card of 1000 by 600, a picture of 2000 by 600 is first bounded to 1000 by 600 and
    // then fitted to 1000 by 300; one of 400 by 300 keeps its size. A picture of 5000 by 1 would
    // come out 0 high, which expandedTo raises to 1.
    const QSize size = picture.PictureSize() * m_design.Zoom();
    const QSize shown = size.scaled(size.boundedTo(card), Qt::KeepAspectRatio).expandedTo({1, 1});
    picture.m_rect = {point.x(), point.y(), point.x() + shown.width(), point.y() + shown.height()};
    // The command takes over the element, and push() runs it at once, which puts the picture into
    // the design as one undoable step.
    m_design.UndoStack().push(new InsertElementsCommand(m_design, std::move(made), tr("Insert Picture")));
}
