// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <iosfwd>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace kelvora {

// How a second start reaches the running instance: a private local socket beside the
// single-instance lock, on which the second start asks for the main window before it ends.
// Only the instance holding the lock listens.
class ShowRequests : public QObject {
public:
    explicit ShowRequests(QWidget& mainWindow);

    // Listens at `path`. A socket left there by a run that crashed goes first: the lock says
    // no other instance runs; so does a link, but nothing else that stands there. Problems go
    // to `warnings`, and the program runs on without it.
    void listen(const QString& path, std::ostream& warnings);

    // From a second start: asks the instance listening at `path` to show its main window,
    // waiting a few seconds for one that is still starting. False when none answered.
    static bool ask(const QString& path);

private:
    // Listens at `path`; what kept it from listening, or nothing.
    QString listenAt(const QString& path);
    void serve(QLocalSocket* socket);

    QWidget& m_mainWindow;
    QLocalServer* m_server;  // a child
    QString m_path;
    QTimer m_listenAgain;
};

// Brings the main window back to the user: out of the floating window, out of the minimised
// state, shown and in front.
void bringBack(QWidget& mainWindow);

}  // namespace kelvora
