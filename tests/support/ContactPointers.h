#pragma once
// The contacts of a test log as the print job takes them: pointers, in the log's order.

#include "qso/Qso.h"

#include <vector>

inline std::vector<const QSO*> Pointers(const std::vector<QSO>& contacts)
{
    std::vector<const QSO*> pointers;
    pointers.reserve(contacts.size());
    for (const QSO& contact : contacts)
        pointers.push_back(&contact);
    return pointers;
}
