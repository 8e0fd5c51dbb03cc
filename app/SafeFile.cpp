#include "SafeFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Writes every byte and has it on disk: a short write (disk full, file size
// limit) is caught by the flush and the size, since the final flush inside
// QSaveFile::commit() does not report it.
bool WriteAll(QFileDevice& file, const std::vector<uint8_t>& bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.flush()
           && file.size() == size;
}

} // namespace

bool WriteFileWhole(const QString& fileName, const std::vector<uint8_t>& bytes)
{
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        if (!WriteAll(file, bytes)) {
            file.cancelWriting();
            file.commit();
            return false;
        }
        return file.commit();
    }
    // No new file can be made beside it (a folder that refuses new files, or a
    // target that is not writable): an existing, writable file is rewritten in
    // place. Only here is the old file at risk of a failed write.
    QFile target(fileName);
    if (!target.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Truncate))
        return false;
    const bool written = WriteAll(target, bytes);
    target.close();
    return written && target.error() == QFileDevice::NoError;
}
