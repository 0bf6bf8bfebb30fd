#include "export/export_outcome.h"

#include <string>

#include "common/fill_text.h"
#include "export/export_texts.h"

namespace kelvora::table {

Notice outcomeNotice(const TableOutcome& outcome, std::string_view path, bool fellBack) {
    switch (outcome.status) {
        case TableOutcome::Status::Completed: {
            std::string message(kDoneMessage);
            if (fellBack) message.append("\n").append(path);
            return {message, std::string(kDoneTitle)};
        }
        case TableOutcome::Status::Cancelled:
            return {fillText(kCancelledMessage,
                             {{"rows", std::to_string(outcome.rows)}, {"path", path}}),
                    std::string(kExportTitle)};
        case TableOutcome::Status::Refused:
            return {fillText(kRefusedMessage, {{"path", path}, {"reason", outcome.error}}),
                    std::string(kExportTitle)};
        case TableOutcome::Status::Failed:
            break;
    }
    return {fillText(kFailedMessage, {{"path", path},
                                      {"reason", outcome.error},
                                      {"rows", std::to_string(outcome.rows)}}),
            std::string(kExportTitle)};
}

}  // namespace kelvora::table
