// SPDX-License-Identifier: MIT
// kelvora-cli table without options writes the export window's table byte for byte, though
// its rows take the panel's steps without the fields.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "app/cli/converter.h"
#include "common/field_value.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "tables/table_file.h"
#include "tables/table_writer.h"
#include "tests/cli/run_cli.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

// The table the export window writes for the type chosen in `converter`, in GBK.
std::string exportWindowTable(HeadlessConverter& converter, table::TableKind kind, Limits range,
                              float step) {
    std::ostringstream bytes;
    table::OutputTableFile file(bytes, table::TextEncoding::Gbk);
    const table::TableRequest request{kind, "", range.low, range.high, step};
    const table::TableOutcome outcome = table::writeTable(
        request, file, table::panelRows(converter.model, kind), table::TableLayout{});
    EXPECT_EQ(outcome.status, table::TableOutcome::Status::Completed);
    return bytes.str();
}

void expectSameTable(const std::string& type, table::TableKind kind, Limits range,
                     HeadlessConverter& converter) {
    // About a thousand rows, with a step that leaves the range's end between two rows.
    const float step = float((range.high - range.low) / 997.3);
    const std::string name(table::kindInfo(kind).name);
    const Result cli =
        runCli({"table", type, name, table::rowValueText(range.low),
                table::rowValueText(range.high), table::rowValueText(step), "--out", "-"});
    ASSERT_EQ(cli.code, 0) << type << " " << name << ": " << cli.err;
    EXPECT_EQ(cli.out, exportWindowTable(converter, kind, range, step)) << type << " " << name;
}

TEST(TableCommand, writes_the_export_windows_bytes_for_every_type_and_kind) {
    using table::TableKind;
    for (int i = 0; i < int(thermocouple::kThermocoupleTypes.size()); ++i) {
        const auto& type = thermocouple::kThermocoupleTypes[std::size_t(i)];
        HeadlessConverter converter;
        converter.controls.Combo1.choose(i);
        expectSameTable(std::string(type.letter), TableKind::EmfByTemperature, type.temperature,
                        converter);
        expectSameTable(std::string(type.letter), TableKind::TemperatureByEmf, type.emf, converter);
    }
    for (int i = 0; i < int(rtd::kRtdTypes.size()); ++i) {
        const rtd::RtdType& type = rtd::kRtdTypes[std::size_t(i)];
        HeadlessConverter converter;
        converter.controls.Option1.click(i);
        expectSameTable(std::string(type.caption), TableKind::ResistanceByTemperature,
                        type.group->temperature, converter);
        expectSameTable(std::string(type.caption), TableKind::TemperatureByResistance,
                        type.exportResistance, converter);
    }
}

// The shortest text that reads as exactly `value`.
std::string exactText(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A row value that converts otherwise than the double its 15-digit text reads as: beside a step
// of the printed result, found by halving between `low` and a value that prints otherwise, then
// among the doubles around the step.
double valueConvertingOtherwiseThanItsText(Converter& converter, double low) {
    const auto printed = [&](double value) { return converter.convert(exactText(value)).text; };
    double high = low + 1e-6;
    while (printed(high) == printed(low)) high = low + 2 * (high - low);
    while (std::nextafter(low, high) != high) {
        const double middle = low + (high - low) / 2;
        (printed(middle) == printed(low) ? low : high) = middle;
    }
    for (double below = low, above = high; below > low - 1e-9;
         below = std::nextafter(below, -INFINITY), above = std::nextafter(above, INFINITY))
        for (double value : {below, above})
            if (printed(value) != printed(fieldValue(table::rowValueText(value)))) return value;
    ADD_FAILURE() << "no value beside the step at " << exactText(low);
    return low;
}

// The rows convert the value their text reads as, though they take no text: a table of one row
// at a running value that converts otherwise is the export window's, whose row shows
// what its text converts to.
TEST(TableCommand, a_row_converts_the_value_its_text_reads_as_not_the_running_value) {
    using table::TableKind;
    struct Case {
        const char* type;
        TableKind kind;
        const char* direction;
        double near;  // where to look for a step of the printed result
    };
    const Case cases[] = {
        {"Pt100", TableKind::ResistanceByTemperature, "--temp", 100.0},
        {"Pt100", TableKind::TemperatureByResistance, "--res", 138.5},
        {"K", TableKind::EmfByTemperature, "--temp", 500.0},
        {"K", TableKind::TemperatureByEmf, "--emf", 20.6},
    };
    for (const Case& c : cases) {
        auto made = makeConverter(c.type, c.direction, {});
        Converter& converter = *std::get<std::unique_ptr<Converter>>(made);
        const double value = valueConvertingOtherwiseThanItsText(converter, c.near);
        const std::string name(table::kindInfo(c.kind).name);
        const double end = value + 0.5;  // one row: the range must not be empty
        const Result cli =
            runCli({"table", c.type, name, exactText(value), exactText(end), "1", "--out", "-"});
        ASSERT_EQ(cli.code, 0) << c.type << " " << name << ": " << cli.err;
        HeadlessConverter window;
        if (table::kindInfo(c.kind).thermocouple)
            window.controls.Combo1.choose(thermocouple::findThermocoupleIndex(c.type));
        else
            window.controls.Option1.click(rtd::findRtdType(c.type));
        EXPECT_EQ(cli.out, exportWindowTable(window, c.kind, {value, end}, 1))
            << c.type << " " << name << " at " << exactText(value);
        const std::string result = cli.out.substr(cli.out.rfind('\t') + 2);
        EXPECT_EQ(result, converter.convert(table::rowValueText(value)).text);
        EXPECT_NE(result, converter.convert(exactText(value)).text);
    }
}

}  // namespace
}  // namespace kelvora::cli
