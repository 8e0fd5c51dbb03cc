// A folder that refuses new files while the files in it stay writable, as a
// folder the user may not write into holds a file the user may write. The
// tests run as root as well, whom permission bits do not stop: then the action
// runs under the effective user "nobody" and root is taken back after it.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <sys/types.h>
#include <unistd.h>

// Runs `action` with `folder` refusing new files; each file already in it is
// writable by anyone meanwhile. The folder is writable again afterwards.
inline void WithFolderRefusingNewFiles(const QString& folder, const std::function<void()>& action)
{
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto traverse = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const auto write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(file.filePath(), everyone | write);
    QFile::setPermissions(folder, everyone | traverse);
    // The user nobody must reach the folder (a temporary folder is its owner's only).
    const QString parent = QFileInfo(folder).absolutePath();
    QFile::setPermissions(parent, QFile::permissions(parent) | traverse);
    const bool root = geteuid() == 0;
    if (root && seteuid(65534) != 0)
        qFatal("cannot take the user nobody");
    action();
    if (root && seteuid(0) != 0)
        qFatal("cannot take root back");
    QFile::setPermissions(folder, everyone | traverse | QFileDevice::WriteOwner);
}

// True when, right now, a new file cannot be created in `folder` (so that a
// test knows the refusal is real).
inline bool RefusesNewFiles(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe.tmp")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}
