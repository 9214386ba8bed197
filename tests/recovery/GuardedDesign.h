#pragma once
// A design kept by a DesignGuard in a folder of its own, with prompts a test answers, and the
// small cards and orphan copies the recovery tests start from.

#include "FakePrompts.h"
#include "Said.h"
#include "document/ElementFactory.h"
#include "document/Session.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ControlRect.h"
#include "ui/files/DesignFiles.h"
#include "ui/recovery/DesignGuard.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The entries, or none (and a warning) when the index could not be read.
std::vector<RecoveryEntry> Listed(const Result<std::vector<RecoveryEntry>>& entries)
{
    if (entries.Ok())
        return *entries;
    qWarning("the recovery index is unread: %s", qPrintable(entries.Error().Describe()));
    return {};
}

// A process that has ended: this one's number with another start.
ProcessIdentity Gone()
{
    ProcessIdentity gone = ProcessIdentity::Current();
    gone.started = QStringLiteral("an earlier boot/1");
    return gone;
}

void Insert(Design& design, const Rect& rect)
{
    std::vector<std::unique_ptr<CControlRect>> made;
    made.push_back(design.Factory().Create(enumRect));
    made.back()->m_rect = rect;
    made.back()->_nZoom = design.Zoom();
    design.UndoStack().push(new InsertElementsCommand(design, std::move(made), QStringLiteral("Insert")));
}

// A design of n rectangles, at zoom 1.
QByteArray CardOf(int n)
{
    Design design;
    design.SetZoom(1);
    for (int i = 0; i < n; ++i) {
        auto element = design.Factory().Create(enumRect);
        element->m_rect = {10 + 20 * i, 10, 30 + 20 * i, 50};
        design.AddWithoutHistory(std::move(element));
    }
    return design.ToBytes();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

struct Guarded {
    QTemporaryDir dir;
    Session session;
    FakePrompts prompts;
    std::unique_ptr<DesignGuard> guard;

    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Folder() const { return Path(QStringLiteral("Recovery")); }
    Design& design() { return session.GetDesign(); }
    void Start(std::chrono::milliseconds interval = 10ms)
    {
        guard = std::make_unique<DesignGuard>(session, prompts, dir.path(), Folder(), interval);
    }
    DesignFiles Files() { return DesignFiles(design(), prompts, dir.path(), guard.get()); }
    // The copies the index lists, once the writes asked for are done; none when it is unread.
    std::vector<RecoveryEntry> Copies()
    {
        if (guard)
            guard->WaitForWrites();
        return Listed(RecoveryIndex::Read(Folder()));
    }
    // The copies of programs that ended, as another start would see them.
    std::vector<RecoveryEntry> Orphans() { return Listed(RecoveryStore(Folder()).Orphans()); }
    // A copy of bytes left by a program that ended, for the design at path.
    void LeaveOrphan(const QString& path, const QByteArray& bytes)
    {
        RecoveryStore theirs(Folder(), Gone());
        QString copy;
        QCOMPARE(Said(theirs.Write(&copy, path, bytes, FileStamp::Of(path))), kOk);
    }
    // Opens the card at path (n rectangles, written now) as the design.
    void OpenCard(const QString& path, int n)
    {
        WriteFile(path, CardOf(n));
        const Result<> opened = Files().OpenDesign(path);
        QVERIFY2(opened.Ok(), opened.Ok() ? "" : qPrintable(opened.Error().Describe()));
    }
    QStringList Texts() const { return prompts.Texts(); }
};
}  // namespace
