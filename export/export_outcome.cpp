// SPDX-License-Identifier: MIT
#include "export/export_outcome.h"

#include <string>

#include "common/fill_text.h"
#include "export/export_texts.h"

namespace kelvora::table {

Notice outcomeNotice(const TableOutcome& outcome, std::string_view path) {
    // An export that ends early leaves no part of its table, so no row count is named.
    const std::string_view left = outcome.earlierTable ? kEarlierTableKept : kNoTableWritten;
    switch (outcome.status) {
        case TableOutcome::Status::Completed: {
            // The table's full path: an installed program writes into the documents folder,
            // where nobody would look without being told.
            return {std::string(kDoneMessage).append("\n").append(path), std::string(kDoneTitle)};
        }
        case TableOutcome::Status::Cancelled:
            return {fillText(kCancelledMessage, {{"outcome", left}, {"path", path}}),
                    std::string(kExportTitle)};
        case TableOutcome::Status::Refused:
            return {fillText(kRefusedMessage, {{"path", path}, {"reason", outcome.error}}),
                    std::string(kExportTitle)};
        case TableOutcome::Status::Failed:
            break;
    }
    return {
        fillText(kFailedMessage, {{"path", path}, {"reason", outcome.error}, {"outcome", left}}),
        std::string(kExportTitle)};
}

}  // namespace kelvora::table
