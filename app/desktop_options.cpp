// SPDX-License-Identifier: MIT
#include "app/desktop_options.h"

#include <array>
#include <ostream>
#include <string_view>

namespace kelvora {
namespace {

struct KnownOption {
    std::string_view name;  // without its dash
    bool takesValue;        // as the next argument, or after '='
};

// The program's own, then the options Qt's applications take (QCoreApplication,
// QGuiApplication, QApplication and the xcb platform's), each with one dash or two.
// clang-format off
constexpr auto kKnownOptions = std::to_array<KnownOption>({
    {"help", false}, {"h", false}, {"version", false},
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false}, {"session", true}, {"style", true},
    {"stylesheet", true}, {"widgetcount", false}, {"display", true}, {"geometry", true},
    {"name", true}, {"title", true}, {"icon", true}, {"nograb", false}, {"dograb", false},
    {"sync", false}, {"testability", false},
});
// clang-format on

const KnownOption* known(std::string_view name) {
    for (const KnownOption& option : kKnownOptions)
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

std::optional<int> refuseUnknownOption(std::span<char* const> args, std::ostream& err) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') continue;
        const std::string_view given = arg.substr(0, arg.find('='));
        const KnownOption* option = known(given.substr(given.starts_with("--") ? 2 : 1));
        if (!option) {
            err << "kelvora: unknown option '" << given << "'\n"
                << "usage: kelvora [--help | --version] [Qt's options]\n"
                << "Run 'kelvora --help' for more.\n";
            return 2;
        }
        if (option->takesValue && given.size() == arg.size()) ++i;  // its value follows
    }
    return std::nullopt;
}

}  // namespace kelvora
