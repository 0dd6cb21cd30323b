// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

constexpr int kAskTimeoutMs = 2000;

std::string LockPath(const std::string& dataFolder)
{
    return QFile::encodeName(QDir(QString::fromStdString(dataFolder)).filePath(QStringLiteral(".suanshu.lock")))
        .toStdString();
}

// False when the path does not fit a socket address.
bool SocketAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

std::string GameSocketPath(const std::string& dataFolder)
{
    const QString folder = QString::fromStdString(dataFolder);
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QByteArray digest =
        QCryptographicHash::hash((real.isEmpty() ? QDir::cleanPath(folder) : real).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir())
        runtime = QDir::tempPath();
    const QString name = QStringLiteral("suanshu-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest));
    return QFile::encodeName(QDir(runtime).filePath(name)).toStdString();
}

SingleInstance::SingleInstance(const std::string& dataFolder)
    : lockPath_(LockPath(dataFolder)), socketPath_(GameSocketPath(dataFolder))
{
}

SingleInstance::~SingleInstance()
{
    if (listener_ >= 0) {
        knocks_.reset();
        close(listener_);
        unlink(socketPath_.c_str());
    }
    // Closing the file lets its lock go. The file stays: taking it away
    // could let two games lock two files of the one name.
    if (lock_ >= 0)
        close(lock_);
}

bool SingleInstance::Claim()
{
    lock_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0)
        return true;
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
        // Which game holds it, for a person who looks: a note only, so a
        // write that fails changes nothing. It is written over the last
        // note, then cut to its length: emptying the file first would free
        // its block, and where the disk is told of every freed block the
        // start waits for that.
        const std::string pid = std::to_string(getpid()) + "\n";
        if (pwrite(lock_, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()))
            (void)!ftruncate(lock_, static_cast<off_t>(pid.size()));
        Listen();
        return true;
    }
    const bool held = errno == EWOULDBLOCK;
    close(lock_);
    lock_ = -1;
    // A file system without locks leaves the folder to the game.
    if (!held)
        return true;
    AskTheRunningGame();
    return false;
}

void SingleInstance::OnRaiseRequest(std::function<void()> raise)
{
    raise_ = std::move(raise);
}

// Without the socket the game still runs; only a later start cannot raise it.
void SingleInstance::Listen()
{
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address))
        return;
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0)
        return;
    // The lock is ours, so a socket under the name was left by a game that crashed.
    unlink(socketPath_.c_str());
    const mode_t mask = umask(077); // only the user's own starts may knock
    const bool bound = bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(listener_, 4) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    knocks_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(knocks_.get(), &QSocketNotifier::activated, [this] { AnswerKnock(); });
}

// A connection is the whole request.
void SingleInstance::AnswerKnock()
{
    bool knocked = false;
    for (int caller; (caller = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(caller);
        knocked = true;
    }
    if (knocked && raise_)
        raise_();
}

void SingleInstance::AskTheRunningGame() const
{
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address))
        return;
    // The running game may be starting still; it listens within moments.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAskTimeoutMs) {
        const int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (caller < 0)
            return;
        const bool reached = connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(caller);
        if (reached)
            return;
        QThread::msleep(100);
    }
}
