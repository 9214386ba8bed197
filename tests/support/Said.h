#pragma once
// What a reader's or writer's result says, for a test to compare: "ok", or the error as the user
// would read it. A failed check then shows the reason, not just "false".

#include "platform/Result.h"

template <class T>
QString Said(const Result<T>& result)
{
    return result.Ok() ? QStringLiteral("ok") : result.Error().Describe();
}

inline const QString kOk = QStringLiteral("ok");
