// SafeFile: a file replaced only by a complete new one.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Writes `bytes` into a new file beside `fileName` and renames it over
// `fileName` only when every byte is on disk, so that a failed write (folder
// not writable, disk full, file size limit) leaves the previous file whole and
// no partial file behind. True when the file now holds exactly `bytes`.
bool WriteFileWhole(const QString& fileName, const std::vector<uint8_t>& bytes);
