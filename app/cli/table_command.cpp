// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/converter.h"
#include "app/cli/printable.h"
#include "app/cli/refusal_words.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/path_text.h"
#include "model/converter_model.h"
#include "model/headless_converter.h"
#include "rtd/rtd_types.h"
#include "tables/export_checks.h"
#include "tables/library_table.h"
#include "tables/table_file.h"
#include "tables/table_kinds.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

// A progress line on standard error for long tables, when it is a terminal. It ends on the
// rows written, so that whatever follows starts a line of its own.
class TerminalProgress : public table::RowProgress {
public:
    explicit TerminalProgress(std::ostream& err) : m_err(err) {}
    bool keepGoing(std::size_t rows, std::size_t expected) override {
        constexpr std::size_t kEvery = 10000;
        if (rows % kEvery == 0) {
            m_err << "\r" << rows << " / " << expected << " rows" << std::flush;
            m_shown = true;
        }
        return true;
    }
    void finish(std::size_t rows) {
        if (!m_shown) return;
        // The blanks cover what is left of the longer line before.
        m_err << "\r" << rows << " rows written" << std::string(24, ' ') << '\n' << std::flush;
        m_shown = false;
    }

private:
    std::ostream& m_err;
    bool m_shown = false;
};

// The messages the rows gave: the first few as they were shown, the rest counted, so that a
// table of many refused rows says so in a few lines and in little memory.
class BoundedMessages {
public:
    void add(const Conversion& conversion) {
        for (std::string& line : conversion.messageLines()) {
            if (m_kept.size() < kKept) m_kept.push_back(std::move(line));
            ++m_count;
        }
    }
    bool any() const { return m_count > 0; }
    void report(std::ostream& err) const {
        for (const std::string& line : m_kept) err << line << '\n';
        if (m_count > m_kept.size())
            err << "kelvora-cli: "
                << fillText(translated(kMoreRowsRefused),
                            {{"count", std::to_string(m_count - m_kept.size())}})
                << '\n';
    }

private:
    static constexpr std::size_t kKept = 5;
    std::vector<std::string> m_kept;
    std::size_t m_count = 0;
};

