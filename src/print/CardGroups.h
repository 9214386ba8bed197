#pragma once
// Which contacts share a card. A station worked on several bands or days gets one card that
// lists them all, up to the number of rows the design has for contacts.

#include <span>
#include <vector>

#include "document/DesignSide.h"

class Design;
struct QSO;

// The contacts of each card in printing order: runs of consecutive contacts with the same call
// (in any letter case; a contact without a call shares no card), each at most perCard long.
// perCard 1 or less gives every contact a card of its own.
std::vector<std::span<const QSO* const>> GroupContacts(const std::vector<const QSO*>& contacts, int perCard);

// The highest contact row of the QSO fields and log fields of the design's side: how many
// contacts its cards can show. 1 for a side without rows.
int DesignContactRows(const Design& design, Side side);
// The most of the sides drawn: a card of both sides shows as many contacts as its side with the
// most rows, the other side the first ones.
int DesignContactRows(const Design& design, Sides sides);
