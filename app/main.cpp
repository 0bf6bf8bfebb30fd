// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLocale>
#include <iostream>

#include "app/application_setup.h"
#include "app/desktop_options.h"
#include "app/main_window.h"
#include "app/program_information.h"
#include "app/show_requests.h"
#include "app/single_instance.h"
#include "ui/qt/language.h"
#include "ui/qt/settings_file.h"

namespace {

kelvora::ui::Language windowsLanguage(std::span<char* const> args) {
    const std::optional<std::string_view> option = kelvora::languageOption(args);
    const kelvora::ui::SettingsFile settings(
        QString::fromLatin1(kelvora::ui::kSettingsOrganisation),
        QString::fromLatin1(kelvora::ui::kEngineerSettings));
    return kelvora::ui::chosenLanguage(option ? kelvora::ui::languageNamed(*option) : std::nullopt,
                                       kelvora::ui::savedLanguage(settings), QLocale::system());
}

}  // namespace

int main(int argc, char** argv) {
    // An unknown option, --help and --version answer at once, with no display needed.
    const std::span<char* const> args{argv, std::size_t(argc)};
    if (const std::optional<int> status = kelvora::refuseUnknownOption(args, std::cerr))
        return *status;
    if (const std::optional<int> status =
            kelvora::answerInformationRequest(args, std::cout, std::cerr))
        return *status;

    // One instance per user: a second start asks the running one for its main window and ends,
    // before any window of its own.
    kelvora::SingleInstance instance;
    kelvora::SingleInstance::Start start = instance.acquire(std::cerr);
    const auto answered = [&] {
        const QCoreApplication core(argc, argv);
        return kelvora::ShowRequests::ask(instance.channelPath());
    };
    if (start == kelvora::SingleInstance::Start::AnotherRuns) {
        if (answered()) return 0;
        // A lock that looks held but whose holder never answers is taken over, unless a live
        // instance holds it that has not come to answer yet.
        start = instance.takeOver(std::cerr);
        if (start == kelvora::SingleInstance::Start::AnotherRuns) {
            answered();
            return 0;
        }
    }

    QApplication app(argc, argv);
    kelvora::setUpApplication(app, windowsLanguage(args));
    kelvora::MainWindow window;
    kelvora::ShowRequests requests(window);
    if (start == kelvora::SingleInstance::Start::Alone)
        requests.listen(instance.channelPath(), std::cerr);
    window.show();
    return app.exec();
}
