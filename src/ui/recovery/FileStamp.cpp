/*
 * Stamps a file so that missing and unnamed ones compare equal.
 */
#include "FileStamp.h"

#include <QFileInfo>

FileStamp FileStamp::Of(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    return {true, info.size(), info.lastModified().toUTC()};
}
