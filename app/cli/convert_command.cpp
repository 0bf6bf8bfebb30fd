#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/usage.h"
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

// The values after the option, with each "-" replaced by the lines of standard input.
std::vector<std::string> collectValues(std::span<const std::string> args, std::istream& in) {
    std::vector<std::string> values;
    for (const std::string& arg : args) {
        if (arg != "-") {
            values.push_back(arg);
            continue;
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            values.push_back(line);
        }
    }
    return values;
}

}  // namespace

int convert(std::span<const std::string> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    if (args.size() < 3) return usageError(err, "convert needs a type, an option and a value");
    const std::string& type = args[0];
    const std::string& option = args[1];

    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    const int tcIndex = thermocouple::findThermocoupleIndex(type);
    const int rtdIndex = rtd::findRtdType(type);
    Direction* direction = nullptr;
    Direction temperatureToEmf{c.Text3, c.Text4}, emfToTemperature{c.Text4, c.Text3};
    Direction temperatureToResistance{c.Text1, c.Text2}, resistanceToTemperature{c.Text2, c.Text1};
    if (tcIndex >= 0) {
        if (option == "--temp") direction = &temperatureToEmf;
        if (option == "--emf") direction = &emfToTemperature;
        c.Combo1.choose(tcIndex);
    } else if (rtdIndex >= 0) {
        if (option == "--temp") direction = &temperatureToResistance;
        if (option == "--res") direction = &resistanceToTemperature;
        c.Option1.click(rtdIndex);
    } else {
        return usageError(err, "unknown type '" + type + "'");
    }
    if (direction == nullptr)
        return usageError(err, "option '" + option + "' does not fit type " + type);

    int exitCode = 0;
    for (const std::string& value : collectValues(args.subspan(2), in)) {
        // As a user who clicks the field and pastes the value. Emptying the fields first lets
        // a repeated value convert again and shows when a conversion wrote nothing.
        direction->input.click();
        if (direction->input.text() == value) direction->input.setText("");
        direction->output.setText("");
        direction->input.setText(value);
        out << direction->output.text() << '\n';
        for (const auto& shown : converter.messages.shown()) {
            err << shown.title << ": " << shown.message << '\n';
            exitCode = kExitMessage;
        }
        converter.messages.forget();
    }
    return exitCode;
}

}  // namespace kelvora::cli
