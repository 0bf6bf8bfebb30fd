// SPDX-License-Identifier: MIT
#include "app/show_requests.h"

#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <ostream>

#include "floating/floating_window.h"

namespace kelvora {
namespace {

constexpr char kShowRequest[] = "show\n";
constexpr qint64 kPatienceMs = 3000;  // for an instance that has its lock but no socket yet
constexpr int kWaitMs = 500;
constexpr int kListenAgainMs = 1000;

}  // namespace

ShowRequests::ShowRequests(QWidget& mainWindow)
    : m_mainWindow(mainWindow), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) serve(socket);
    });
    // Qt closes the server, and removes its socket, when a connection cannot be accepted, as
    // when the process has run out of descriptors; a socket may also be removed from outside.
    // It listens again once it can.
    m_listenAgain.setInterval(kListenAgainMs);
    connect(&m_listenAgain, &QTimer::timeout, this, [this] {
        if (m_server->isListening() && QFileInfo::exists(m_path)) return;
        m_server->close();
        listenAt(m_path);
    });
}

void ShowRequests::listen(const QString& path, std::ostream& warnings) {
    m_path = path;
    if (const QString problem = listenAt(path); !problem.isEmpty()) {
        warnings << "kelvora: a second start cannot reach this one through " << path.toStdString()
                 << ": " << problem.toStdString() << '\n';
        return;
    }
    m_listenAgain.start();
}

QString ShowRequests::listenAt(const QString& path) {
    // A socket is left by a run that crashed, a link may be anybody's: both go. Anything else
    // under the name is not this program's to remove.
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISSOCK(info.st_mode) &&
        !S_ISLNK(info.st_mode))
        return QStringLiteral("something that is no socket stands there");
    QLocalServer::removeServer(path);
    return m_server->listen(path) ? QString() : m_server->errorString();
}

// One line from each caller; anything else is ignored.
void ShowRequests::serve(QLocalSocket* socket) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) return;
        if (socket->readLine() == kShowRequest) bringBack(m_mainWindow);
        socket->disconnectFromServer();
    });
}

bool ShowRequests::ask(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(kWaitMs)) {
            socket.write(kShowRequest);
            const bool sent = socket.waitForBytesWritten(kWaitMs);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(50);
    } while (clock.elapsed() < kPatienceMs);
    return false;
}

void bringBack(QWidget& mainWindow) {
    // Closing the floating window shows the main window again, as its close box does.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* floating = qobject_cast<floating::FloatingWindow*>(window);
            floating != nullptr && floating->isVisible())
            floating->close();
    mainWindow.setWindowState(mainWindow.windowState() & ~Qt::WindowMinimized);
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
}

}  // namespace kelvora
