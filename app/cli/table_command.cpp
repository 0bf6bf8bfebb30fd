#include <unistd.h>

#include <QDir>
#include <QString>
#include <iostream>

#include "app/cli/cli.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "export/export_checks.h"
#include "export/gbk_table_file.h"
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

const table::KindInfo* findKind(const std::string& name) {
    for (const auto& kind : table::kKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace

int table(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string directory = ".";
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir") {
            if (i + 1 == args.size()) return usageError(err, "--dir needs a directory");
            directory = args[++i];
        } else {
            positional.push_back(args[i]);
        }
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
    const table::CheckResult checked = table::checkExport(
        converter.model, kind->kind, {positional[2], positional[3], positional[4]});
    if (const auto* refusal = std::get_if<table::Notice>(&checked)) {
        err << refusal->title << ": " << refusal->message << '\n';
        return kExitMessage;
    }

    const auto& request = std::get<table::TableRequest>(checked);
    const std::filesystem::path path =
        std::filesystem::path(directory) / table::tableFileName(request);
    table::GbkTableFile file(path);
    TerminalProgress progress(err);
    const table::TableOutcome outcome = table::writeTable(
        converter.model, request, file, isatty(STDERR_FILENO) ? &progress : nullptr);
    for (const auto& shown : converter.messages.shown())
        err << shown.title << ": " << shown.message << '\n';
    switch (outcome.status) {
        case table::TableOutcome::Status::Completed:
            break;
        case table::TableOutcome::Status::Refused:
            err << "kelvora-cli: cannot export to " << printable(path.native()) << ": "
                << outcome.error << " (nothing written)\n";
            return kExitMessage;
        case table::TableOutcome::Status::Cancelled:
        case table::TableOutcome::Status::Failed:
            err << "kelvora-cli: cannot write " << printable(path.native()) << ": " << outcome.error
                << " (the file holds " << outcome.rows << " rows)\n";
            return kExitMessage;
    }
    out << path.native() << '\n';
    if (!out.flush()) return outputError(err);
    return converter.messages.shown().empty() ? 0 : kExitMessage;
}

}  // namespace kelvora::cli
