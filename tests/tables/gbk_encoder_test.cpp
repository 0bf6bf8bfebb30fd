// SPDX-License-Identifier: MIT
// The table files encode GBK through the C library, the windows used Qt: every table the desktop
// program writes keeps its bytes, and so does every path a message shows.
#include "tables/gbk_encoder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringEncoder>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "tables/table_writer.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::table {
namespace {

// Qt's GBK bytes for `utf8`, or nothing when Qt has no code for one of its characters.
std::optional<std::string> qtGbk(std::string_view utf8) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> ourGbk(std::string_view utf8) {
    GbkEncoder encoder;
    std::string bytes = "kept";
    if (!encoder.append(utf8, bytes)) {
        EXPECT_EQ(bytes, "kept") << "a refusal leaves the bytes as they were";
        return std::nullopt;
    }
    return bytes.substr(4);
}

class Records : public TableFile {
public:
    bool begin(const ExpectedBytes&) override { return true; }
    bool write(std::string_view record) override {
        records.emplace_back(record);
        return true;
    }
    bool finish() override { return true; }
    std::string lastError() const override { return {}; }
    std::vector<std::string> records;
};

// Each table through the panels as the export window asks for it, over its whole range in about
// fifty rows: its titles, headers, rows and whatever the panels show in place of a number.
std::vector<TableRequest> everyTable() {
    std::vector<TableRequest> tables;
    const auto add = [&](TableKind kind, std::string_view prefix, Limits range) {
        const float step = float((range.high - range.low) / 50);
        tables.push_back({kind, std::string(prefix), range.low, range.high, step});
    };
    for (const rtd::RtdType& type : rtd::kRtdTypes) {
        const std::string prefix = std::string(type.caption) + std::string(kRtdPrefixSuffix);
        add(TableKind::ResistanceByTemperature, prefix, type.group->temperature);
        add(TableKind::TemperatureByResistance, prefix, type.exportResistance);
    }
    for (const thermocouple::ThermocoupleType& type : thermocouple::kThermocoupleTypes) {
        const std::string prefix =
            std::string(type.letter) + std::string(kThermocouplePrefixSuffix);
        add(TableKind::EmfByTemperature, prefix, type.temperature);
        add(TableKind::TemperatureByEmf, prefix, type.emf);
    }
    return tables;
}

TEST(GbkEncoder, every_record_of_every_table_gets_the_bytes_qt_gave_it) {
    for (const TableRequest& request : everyTable()) {
        HeadlessConverter converter;
        const std::string& name = request.namePrefix;
        if (kindInfo(request.kind).thermocouple)
            converter.controls.Combo1.choose(
                thermocouple::findThermocoupleIndex(name.substr(0, name.find("型"))));
        else
            converter.controls.Option1.click(
                rtd::findRtdType(name.substr(0, name.find(kRtdPrefixSuffix))));
        Records file;
        ASSERT_EQ(writeTable(converter.model, request, file).status,
                  TableOutcome::Status::Completed)
            << name;
        ASSERT_GT(file.records.size(), 40u) << name;
        for (const std::string& record : file.records) {
            const std::optional<std::string> qt = qtGbk(record);
            ASSERT_TRUE(qt.has_value()) << name << ": " << record;
            EXPECT_EQ(ourGbk(record), qt) << name << ": " << record;
        }
    }
}

// Beyond the tables: any character a type's caption or a text may bring in later. Qt gives
// codes to the private-use area as well, which no table holds; the C library refuses those.
TEST(GbkEncoder, every_character_outside_the_private_use_area_is_encoded_as_qt_encodes_it) {
    int encoded = 0;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        const bool privateUse = c >= 0xE000 && c <= 0xF8FF;
        if (surrogate || privateUse) continue;
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
        const std::optional<std::string> ours = ourGbk(text);
        ASSERT_EQ(ours, qtGbk(text)) << "U+" << std::hex << unsigned(c);
        encoded += ours.has_value();
    }
    EXPECT_GT(encoded, 21000) << "GBK's characters";
}

TEST(GbkEncoder, text_that_is_not_utf8_is_refused_and_the_encoder_goes_on) {
    GbkEncoder encoder;
    std::string bytes;
    for (std::string_view broken : {"\xFF", "温\xE6", "\xC0\xAF"})
        EXPECT_FALSE(encoder.append(broken, bytes)) << broken;
    EXPECT_TRUE(encoder.append(" 温度\t 阻值 (℃) (Ω)", bytes));
    EXPECT_EQ(bytes, qtGbk(" 温度\t 阻值 (℃) (Ω)"));
}

// A path in a message: each byte that is no UTF-8 a replacement character, as Qt read it.
TEST(ValidUtf8, replaces_each_stray_byte_as_qt_did) {
    for (std::string_view text :
         {"/home/用户/Documents",
          "\xE4\xB8"
          "a",
          "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x98",
          "a\x80\x80"
          "b",
          "\xE0\x80\xAF", "\xF0\x9F\x98\x80"}) {
        const QString qt = QString::fromUtf8(text.data(), qsizetype(text.size()));
        EXPECT_EQ(validUtf8(text), qt.toStdString()) << text;
    }
}

}  // namespace
}  // namespace kelvora::table