const table::KindInfo* findKind(const std::string& name) {
    for (const auto& kind : table::kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// What the table states of the options: the sets as they were given.
table::TableOptions tableOptions(const ConversionOptions& options) {
    return {options.forLibrary(), options.calibration, options.coefficients};
}

// The bounds and the step as the export window reads them; one read in part is warned of.
bool warnIfReadInPart(const table::RangeTexts& texts, std::ostream& err) {
    bool warned = false;
    for (const auto& [bound, text] : {std::pair{kTableStart, &texts.start},
                                      {kTableEnd, &texts.end},
                                      {kTableStep, &texts.step}}) {
        if (text->empty() || readsWhole(*text)) continue;
        const std::string_view number = leadingNumber(*text);
        warn(err, fillText(translated(kBoundReadInPart),
                           {{"bound", translated(bound)},
                            {"value", printable(*text)},
                            {"number", number.empty() ? std::string_view("0") : number}}));
        warned = true;
    }
    return warned;
}

// Without options, the export window's checks, in its words. With them the rows are the
// library's, in the options' unit: a falling range is refused for every type, and a
// start or end the library refuses is the table's refusal, in its words. A type the window has
// not got (`windowType` false) takes the library's way too, its name before the kind's words.
// Either a request or what to say instead.
std::variant<table::TableRequest, std::string> checkedRequest(
    const ConverterModel& model, const table::KindInfo& kind, const table::RangeTexts& texts,
    const Converter& converter, const ConversionOptions& options, bool windowType) {
    const auto noticeText = [](const table::Notice& n) {
        return refusalLine(n.title + ": " + n.message);
    };
    if (!options.any() && windowType) {
        const table::CheckResult checked = table::checkExport(model, kind.kind, texts);
        if (const auto* refused = std::get_if<table::Notice>(&checked)) return noticeText(*refused);
        return std::get<table::TableRequest>(checked);
    }
    const table::LibraryRequest request =
        table::libraryRequest(converter.sensor(), tableOptions(options), kind, texts);
    if (const auto* refused = std::get_if<table::Notice>(&request)) return noticeText(*refused);
    if (const auto* falling = std::get_if<table::FallingRange>(&request))
        return refusalLine(table::refusalText(*falling));
    if (const auto* lost = std::get_if<table::LostStep>(&request))
        return refusalLine(table::refusalText(*lost));
    if (const auto* refused = std::get_if<OutOfRange>(&request))
        return refusalLine(refusalWords(*refused, converter.sensor()));
    return std::get<table::TableRequest>(request);
}

}  // namespace

int table(const TableArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "table");
    const std::string& type = arguments.type;
    const table::KindInfo* kind = findKind(arguments.kind);
    if (kind == nullptr)
        return usageError(err, "unknown table kind '" + printable(arguments.kind) + "'", "table");

    // The window's state for its checks and its file's name.
    HeadlessControls c;
    ui::RecordingMessageBox windowMessages;
    ConverterModel model(c.bind(windowMessages));
    model.startUp();
    const int index =
        kind->thermocouple ? thermocouple::findThermocoupleIndex(type) : rtd::findRtdType(type);
    const bool windowType = index >= 0;
    if (kind->thermocouple && windowType) c.Combo1.choose(index);
    if (!kind->thermocouple && windowType) c.Option1.click(index);
    // Another family's type is the kind's when its signal is: a junction's, or a resistance.
    if (const std::optional<Sensor> other = Sensor::find(type);
        !windowType && (!other || other->hasJunction() != kind->thermocouple))
        return usageError(
            err,
            "'" + printable(type) + "' is not a " +
                (kind->thermocouple ? "thermocouple type" : "resistance thermometer") + " for " +
                arguments.kind,
            "table");
    const auto sensor = sensorFor(type, options);
    if (const auto* refused = std::get_if<std::string>(&sensor))
        return usageError(err, *refused, "table");
    // Without options the rows take the panel's own steps, as the export window's do, without
    // its fields: at the speed of convert on standard input.
    const std::unique_ptr<Converter> converter = makeConverter(
        std::get<Sensor>(sensor),
        kind->byTemperature ? Direction::FromTemperature : Direction::FromSignal, options);

    const table::RangeTexts texts{arguments.start, arguments.end, arguments.step};
    const bool readInPart = warnIfReadInPart(texts, err);
    const auto checked = checkedRequest(model, *kind, texts, *converter, options, windowType);
    if (const auto* refusal = std::get_if<std::string>(&checked)) {
        err << *refusal << '\n';
        return kExitMessage;
    }
    const table::TableRequest request = std::get<table::TableRequest>(checked);

    const bool csv = arguments.csv;
    const table::TableFormat format = csv ? table::TableFormat::Csv : table::TableFormat::Gbk;
    const table::TableOptions stated = tableOptions(options);
    const std::string name =
        table::tableFileName(request, table::nameSuffix(stated, *kind), format);
    const auto& outPath = arguments.out;
    const std::filesystem::path path =
        outPath ? pathFromUtf8(*outPath)
                : pathFromUtf8(arguments.directory.value_or(".")) / pathFromUtf8(name);
    const bool toOutput = outPath && *outPath == "-";
    const table::TextEncoding encoding = table::encodingOf(format);
    table::DiskTableFile disk(path, encoding);
    table::OutputTableFile stream(out, encoding, &out == &std::cout ? STDOUT_FILENO : -1);
    table::TableFile& file = toOutput ? static_cast<table::TableFile&>(stream) : disk;
    TerminalProgress progress(err);
    table::RowProgress* shownProgress = isatty(STDERR_FILENO) ? &progress : nullptr;

    BoundedMessages messages;
    // Each row converts the value its 15-digit text reads as, without the text.
    const table::RowConversion rows = [&](double read) {
        Conversion conversion = converter->convertValue(read);
        messages.add(conversion);
        return std::move(conversion.text);
    };
    const table::TableLayout layout = table::libraryLayout(stated, *kind, format);
    const table::TableOutcome outcome =
        table::writeTable(request, file, rows, layout, shownProgress);
    progress.finish(outcome.rows);
    messages.report(err);
    const std::string shownPath =
        toOutput ? translated(kStandardOutput) : printable(utf8Path(path));
    switch (outcome.status) {
        case table::TableOutcome::Status::Completed:
            break;
        case table::TableOutcome::Status::Refused:
            err << "kelvora-cli: "
                << fillText(translated(kCannotExport),
                            {{"path", shownPath}, {"reason", outcome.error}})
                << '\n';
            return kExitMessage;
        case table::TableOutcome::Status::Cancelled:
        case table::TableOutcome::Status::Failed:
            if (toOutput) return outputError(err);
            err << "kelvora-cli: "
                << fillText(translated(outcome.earlierTable ? kCannotWriteTableKept
                                                            : kCannotWriteNoTable),
                            {{"path", shownPath}, {"reason", outcome.error}})
                << '\n';
            return kExitMessage;
    }
    if (!toOutput) out << shownPath << '\n';
    if (!out.flush()) return outputError(err);
    return messages.any() || readInPart ? kExitMessage : 0;
}

}  // namespace kelvora::cli
