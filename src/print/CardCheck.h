#pragma once
// The check before a run is printed: every card of the run is bound to its contacts and the
// station as it will print (PrintedCard), and what each of its fields shows is measured against
// its element, not drawn. A value that does not fit even shrunk is cut on the card; a field that
// shows nothing leaves a gap. Nobody sees either in a preview of one contact at a time, so the
// print commands, picture export and `mevqslprint-cli check` say so before the run. Printing is
// never held back by it.
//
// A card's fields are measured once per text they show: a log's contacts share most values
// (bands, modes, dates, the station's lines), and 20,000 contacts are checked in well under a
// second.

#include "document/DesignSide.h"

#include <QString>

#include <span>
#include <vector>

class Design;
struct QSO;
struct StationDetails;

struct CardFinding {
    int card = 0;                  // from 1, in the run's order
    Side side = Side::Front;       // the side of the card it lies on
    const QSO* contact = nullptr;  // the card's first contact
    QString field;                 // what the element shows: NAME, CALL, "NAME, QTH"
    QString value;                 // as the card shows it; empty for an empty field
};

struct CardCheckReport {
    int cards = 0;
    int cutCards = 0;                // the cards on which a value is cut
    int emptyCards = 0;              // the cards with an empty field
    std::vector<CardFinding> cut;    // every value cut, in card order, a card's sides in the order checked
    std::vector<CardFinding> empty;  // every empty field, in the same order

    bool Clean() const { return cut.empty() && empty.empty(); }
};

// Checks the given sides of the cards of the contacts as a run prints them: up to contactsPerCard
// of one station on a card, as far as the front has rows (as the print job groups them), with the
// station's details (may be null). A card counts once however many of its sides have a finding.
// The design must be at zoom 1 and have every side asked for.
CardCheckReport CheckCards(const Design& design, std::span<const Side> sides, const std::vector<const QSO*>& contacts,
                           int contactsPerCard, const StationDetails* station);

// A value as a finding quotes it: whole, or its start when it runs past a line.
QString QuotedValue(const QString& value);
