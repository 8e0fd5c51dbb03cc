// SafeFile: a file replaced only by a complete new one.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Writes `bytes` into a new file beside `fileName` and renames it over
// `fileName` only when every byte is on disk, so that a failed write (disk
// full, file size limit) leaves the previous file whole and no partial file
// behind. Only when no new file can be created beside it (a folder that refuses
// new files) is an existing, writable `fileName` rewritten in place; a failure
// there can damage it. True when the file now holds exactly `bytes`.
bool WriteFileWhole(const QString& fileName, const std::vector<uint8_t>& bytes);
