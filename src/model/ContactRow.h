#pragma once
// Which contact of a card a data field shows. A card may carry several contacts with the same
// station (grouped printing); the QSO fields and log fields of row 2 show the second of them,
// and so on. Row 1, the first contact, is what every field without a row shows.
//
// The design file has no place of its own for a row, so it rides in ArtSpare, which these kinds
// never use: tagged, so that whatever an older program left there is never taken for a row,
// and only written for rows 2 and up, so that a design without rows is stored byte for byte as
// before.

#include "ControlProperties.h"
#include "ControlType.h"

constexpr int kMaxContactRows = 6;

// The element kinds that show a contact's data and so have a row.
constexpr bool HasContactRow(std::int32_t type) { return IsQsoFieldType(type) || type == enumField; }

// 1 to kMaxContactRows.
int ContactRow(const ControlProperties& record);
// Rows outside 1 to kMaxContactRows are taken as the nearest.
void SetContactRow(ControlProperties& record, int row);
