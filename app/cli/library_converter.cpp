// SPDX-License-Identifier: MIT
#include "app/cli/library_converter.h"

#include <utility>

#include "app/cli/refusal_words.h"
#include "common/field_value.h"
#include "common/fixed_format.h"

namespace kelvora::cli {

LibraryConverter::LibraryConverter(Sensor sensor, Direction direction,
                                   const ConversionOptions& options)
    : Converter(std::move(sensor), direction), m_options(options) {}

Conversion LibraryConverter::convert(std::string_view text, std::optional<double> junction) {
    if (text.empty()) return {};  // as an empty field: nothing to convert
    Conversion conversion = converted(fieldValue(text), junction);
    // `converted` marks its value as read whole, which suits convertValue. A text may be read only
    // in part, so the flag has to be set again after that call.
    conversion.readWhole = readsWhole(text);
    return conversion;
}

Conversion LibraryConverter::convertValue(double value) { return converted(value, std::nullopt); }

// The conversion of a value a field read whole.
Conversion LibraryConverter::converted(double value, std::optional<double> junction) {
    Conversion conversion;
    conversion.readWhole = true;
    const Options options = m_options.forLibrary(junction);
    const bool fromTemperature = direction() == Direction::FromTemperature;
    // Ends up as the temperature in both directions, which leadError needs: the value itself, or
    // the one solved from the signal.
    double t = value;
    try {
        if (fromTemperature) {
            conversion.text = formatSignal(sensor().signal(value, options));
        } else {
            t = sensor().temperature(value, options);
            conversion.text = formatTemperature(t);
        }
        // Reached only if nothing was thrown. OutOfRange becomes a refusal; any other exception
        // goes on to the caller.
        conversion.converted = true;
    } catch (const OutOfRange& e) {
        conversion.refusal = refusalWords(e, sensor());
        return conversion;
    }
    if (options.leads) {
        // Set before the attempt, so that leads without a figure (an empty text) stay distinct
        // from no leads at all (no value).
        conversion.leadError.emplace();
        try {
            conversion.leadError = formatTemperature(sensor().leadError(t, options));
        } catch (const OutOfRange&) {  // beyond the range with the leads left in: no figure
        }
    }
    return conversion;
}

}  // namespace kelvora::cli
