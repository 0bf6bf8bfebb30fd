#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/conversion_options.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "export/export_checks.h"
#include "export/table_file.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

// A progress line on standard error for long tables, when it is a terminal.
class TerminalProgress : public table::RowProgress {
public:
    explicit TerminalProgress(std::ostream& err) : m_err(err) {}
    ~TerminalProgress() override {
        if (m_shown) m_err << '\n';
    }
    bool keepGoing(std::size_t rows, std::size_t expected) override {
        constexpr std::size_t kEvery = 10000;
        if (rows % kEvery == 0) {
            m_err << "\r" << rows << " / " << expected << " rows" << std::flush;
            m_shown = true;
        }
        return true;
    }

private:
    std::ostream& m_err;
    bool m_shown = false;
};

// The table on standard output, in whole records, as a file would hold it.
class StreamTableFile : public table::TableFile {
public:
    StreamTableFile(std::ostream& out, table::TextEncoding encoding)
        : m_out(out), m_encoder(encoding) {}
    bool begin(std::uint64_t) override { return true; }
    bool write(std::string_view record) override {
        m_bytes.clear();
        if (!m_encoder.append(record, m_bytes)) return false;
        m_out.write(m_bytes.data(), std::streamsize(m_bytes.size()));
        if (!m_out.good()) return false;
        ++m_records;
        return true;
    }
    bool flush() override { return bool(m_out.flush()); }
    std::size_t recordsKept() const override { return m_records; }
    std::string lastError() const override { return std::strerror(errno); }

private:
    std::ostream& m_out;
    table::RecordEncoder m_encoder;
    std::string m_bytes;
    std::size_t m_records = 0;
};

