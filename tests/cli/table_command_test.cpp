// SPDX-License-Identifier: MIT
// kelvora-cli table without options writes the export window's table byte for byte, though
// its rows take the panel's steps without the fields.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

}  // namespace
}  // namespace kelvora::cli
