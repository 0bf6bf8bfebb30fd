#include <QApplication>
#include <iostream>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/single_instance.h"

int main(int argc, char** argv) {
    // One instance per user: a second start ends at once, silently, before any window.
    kelvora::SingleInstance instance;
    if (!instance.acquire(std::cerr)) return 0;

    QApplication app(argc, argv);
    kelvora::setUpApplication(app);
    kelvora::MainWindow window;
    window.show();
    return app.exec();
}