const table::KindInfo* findKind(const std::string& name) {
    for (const auto& kind : table::kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// What the title record adds when options change the table: each of them, in Chinese.
std::string titleNote(const ConversionOptions& options) {
    std::vector<std::string> notes;
    const std::string unit(unitInfo(options.unit).symbol);
    if (options.referenceJunction)
        notes.push_back("参考端 " + table::rowValueText(*options.referenceJunction) + unit);
    if (options.unit != Unit::Celsius) notes.push_back("温度单位 " + unit);
    if (const auto& c = options.calibration)
        notes.push_back("CVD 系数 R0=" + table::rowValueText(c->R0) +
                        ", A=" + table::rowValueText(c->A) + ", B=" + table::rowValueText(c->B) +
                        ", C=" + table::rowValueText(c->C));
    if (options.exact) notes.push_back("反函数精确求解");
    if (notes.empty()) return {};
    std::string note = "  (";
    for (std::size_t i = 0; i < notes.size(); ++i) note += (i ? "，" : "") + notes[i];
    return note + ")";
}

}  // namespace

int table(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string directory = ".";
    std::optional<std::string> outPath;
    bool csv = false;
    ConversionOptions options;
    std::vector<std::string> positional;
    const std::vector<std::string> all(args.begin(), args.end());
    for (std::size_t i = 0; i < all.size();) {
        std::string problem;
        if (takeOption(all, i, options, problem)) {
            if (!problem.empty()) return usageError(err, problem);
            continue;
        }
        const std::string& arg = all[i];
        if (arg == "--dir" || arg == "--out" || arg == "--format") {
            if (i + 1 == all.size()) return usageError(err, arg + " needs a value");
            const std::string& value = all[i + 1];
            if (arg == "--dir") directory = value;
            if (arg == "--out") outPath = value;
            if (arg == "--format") {
                if (value != "gbk" && value != "csv")
                    return usageError(err, "--format takes gbk or csv");
                csv = value == "csv";
            }
            i += 2;
            continue;
        }
        positional.push_back(all[i++]);
    }
    if (positional.size() != 5) return usageError(err, "table needs TYPE KIND START END STEP");
    const std::string& type = positional[0];
    const table::KindInfo* kind = findKind(positional[1]);
    if (kind == nullptr)
        return usageError(err, "unknown table kind '" + printable(positional[1]) + "'");

    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    if (kind->thermocouple) {
        const int index = thermocouple::findThermocoupleIndex(type);
        if (index < 0)
            return usageError(
                err, "'" + printable(type) + "' is not a thermocouple type for " + positional[1]);
        c.Combo1.choose(index);
    } else {
        const int index = rtd::findRtdType(type);
        if (index < 0)
            return usageError(err, "'" + printable(type) +
                                       "' is not a resistance thermometer for " + positional[1]);
        c.Option1.click(index);
    }
    const auto sensor = sensorFor(type, options);
    if (const auto* problem = std::get_if<std::string>(&sensor)) return usageError(err, *problem);

    // The export window's checks, on temperatures in °C.
    table::RangeTexts texts{positional[2], positional[3], positional[4]};
    if (kind->byTemperature && options.unit != Unit::Celsius && !texts.start.empty() &&
        !texts.end.empty()) {
        texts.start = table::rowValueText(toCelsius(fieldValue(texts.start), options.unit));
        texts.end = table::rowValueText(toCelsius(fieldValue(texts.end), options.unit));
    }
    const table::CheckResult checked = table::checkExport(converter.model, kind->kind, texts);
    if (const auto* refusal = std::get_if<table::Notice>(&checked)) {
        err << refusal->title << ": " << refusal->message << '\n';
        return kExitMessage;
    }
    table::TableRequest request = std::get<table::TableRequest>(checked);
    request.start = fieldValue(positional[2]);  // the rows run in the unit asked for
    request.end = fieldValue(positional[3]);

    std::string name = table::tableFileName(request);
    if (csv) name.replace(name.size() - 4, 4, ".csv");
    const std::filesystem::path path =
        outPath ? std::filesystem::path(*outPath) : std::filesystem::path(directory) / name;
    const bool toOutput = outPath && *outPath == "-";
    const table::TextEncoding encoding = csv ? table::TextEncoding::Utf8 : table::TextEncoding::Gbk;
    table::DiskTableFile disk(path, encoding);
    StreamTableFile stream(out, encoding);
    table::TableFile& file = toOutput ? static_cast<table::TableFile&>(stream) : disk;
    TerminalProgress progress(err);
    table::RowProgress* shownProgress = isatty(STDERR_FILENO) ? &progress : nullptr;

    // Without options the rows go through the panel, as in the export window.
    OptionConverter withOptions(std::get<Sensor>(sensor), kind->byTemperature, options,
                                converter.messages);
    const table::RowConversion rows =
        options.any() ? table::RowConversion([&withOptions](double value) {
            return withOptions.convert(table::rowValueText(value));
        })
                      : table::panelRows(converter.model, kind->kind);
    table::TableLayout layout;
    layout.format = csv ? table::TableFormat::Csv : table::TableFormat::Gbk;
    layout.temperatureUnit = unitInfo(options.unit).symbol;
    layout.csvTemperatureUnit = unitInfo(options.unit).csvSymbol;
    if (options.referenceJunction)
        layout.referenceTemperature = table::rowValueText(*options.referenceJunction);
    layout.titleNote = titleNote(options);
    const table::TableOutcome outcome =
        table::writeTable(request, file, rows, layout, shownProgress);
    for (const auto& shown : converter.messages.shown())
        err << shown.title << ": " << shown.message << '\n';
    const std::string shownPath =
        toOutput ? std::string("standard output") : printable(path.native());
    switch (outcome.status) {
        case table::TableOutcome::Status::Completed:
            break;
        case table::TableOutcome::Status::Refused:
            err << "kelvora-cli: cannot export to " << shownPath << ": " << outcome.error
                << " (nothing written)\n";
            return kExitMessage;
        case table::TableOutcome::Status::Cancelled:
        case table::TableOutcome::Status::Failed:
            if (toOutput) return outputError(err);
            err << "kelvora-cli: cannot write " << shownPath << ": " << outcome.error
                << " (the file holds " << outcome.rows << " rows)\n";
            return kExitMessage;
    }
    if (!toOutput) out << path.native() << '\n';
    if (!out.flush()) return outputError(err);
    return converter.messages.shown().empty() ? 0 : kExitMessage;
}

}  // namespace kelvora::cli
