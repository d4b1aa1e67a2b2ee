#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

// Mounts for the tests of a full disk and of a folder that cannot be written (root may write
// any folder, so permissions alone show nothing). Making them needs the right to mount, which the
// test machines have (they run as root); elsewhere a test skips with the reason:
//
//     QString why;
//     const auto disk = TestMount::smallDisk(folder, 64 * 1024, &why);
//     if (!disk) GTEST_SKIP() << why.toStdString();
class TestMount {
public:
    // A file system of that many bytes in memory at the folder (made when missing); what the folder
    // held is out of sight until the mount ends.
    static std::unique_ptr<TestMount> smallDisk(const QString& folder, qint64 bytes, QString* why)
    {
#ifdef Q_OS_LINUX
        if (!QDir().mkpath(folder)) return refuse(why, QStringLiteral("cannot make ") + folder);
        privateMounts();
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
            return refuse(why, QStringLiteral("cannot mount a small disk here: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return std::unique_ptr<TestMount>(new TestMount(folder));
#else
        Q_UNUSED(folder) Q_UNUSED(bytes)
        return refuse(why, QStringLiteral("small disks are mounted on Linux only"));
#endif
    }

    // The folder itself, read-only, with what it holds.
    static std::unique_ptr<TestMount> readOnly(const QString& folder, QString* why)
    {
#ifdef Q_OS_LINUX
        privateMounts();
        const QByteArray path = QFile::encodeName(folder);
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return refuse(why, QStringLiteral("cannot mount a folder here: ") + QString::fromLocal8Bit(std::strerror(errno)));
        auto m = std::unique_ptr<TestMount>(new TestMount(folder));
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return refuse(why, QStringLiteral("cannot make a folder read-only: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return m;
#else
        Q_UNUSED(folder)
        return refuse(why, QStringLiteral("read-only folders are mounted on Linux only"));
#endif
    }

    ~TestMount()
    {
#ifdef Q_OS_LINUX
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }

    // Fills the small disk until no whole block is left but `leaveBlocks`.
    void fill(int leaveBlocks = 0) const
    {
#ifdef Q_OS_LINUX
        struct statvfs st {};
        if (::statvfs(QFile::encodeName(m_folder).constData(), &st) != 0) return;
        const int fd = ::open(QFile::encodeName(m_folder + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) return;
        const qint64 block = static_cast<qint64>(st.f_frsize);
        qint64 left = (static_cast<qint64>(st.f_bavail) - leaveBlocks) * block;
        const QByteArray chunk(static_cast<qsizetype>(block), 'f');
        while (left > 0 && ::write(fd, chunk.constData(), static_cast<size_t>(block)) > 0) left -= block;
        ::close(fd);
#else
        Q_UNUSED(leaveBlocks)
#endif
    }

private:
    explicit TestMount(QString folder) : m_folder(std::move(folder)) {}

    static std::unique_ptr<TestMount> refuse(QString* why, const QString& text)
    {
        if (why) *why = text;
        return nullptr;
    }

#ifdef Q_OS_LINUX
    // Once per test program: mounts of its own, which the system drops when the program ends, even
    // after a crash. A program that already runs threads cannot have them; its mounts are then
    // undone by the destructor only.
    static void privateMounts()
    {
        static const bool done = ::unshare(CLONE_NEWNS) == 0
                                 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        Q_UNUSED(done)
    }
#endif

    QString m_folder;
};
