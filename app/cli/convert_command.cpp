#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/conversion_options.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

// The field a value goes into and the field read back.
struct Direction {
    ui::MemoryTextField& input;
    ui::MemoryTextField& output;
};

bool isDirectionOption(const std::string& arg) {
    return arg == "--temp" || arg == "--emf" || arg == "--res";
}

// A value the field reads only in part gives the output the window would show, and this.
void warnIfReadInPart(const std::string& value, std::ostream& err) {
    if (value.empty() || readsWhole(value)) return;
    const std::string_view number = leadingNumber(value);
    err << "kelvora-cli: warning: the value '" << printable(value) << "' is read as "
        << (number.empty() ? std::string_view("0") : number) << '\n';
}

// Converts one value as a user who clicks the field and pastes it, and returns what the other
// field then shows. Emptying the fields first lets a repeated value convert again and shows
// when a conversion wrote nothing; an empty value already in the field goes over "0", which
// every type takes without a message.
std::string pasteInto(const Direction& direction, const std::string& value) {
    direction.input.click();
    if (direction.input.text() == value) direction.input.setText(value.empty() ? "0" : "");
    direction.output.setText("");
    direction.input.setText(value);
    return direction.output.text();
}

}  // namespace

int convert(std::span<const std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    if (args.size() < 3) return usageError(err, "convert needs a type, an option and a value");
    const std::string& type = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    std::string option;
    std::vector<std::string> values;
    ConversionOptions options;
    for (std::size_t i = 0; i < rest.size();) {
        std::string problem;
        if (takeOption(rest, i, options, problem)) {
            if (!problem.empty()) return usageError(err, problem);
        } else if (isDirectionOption(rest[i])) {
            if (!option.empty())
                return usageError(err, "'" + rest[i] + "' after " + option +
                                           ": give one of --temp, --emf, --res");
            option = rest[i++];
        } else {
            values.push_back(rest[i++]);
        }
    }
    if (option.empty() || values.empty())
        return usageError(err, "convert needs a type, an option and a value");

    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    const int tcIndex = thermocouple::findThermocoupleIndex(type);
    const int rtdIndex = rtd::findRtdType(type);
    const Direction* direction = nullptr;
    const Direction temperatureToEmf{c.Text3, c.Text4}, emfToTemperature{c.Text4, c.Text3};
    const Direction temperatureToResistance{c.Text1, c.Text2},
        resistanceToTemperature{c.Text2, c.Text1};
    if (tcIndex >= 0) {
        if (option == "--temp") direction = &temperatureToEmf;
        if (option == "--emf") direction = &emfToTemperature;
        c.Combo1.choose(tcIndex);
    } else if (rtdIndex >= 0) {
        if (option == "--temp") direction = &temperatureToResistance;
        if (option == "--res") direction = &resistanceToTemperature;
        c.Option1.click(rtdIndex);
    } else {
        return usageError(err, "unknown type '" + printable(type) + "'");
    }
    if (direction == nullptr)
        return usageError(err, "option '" + printable(option) + "' does not fit type " + type);
    const auto sensor = sensorFor(type, options);
    if (const auto* problem = std::get_if<std::string>(&sensor)) return usageError(err, *problem);

    // Without options the panels convert, as in the window; with them, the library.
    OptionConverter withOptions(std::get<Sensor>(sensor), option == "--temp", options,
                                converter.messages);
    const auto conversion = [&](const std::string& value) {
        return options.any() ? withOptions.convert(value) : pasteInto(*direction, value);
    };

    int exitCode = 0;
    const auto convertOne = [&](const std::string& value) {
        warnIfReadInPart(value, err);
        out << conversion(value) << '\n';
        for (const auto& box : converter.messages.shown()) {
            err << box.title << ": " << box.message << '\n';
            exitCode = kExitMessage;
        }
        converter.messages.forget();
        return out.good();
    };
    for (const std::string& value : values) {
        if (value != "-") {
            if (!convertOne(value)) return outputError(err);
            continue;
        }
        // Standard input, a line at a time in constant memory. Before waiting for the next
        // line the answers so far go out, so a slow producer sees each at once.
        for (std::string line;;) {
            if (in.rdbuf()->in_avail() <= 0 && !out.flush()) return outputError(err);
            if (!std::getline(in, line)) break;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!convertOne(line)) return outputError(err);
        }
    }
    if (!out.flush()) return outputError(err);
    return exitCode;
}

}  // namespace kelvora::cli
