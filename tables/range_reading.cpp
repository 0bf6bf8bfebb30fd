// SPDX-License-Identifier: MIT
// Apart from the export window's checks, which work on the panels, so that a table written
// without them takes none of them in.
#include "common/field_value.h"
#include "tables/export_checks.h"
#include "tables/export_texts.h"

namespace kelvora::table {

std::variant<Notice, RangeValues> readRange(const RangeTexts& texts) {
    const auto refused = [](Phrase message) {
        return Notice{translated(message), translated(kExportTitle)};
    };
    if (texts.start.empty() || texts.end.empty() || texts.step.empty())
        return refused(kEmptyMessage);
    const RangeValues range{fieldValue(texts.start), fieldValue(texts.end),
                            static_cast<float>(fieldValue(texts.step))};
    if (!(range.step > 0.00001f)) return refused(kStepMessage);
    return range;
}

}  // namespace kelvora::table
