// The project file (".CDB"): three fixed blocks with nothing between them and
// no header, little-endian:
//
//   offset    0  1169 bytes  TProjectRec (field offsets in MainProjectFile.cpp)
//   offset 1169    18 bytes  InUnitSel, the input-unit selection
//   offset 1187    18 bytes  OutUnitSel, the output-unit selection
//
// Numbers are stored in the input units of the file's own InUnitSel. Bytes
// after the first ProjectFileSize are ignored.
#pragma once

#include "records.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

constexpr std::size_t ProjectFileSize = 1205;

// The three blocks of a project file.
struct TProjectFile {
    TProjectRec Rec;
    TUnitSelection InUnitSel{};
    TUnitSelection OutUnitSel{};
};

// The ProjectFileSize bytes of a project file, every field at its offset.
std::vector<uint8_t> EncodeProjectFile(const TProjectFile& file);

// Reads a project file from its first ProjectFileSize bytes. Refuses (false,
// `file` unchanged) a buffer shorter than that, a text whose length byte
// exceeds its capacity, an index byte or unit selection outside its list, a
// mode byte other than 0 or 1, and a number that is not finite.
bool DecodeProjectFile(const uint8_t* data, std::size_t size, TProjectFile& file);

// Reads the project file `fileName`, opened for reading only; false (and `file`
// unchanged) when it cannot be opened or read or DecodeProjectFile refuses it.
bool ReadProjectFile(const QString& fileName, TProjectFile& file);

// Writes a project file whole: a new file beside the target replaces it only
// when complete, so a failed write leaves the previous file as it was.
bool WriteProjectFile(const QString& fileName, const TProjectFile& file);

// ---- The file dialogs of the file commands ---------------------------------------
// What a file command asks for: the dialog's title ("Open Project", "Save
// Project"), its filter, the default extension and whether it saves (asking
// before overwriting an existing file).
struct TFileDialogRequest {
    bool Save = false;
    QString Title;
    QString Filter;
    QString DefaultSuffix;
};
// Returns the chosen path, empty when the dialog was cancelled.
using TFileDialogHandler = std::function<QString(const TFileDialogRequest& request)>;
// Replaces the file dialogs (tests choose the file name without a window); an
// empty function restores them.
void SetFileDialogHandler(TFileDialogHandler handler);
