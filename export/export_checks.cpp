/*
 * Turns the texts of one export half into a TableRequest, or into the Refusal that says why not.
 * Both checks parse the texts through readRange, find the type picked in the main window through
 * the ConverterModel, and hold the range against that type's limits. Each returns at its first
 * failure, so the order of the tests decides which message the user sees. The model is only read,
 * and the name prefixes made here also go into the requests.
 */
#include "export/export_checks.h"

#include "common/field_value.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::table {
namespace {

const std::string kExportTitle = "导出分度表";
const std::string kSettingTitle = "设置错误";

struct Range {
    double start;
    double end;
    float step;
};

// The checks both halves share: no field exactly empty (blanks are not empty and read 0), and
// a step above 0.00001 compared as floats.
std::variant<Refusal, Range> readRange(const RangeTexts& texts) {
    if (texts.start.empty() || texts.end.empty() || texts.step.empty())
        return Refusal{"参数不能为空", kExportTitle};
    const Range range{fieldValue(texts.start), fieldValue(texts.end),
                      static_cast<float>(fieldValue(texts.step))};
    // Written as a negated "greater than" so that a NaN step would be refused as well. The bound
    // itself is refused too: 0.00001 becomes the same float and is not above it.
    if (!(range.step > 0.00001f)) return Refusal{"步进只能为正数", kExportTitle};
    return range;
}

// The limits themselves are allowed: with limits 0 to 100, a range of 0 to 100 passes and one
// ending at 100.5 does not. Start is held only against the low limit and end only against the high
// one.
bool outside(const Range& range, const Limits& limits) {
    return range.start < limits.low || range.end > limits.high;
}

std::string rtdCaption(const ConverterModel& model) {
    const MainControls& c = model.controls();
    return c.Option1.caption(model.rtdSelection().RtdTypeIndex);
}

}  // namespace

std::string rtdNamePrefix(const ConverterModel& model) {
    return rtdCaption(model) + std::string(kRtdPrefixSuffix);
}

std::string thermocoupleNamePrefix(const ConverterModel& model) {
    return model.controls().Combo1.text() + std::string(kThermocouplePrefixSuffix);
}

CheckResult checkRtdExport(const ConverterModel& model, const RangeTexts& texts, bool byTemperature) {
    const auto read = readRange(texts);
    if (const auto* refusal = std::get_if<Refusal>(&read)) return *refusal;
    const Range range = std::get<Range>(read);
    // Equal ends are refused too, so a range of 50 to 50 gives no single-row table.
    if (range.start >= range.end) return Refusal{"起点值应小于终点值", kSettingTitle};

    // Before the main window's start-up no type is selected and there is nothing to export.
    const int index = model.rtdSelection().RtdTypeIndex;
    // Must come before the index is used, both for kRtdTypes and for the caption.
    if (!rtd::isRtdIndex(index)) return Refusal{"参数不能为空", kExportTitle};
    const rtd::RtdType& type = rtd::kRtdTypes[index];
    const std::string caption = rtdCaption(model);
    if (byTemperature) {
        // Temperature limits belong to the type's group and are shared by its types, while the
        // resistance limits below are the type's own.
        if (outside(range, type.group->temperature))
            return Refusal{"超出" + caption + std::string(type.group->rangeText), kSettingTitle};
        return TableRequest{TableKind::ResistanceByTemperature, rtdNamePrefix(model), range.start, range.end, range.step};
    }
    if (outside(range, type.exportResistance))
        return Refusal{"起点值或终点值超出" + caption + "的范围！", kSettingTitle};
    return TableRequest{TableKind::TemperatureByResistance, rtdNamePrefix(model), range.start, range.end, range.step};
}

CheckResult checkThermocoupleExport(const ConverterModel& model, const RangeTexts& texts,
                                    bool byTemperature) {
    const auto read = readRange(texts);
    if (const auto* refusal = std::get_if<Refusal>(&read)) return *refusal;
    const Range range = std::get<Range>(read);

    const MainControls& c = model.controls();
    const thermocouple::ThermocoupleType* type = thermocouple::findThermocoupleType(c.Combo1.text());
    if (type == nullptr) return Refusal{"参数不能为空", kExportTitle};  // before start-up, as above
    // The range is in the unit of the table's input column, so E(t) is held against temperatures
    // and t(E) against the EMF limits.
    const Limits& limits = byTemperature ? type->temperature : type->emf;
    if (outside(range, limits)) {
        // The message is put together from the main window's own captions, so it names the
        // quantity as the user sees it there.
        const std::string rangeCaption = byTemperature ? c.Label9.caption() : c.Label10.caption();
        return Refusal{"超出" + c.Label8.caption() + rangeCaption + "的范围", kSettingTitle};
    }
    return TableRequest{byTemperature ? TableKind::EmfByTemperature : TableKind::TemperatureByEmf,
                        thermocoupleNamePrefix(model), range.start, range.end, range.step};
}

}  // namespace kelvora::table
