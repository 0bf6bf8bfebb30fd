#include <istream>
#include <ostream>
#include <string>

#include "app/cli/cli.h"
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

// Converts one value as a user who clicks the field and pastes it, and prints what the other
// field then shows. Emptying the fields first lets a repeated value convert again and shows
// when a conversion wrote nothing; an empty value already in the field goes over "0", which
// every type takes without a message.
bool convertValue(HeadlessConverter& converter, const Direction& direction,
                  const std::string& value, std::ostream& out, std::ostream& err) {
    warnIfReadInPart(value, err);
    direction.input.click();
    if (direction.input.text() == value) direction.input.setText(value.empty() ? "0" : "");
    direction.output.setText("");
    direction.input.setText(value);
    out << direction.output.text() << '\n';
    const bool shown = !converter.messages.shown().empty();
    for (const auto& box : converter.messages.shown())
        err << box.title << ": " << box.message << '\n';
    converter.messages.forget();
    return shown;
}

}  // namespace

int convert(std::span<const std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    if (args.size() < 3) return usageError(err, "convert needs a type, an option and a value");
    const std::string& type = args[0];
    const std::string& option = args[1];
    const std::span<const std::string> values = args.subspan(2);
    for (const std::string& value : values)
        if (isDirectionOption(value))
            return usageError(err,
                              "'" + value + "' among the values: give one of --temp, --emf, --res");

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

    int exitCode = 0;
    const auto convertOne = [&](const std::string& value) {
        if (convertValue(converter, *direction, value, out, err)) exitCode = kExitMessage;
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
