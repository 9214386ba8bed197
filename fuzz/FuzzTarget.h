#pragma once
// The two entry points of a libFuzzer target. Every target defines both; the replay program
// calls them the way libFuzzer does, so a stored input runs the same code either way.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
