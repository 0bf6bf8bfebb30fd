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
    {"help", false}, {"h", false}, {"version", false}, {"lang", true},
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

// Each option given, with its value ("" for none, or one missing at the end), in order.
template <typename Visit>
bool visitOptions(std::span<char* const> args, Visit visit) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') continue;
        const std::size_t equals = arg.find('=');
        const std::string_view given = arg.substr(0, equals);
        const std::string_view name = given.substr(given.starts_with("--") ? 2 : 1);
        const KnownOption* option = known(name);
        std::string_view value;
        if (option && option->takesValue) {
            if (equals != std::string_view::npos)
                value = arg.substr(equals + 1);
            else if (++i < args.size())  // its value follows
                value = args[i];
        }
        if (!visit(given, option, value)) return false;
    }
    return true;
}

bool isLanguageOption(const KnownOption* option) { return option && option->name == "lang"; }

void printUsage(std::ostream& err) {
    err << "usage: kelvora [--help | --version] [--lang zh|en] [Qt's options]\n"
        << "Run 'kelvora --help' for more.\n";
}

}  // namespace

std::optional<int> refuseUnknownOption(std::span<char* const> args, std::ostream& err) {
    const bool known = visitOptions(
        args, [&](std::string_view given, const KnownOption* option, std::string_view value) {
            if (!option) {
                err << "kelvora: unknown option '" << given << "'\n";
                return false;
            }
            if (isLanguageOption(option) && value != "zh" && value != "en") {
                err << "kelvora: " << given << " takes zh or en, not '" << value << "'\n";
                return false;
            }
            return true;
        });
    if (known) return std::nullopt;
    printUsage(err);
    return 2;
}

std::optional<std::string_view> languageOption(std::span<char* const> args) {
    std::optional<std::string_view> code;
    visitOptions(args, [&](std::string_view, const KnownOption* option, std::string_view value) {
        if (isLanguageOption(option)) code = value;  // the last one given wins
        return true;
    });
    return code;
}

}  // namespace kelvora
