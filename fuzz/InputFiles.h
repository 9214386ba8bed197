#pragma once
// Readers that take a path instead of bytes are given each input as a file, written whole into
// a temporary folder that lasts the run. It lies under TMPDIR: /dev/shm keeps the writes off the
// disk, which makes such a target many times quicker.

#include <QString>
#include <cstddef>
#include <cstdint>

// Writes the input to name (a path inside the run's folder, made on first use), replacing what
// was there, and returns the file's path. The run stops when it cannot be written.
QString WriteInput(const QString& name, const std::uint8_t* data, std::size_t size);
// The path name has in the run's folder.
QString InputPath(const QString& name);
