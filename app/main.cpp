#include <QApplication>
#include <QLockFile>
#include <QStandardPaths>

#include "app/application_setup.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
    // One instance per user: a second start ends at once, silently, before any window. A lock
    // left by a run that crashed holds a dead process id and does not count.
    QLockFile instanceLock(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                           QStringLiteral("/kelvora.lock"));
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0)) return 0;

    QApplication app(argc, argv);
    kelvora::setUpApplication();
    kelvora::MainWindow window;
    window.show();
    return app.exec();
}
