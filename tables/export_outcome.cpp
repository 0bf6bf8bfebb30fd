// SPDX-License-Identifier: MIT
#include "tables/export_outcome.h"

#include <string>

#include "common/fill_text.h"
#include "tables/export_texts.h"

namespace kelvora::table {

Notice outcomeNotice(const TableOutcome& outcome, std::string_view path) {
    // An export that ends early leaves no part of its table, so no row count is named.
    const std::string left = translated(outcome.earlierTable ? kEarlierTableKept : kNoTableWritten);
    switch (outcome.status) {
        case TableOutcome::Status::Completed: {
            // The table's full path: an installed program writes into the documents folder,
            // where nobody would look without being told.
            return {translated(kDoneMessage).append("\n").append(path), translated(kDoneTitle)};
        }
        case TableOutcome::Status::Cancelled:
            return {fillText(translated(kCancelledMessage), {{"outcome", left}, {"path", path}}),
                    translated(kExportTitle)};
        case TableOutcome::Status::Refused:
            return {
                fillText(translated(kRefusedMessage), {{"path", path}, {"reason", outcome.error}}),
                translated(kExportTitle)};
        case TableOutcome::Status::Failed:
            break;
    }
    return {fillText(translated(kFailedMessage),
                     {{"path", path}, {"reason", outcome.error}, {"outcome", left}}),
            translated(kExportTitle)};
}

}  // namespace kelvora::table
