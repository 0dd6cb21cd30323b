#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

constexpr int kAskTimeoutMs = 2000;
constexpr char kRaiseRequest[] = "raise\n";

QString LockPath(const std::string& dataFolder)
{
    return QDir(QString::fromStdString(dataFolder)).filePath(QStringLiteral(".suanshu.lock"));
}

} // namespace

QString GameServerName(const std::string& dataFolder)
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
    return QDir(runtime).filePath(QStringLiteral("suanshu-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest)));
}

SingleInstance::SingleInstance(const std::string& dataFolder)
    : lock_(LockPath(dataFolder)), serverName_(GameServerName(dataFolder))
{
    // A game runs for hours: only a lock whose process has gone is stale.
    lock_.setStaleLockTime(0);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] {
                if (socket->readAll().contains('\n') && raise_)
                    raise_();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim()
{
    if (lock_.tryLock(0)) {
        Listen();
        return true;
    }
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    AskTheRunningGame();
    return false;
}

void SingleInstance::OnRaiseRequest(std::function<void()> raise)
{
    raise_ = std::move(raise);
}

void SingleInstance::Listen()
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(serverName_))
        return;
    // The lock is ours, so a socket under the name was left by a game that crashed.
    QLocalServer::removeServer(serverName_);
    server_.listen(serverName_); // without it the game still runs; only a later start cannot raise it
}

void SingleInstance::AskTheRunningGame() const
{
    // The running game may be starting still; it listens within moments.
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    while (waited.elapsed() < kAskTimeoutMs) {
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(200)) {
            socket.write(kRaiseRequest);
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return;
        }
        QThread::msleep(100);
    }
}
