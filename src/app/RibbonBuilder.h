#pragma once
// Builds the ribbon from the ribbon tables, in the order the frame's creation calls for.

class Ribbon;

namespace RibbonBuilder {
void Build(Ribbon& ribbon);
}
