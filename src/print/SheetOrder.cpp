/*
 * Collects the run's fronts and backs by sheet, then returns one side's list, the fronts followed
 * by the backs, or both interleaved.
 */
#include "SheetOrder.h"

#include <algorithm>

std::vector<RunPage> RunPages(int sheets, const PrintRunOptions& options, RunPart part)
{
    std::vector<RunPage> fronts;
    std::vector<RunPage> backs;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (Draws(options.sides, Side::Front))
            fronts.push_back({sheet, Side::Front});
        if (Draws(options.sides, Side::Back))
            backs.push_back({sheet, Side::Back});
    }
    // The pile of a printer that puts its sheets face down goes back with its last sheet on top.
    if (options.OneSideAtATime() && options.faceDown)
        std::reverse(backs.begin(), backs.end());
    if (part == RunPart::Fronts)
        return fronts;
    if (part == RunPart::Backs)
        return backs;
    // Three sheets printed one side at a time, face down, give fronts 0, 1, 2, then backs 2, 1, 0.
    if (!options.PrintsBothSides() || options.OneSideAtATime()) {
        fronts.insert(fronts.end(), backs.begin(), backs.end());
        return fronts;
    }
    // The backs are never reversed here, so one index pairs a sheet's two sides.
    std::vector<RunPage> pages;
    for (size_t sheet = 0; sheet < fronts.size(); ++sheet) {
        pages.push_back(fronts[sheet]);
        pages.push_back(backs[sheet]);
    }
    return pages;
}
