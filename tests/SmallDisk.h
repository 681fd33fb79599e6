// SPDX-License-Identifier: MIT
// A small disk of its own for a test, as a teacher's nearly full USB stick: a tmpfs of a few hundred
// kilobytes, mounted in a mount namespace that the test process keeps to itself, so that nothing outside it
// sees the disk.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

class SmallDisk
{
public:
    // Mounts the disk; where that cannot be done (without the right to make a mount namespace), error() says
    // why.
    explicit SmallDisk(const QString &size = QStringLiteral("200k"))
    {
        if (!folder_.isValid()) {
            error_ = folder_.errorString();
            return;
        }
        static const bool ownNamespace = [] {
            return unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        if (!ownNamespace) {
            error_ = QStringLiteral("cannot make a mount namespace: %1")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        const QByteArray options = "size=" + size.toLatin1() + ",mode=0755";
        if (mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                  options.constData()) != 0) {
            error_ = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return mounted_; }
    QString error() const { return error_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

    // Makes the mounted disk read-only, as a stick with its switch set.
    bool makeReadOnly()
    {
        return mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString error_;
};
