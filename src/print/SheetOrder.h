#pragma once
// The order in which a run's pages print. A run of one side prints a page a sheet. A duplex run
// follows each front with its sheet's back, as a duplex printer takes them. A run one side at a
// time goes through the printer twice: all the fronts, then, the pile put back turned over, the
// backs in the order the pile feeds them (PrintRunOptions::faceDown).

#include "document/PrintRunOptions.h"

#include <vector>

// What one document of a run holds: all its pages, or the pages of one side, as the window sends
// a run one side at a time to a printer, the fronts and then, the sheets put back, the backs.
enum class RunPart { All, Fronts, Backs };

// A page of the run: which sheet, from 0, and which of its sides.
struct RunPage {
    int sheet = 0;
    Side side = Side::Front;
    friend bool operator==(const RunPage&, const RunPage&) = default;
};

// The pages of a run of so many sheets, in the order they print.
std::vector<RunPage> RunPages(int sheets, const PrintRunOptions& options, RunPart part = RunPart::All);
