// SPDX-License-Identifier: MIT
#include "tables/export_checks.h"

#include <utility>

#include "common/fill_text.h"
#include "rtd/rtd_messages.h"
#include "rtd/rtd_types.h"
#include "tables/export_texts.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::table {
namespace {

using Range = RangeValues;

// Turns the texts of one half of the export window into a TableRequest, or into the Notice that
// says why there is none. checkExport reads the range first, then passes it to the thermocouple or
// the RTD check according to the table's kind. Each of these finds the selected type, pairs its
// limits with a ready-made refusal and leaves the comparison to checkRange. The first Notice
// returned ends the checks.
Notice refusal(std::string message, Phrase title) {
    return {std::move(message), translated(title)};
}
Notice refusal(Phrase message, Phrase title) { return refusal(translated(message), title); }

std::string rtdCaption(const ConverterModel& model) {
    return model.controls().Option1.caption(model.rtdSelection().RtdTypeIndex);
}

CheckResult checkRtd(const ConverterModel& model, TableKind kind, const Range& range) {
    // Equal ends are refused as well. This comes before the type is looked at, so a falling range
    // is reported even when no type is selected.
    if (range.start >= range.end) return refusal(kStartNotBelowEndMessage, kSettingTitle);

    // Before the main window's start-up no type is selected and there is nothing to export.
    const int index = model.rtdSelection().RtdTypeIndex;
    // Has to come before the index is used on kRtdTypes and for the caption.
    if (!rtd::isRtdIndex(index)) return refusal(kEmptyMessage, kExportTitle);
    const rtd::RtdType& type = rtd::kRtdTypes[index];
    const std::string caption = rtdCaption(model);
    // A table by temperature is held to the limits of the type's group, one by resistance to the
    // type's own. The refusal is built in either case and shown only if checkRange needs it.
    const RangeLimits limits =
        kindInfo(kind).byTemperature
            ? RangeLimits{type.group->temperature,
                          refusal(rtd::rangeWarning(caption, *type.group), kSettingTitle)}
            : RangeLimits{
                  type.exportResistance,
                  refusal(fillText(translated(kResistanceRangeMessage), {{"type", caption}}),
                          kSettingTitle)};
    return checkRange({kind, rtdNamePrefix(model), range.start, range.end, range.step}, limits);
}

CheckResult checkThermocouple(const ConverterModel& model, TableKind kind, const Range& range) {
    const MainControls& c = model.controls();
    const thermocouple::ThermocoupleType* type =
        thermocouple::findThermocoupleType(c.Combo1.text());
    if (type == nullptr) return refusal(kEmptyMessage, kExportTitle);  // before start-up, as above
    // The captions quote the window's ranges, not the limits: B's says 250～1820℃ of 0 °C.
    const bool byTemperature = kindInfo(kind).byTemperature;
    const std::string rangeCaption = byTemperature ? c.Label9.caption() : c.Label10.caption();
    const Notice outside =
        refusal(fillText(translated(kThermocoupleRangeMessage),
                         {{"type", c.Label8.caption()}, {"range", rangeCaption}}),
                kSettingTitle);
    return checkRange({kind, thermocoupleNamePrefix(model), range.start, range.end, range.step},
                      {byTemperature ? type->temperature : type->emf, outside});
}

}  // namespace

CheckResult checkRange(TableRequest request, const RangeLimits& limits) {
    // The limits themselves are allowed: with 0 to 100, a table from 0 to 100 passes and one
    // ending at 100.5 gets the notice. Comparing the start with the low limit and the end with the
    // high one is enough for a rising range.
    if (request.start < limits.limits.low || request.end > limits.limits.high)
        return limits.outside;
    return request;
}

std::string rtdNamePrefix(const ConverterModel& model) {
    return rtdCaption(model) + std::string(kRtdPrefixSuffix);
}

std::string thermocoupleNamePrefix(const ConverterModel& model) {
    return model.controls().Combo1.text() + std::string(kThermocouplePrefixSuffix);
}

CheckResult checkExport(const ConverterModel& model, TableKind kind, const RangeTexts& texts) {
    const auto read = readRange(texts);
    if (const auto* refused = std::get_if<Notice>(&read)) return *refused;
    // std::get would throw on a Notice, which the line above has already returned.
    const Range range = std::get<Range>(read);
    return kindInfo(kind).thermocouple ? checkThermocouple(model, kind, range)
                                       : checkRtd(model, kind, range);
}

}  // namespace kelvora::table
