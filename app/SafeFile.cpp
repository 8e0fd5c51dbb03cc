#include "SafeFile.h"

#include <QSaveFile>

bool WriteFileWhole(const QString& fileName, const std::vector<uint8_t>& bytes)
{
    // Written beside the file and renamed over it only when complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    // The bytes must be on disk whole before the new file replaces the old:
    // a short write (disk full, file size limit) is caught by the flush and the
    // size, since the final flush inside commit() does not report it.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()
        || file.size() != size) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
