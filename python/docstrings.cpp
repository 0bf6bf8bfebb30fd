// SPDX-License-Identifier: MIT
#include "python/docstrings.h"

namespace kelvora::python::docs {
namespace {

// Holds one function's documentation in pieces, which text() joins into a single docstring. The
// entries below fill it with designated initialisers, which C++ wants in the order of the fields
// here, so moving a field breaks them at compile time. Paragraphs that several entries share are
// strings of their own, added together in `parameters`, `returns` or `raises`. These strings are
// built at start-up in the order they are written, so a shared one has to stand above the entries
// that use it; below them it would be read before it is constructed.
struct Doc {
    // As CPython reads it: "signal(self, t, *, unit='C')". A plain self, not "$self": pybind11's
    // functions are bound to a capsule, which inspect would take "$self" for.
    std::string signature;
    // Ends without a newline, since section() puts the blank line before a heading itself.
    std::string summary;
    // Left out of an entry, this and the fields after it stay empty, and section() then drops the
    // heading as well.
    std::string parameters = {};
    std::string returns = {};
    std::string raises = {};
    std::string examples = {};
};

// A numpydoc section; its body's paragraphs each end in a newline, the last one dropped here.
std::string section(const std::string& title, const std::string& body) {
    if (body.empty()) return "";
    // Bodies come both ways: the shared paragraphs end in a newline, most examples do not. Taking
    // one off gives both the same spacing before the next heading.
    const std::string lines = body.ends_with('\n') ? body.substr(0, body.size() - 1) : body;
    // The underline has to be as long as the title for numpydoc. size() counts bytes, which equals
    // the characters as long as titles are ASCII.
    return "\n\n" + title + "\n" + std::string(title.size(), '-') + "\n" + lines;
}

std::string text(const Doc& d) {
    // CPython splits a docstring at ")\n--\n\n": what stands before becomes the text signature,
    // the rest the visible help. It does so only if the text opens with the function's own name
    // and a bracket, and no blank line comes before the marker, so a signature must keep to that
    // form and end in ")".
    return d.signature + "\n--\n\n" + d.summary + section("Parameters", d.parameters) +
           section("Returns", d.returns) + section("Raises", d.raises) +
           section("Examples", d.examples);
}

// The text starts right after the opening bracket and ends in a newline, so that paragraphs can be
// added together with no blank or run-on line between them. The four-space indent is part of the
// docstring: it ties the description to its parameter.
const std::string kT = R"(t : float or array_like
    The temperature in `unit`: a number (float, int, real numpy scalar, 0-d array, Decimal) or
    an array of real numbers of any shape; a masked array keeps its mask.
)";
// The name before the colon has to match the argument in the signature of temperature(), the one
// entry that uses this.
const std::string kSignalArgument = R"(signal : float or array_like
    The reading in `signal_unit` (mV for a thermocouple, Ω for a resistance thermometer), a
    number or an array of any shape.
)";
// The two cases follow convertWith: a single junction goes into the options shared by the whole
// call, so its refusal concerns no one element, while an array is broadcast and each junction is
// refused along with its own value. `reference` is explained here because it gets no entry of its
// own, though the signatures list it.
const std::string kJunction = R"(junction : float or array_like, optional
    The reference junction's temperature in `unit`, for a sensor that has one (`has_junction`);
    None for 0 °C. One number stands for every value and raises out of range, whatever `errors`
    says. An array is a junction per value, broadcast against the values as numpy does; an
    element out of range is a value out of range. `reference` is its older name.
)";
// For signal_range(), which returns a single pair of ends and so has no place for a junction per
// value.
const std::string kOneJunction = R"(junction : float, optional
    The reference junction's temperature in `unit`; None for 0 °C.
)";
const std::string kExact = R"(exact : bool, default False
    False for the standard's inverse (a thermocouple's inverse polynomials, a resistance
    thermometer's closed form refined as Kelvora's window shows it); True for the forward
    function solved to 1e-9 mV or Ω.
)";
// Both spellings in the type line are meant: tolerance()'s example passes the number 1,
// signal_tolerance()'s the text "A".
const std::string kClass = R"(cls : str or int
    The tolerance class: "1", "2", "3" of IEC 60584-1 for a thermocouple, "AA", "A", "B", "C"
    of IEC 60751 for a resistance thermometer; see `tolerance_classes`.
)";
// The default is also written into the signatures that take `element`, so a change has to be made
// in both places.
const std::string kElement = R"(element : {"wire-wound", "film"}, default "wire-wound"
    How a platinum element is made: IEC 60751 gives film elements the same classes over
    narrower ranges; see `elements`.
)";
// The opposite signs keep signal() and temperature() inverse to each other when both get the same
// leads.
const std::string kLeads = R"(leads : kelvora.Leads, optional
    The leads a resistance reading comes through (`takes_leads`): what they add is taken off a
    reading, and added to a signal as the instrument at their end reads it. None: no leads.
)";
const std::string kUnit = R"(unit : {"C", "F", "K"}, default "C"
    The unit of every temperature the call reads or returns.
)";
// These are the three cases of Errors. In convert(), None and "raise" treat a number alike, by
// calling the scalar function, and "nan" sends it through the span function as an array of one.
// For an array None and "nan" are the same; only "raise" makes filled() look for a refused
// element.
const std::string kErrors = R"(errors : {None, "nan", "raise"}, default None
    What a value out of range gives. None: a number raises, an array gets NaN there; "nan":
    NaN for both; "raise": OutOfRange for both, naming the first such element's place.
)";
// A 0-d array counts as a number, so it gives a float. Places under a mask are skipped by
// raiseFirstRefused and set to NaN by maskedResults.
const std::string kResults = R"(float or numpy.ndarray
    A float for a number; else an array of the input's shape, float64, a masked array for a
    masked one (NaN under its mask, never raised for).
)";
// A single value with three junctions gives three results, and values of shape (2, 1) with
// junctions of shape (3,) give (2, 3). The float is left for the case where neither is an array.
const std::string kBroadcastResults = R"(float or numpy.ndarray
    A float for a number with one junction or none; else an array of the shape the values and
    the junctions broadcast to, masked where either is.
)";
// The Raises section of a conversion: `valueErrors`, what else its ValueError is for.
std::string raises(const std::string& valueErrors) {
    // `valueErrors` is joined straight onto the last words, so it has to bring its own leading
    // comma and leave off the full stop, which is added after it. An empty one gives "An unknown
    // `unit` or `errors`."
    return R"(kelvora.OutOfRange
    A number out of range (a ValueError, carrying the library's message).
TypeError
    What is no real number: None, bool, str, bytes, bytearray, complex, datetime64,
    timedelta64, or an array of them.
ValueError
    An unknown `unit` or `errors`)" +
           valueErrors + ".\n";
}
const std::string kRaises = raises("");
const std::string kJunctionRaises =
    raises(", or a junction or leads given to a sensor without them, or a lead value below 0");
// Reads in full: "An unknown `unit` or `errors`, a class the type lacks, or an unknown `element`."
const std::string kClassRaises = raises(", a class the type lacks, or an unknown `element`");

}  // namespace

// Written whole instead of through text(), because a module has no call signature to put in front.
// The heading's underline is therefore typed by hand and must keep the length of its title.
const std::string module = R"(Kelvora's temperature conversions for Python.

Thermocouples S R B K N E J T (ITS-90, IEC 60584-1) and eleven resistance-thermometer types
(IEC 60751 and the copper and BA curves) in one class, `Sensor`, with reference junctions,
units, calibrated sets, exact inverses and tolerance classes. Every conversion takes a number
or an array of any shape; sensors compare by type and calibration and pickle, so that they go
to worker processes. Besides: `loop_check`, `diagnose`, `convert_temperature`, `convert_range`
and `evenly_spaced`.

Examples
--------
>>> import kelvora
>>> k = kelvora.thermocouple("K")
>>> round(k.signal(100), 3)
4.096
)";

// Carries no signature either; the constructor's is in `init`. What it says of equality and
// pickling is a promise that __eq__, __hash__ and __reduce__ have to keep together.
const std::string sensorClass = R"(A sensor type: a thermocouple or a resistance thermometer.

A thermocouple (S R B K N E J T, the ITS-90 reference functions of NIST Monograph 175 and
IEC 60584-1) has the EMF in mV as its signal and a reference junction; a resistance thermometer
(Pt100, Cu50, BA1, ...; IEC 60751; platinum of the α 0.003926 and 0.003911 curves and any R0,
DIN 43760 nickel, NTC thermistors) has the resistance in Ω, with its standard coefficients or a
set of its own. Made by kelvora.sensor(name, cvd=None, coefficients=None),
kelvora.thermocouple(name) or kelvora.rtd(name, cvd=None, coefficients=None). Two sensors are equal when they are the same type with the same
calibration; a sensor pickles to an equal one.
)";

// With errors="raise" on an array, raiseFirstRefused puts the place in front of this message, as
// in "element 3: ".
const std::string outOfRange =
    "A value outside what a function covers (a ValueError): the message gives the value and "
    "the range.";

// `signal` and `source` differ by the junction's share alone: for type K at 100 °C with the
// junction at 25 °C, 4.096 mV less 1.0 mV leaves 3.096 mV to source.
const std::string loopCheckRow = R"(One row of a loop-check sheet, from kelvora.loop_check.

percent : the check point, % of the transmitter's range
temperature : the temperature there, in the request's unit
signal : the sensor's signal at it, the reference junction at 0 °C (mV or Ω)
source : what the calibrator sources, E(t) − E(junction) in mV; None without a junction
output : the output the transmitter must show, in the output's unit
)";

// `temperature` can be None, so a script has to test it before doing arithmetic. The mistake names
// are meant for comparing in scripts, which makes a changed spelling a breaking change.
const std::string diagnosisRow = R"(What a reading means under one mistake, from kelvora.diagnose.

mistake : for scripts: "as-believed", "other-sensor", "reversed-polarity", "junction-at-0",
    "compensated-twice", "extension-wire", "copper-wire", "leads-left-on" or "r0-at-25"
sensor : the type the reading is taken for, "J", "Pt1000"
wire : an extension wire's type, "Cu" for plain copper; None for none
explanation : what the mistake is, in Chinese
temperature : in the call's unit, by the exact inverse; None where the reading is out of range
plausible : whether the temperature lies within `expect`
)";

// The example takes type K's 1.0 mV at 25 °C off its 4.096 mV at 100 °C. Array output is quoted
// with numpy's own padding, since doctest compares the text exactly.
const std::string signal = text({
    .signature = "signal(self, t, *, junction=None, reference=None, leads=None, unit='C', "
                 "errors=None)",
    .summary = "The signal at temperature t with the reference junction's taken off.\n\n"
               "E(t) − E(junction) in mV for a thermocouple (the ITS-90 reference functions), "
               "R(t) in Ω for a resistance thermometer, with what its leads add.",
    .parameters = kT + kJunction + kLeads + kUnit + kErrors,
    .returns = kBroadcastResults,
    .raises = kJunctionRaises,
    .examples = ">>> k = kelvora.thermocouple(\"K\")\n>>> round(k.signal(100, junction=25), 3)\n"
                "3.096\n>>> k.signal([0, 100]).round(3)\narray([0.   , 4.096])",
});

// The example gives 99.99 and not 100 because 4.096 mV is itself rounded: at about 0.0414 mV per
// °C, an error of up to 0.0005 mV in the reading moves the temperature by up to 0.012 °C.
const std::string temperature = text({
    .signature = "temperature(self, signal, *, junction=None, reference=None, leads=None, "
                 "exact=False, unit='C', errors=None)",
    .summary = "The temperature at which the sensor gives `signal`, its reference junction at "
               "`junction`, what its `leads` add taken off.",
    .parameters = kSignalArgument + kJunction + kLeads + kExact + kUnit + kErrors,
    .returns = kBroadcastResults,
    .raises = kJunctionRaises,
    .examples = ">>> round(kelvora.thermocouple(\"K\").temperature(4.096, exact=True), 2)\n99.99",
});

// Per degree of `unit` means that only the size of the degree counts, not the zero point: 41.37 µV
// per °C is the same per kelvin, and 41.37 × 5/9 = 22.98 µV per °F.
const std::string sensitivity = text({
    .signature = "sensitivity(self, t, *, unit='C', errors=None)",
    .summary = "The sensitivity d(signal)/dt at t, in `sensitivity_unit` (µV for a "
               "thermocouple, Ω for a resistance thermometer) per degree of `unit`.",
    .parameters = kT + kUnit + kErrors,
    .returns = kResults,
    .raises = kRaises,
    .examples = ">>> round(kelvora.thermocouple(\"K\").sensitivity(100), 2)\n41.37",
});

// The junction is described afresh here instead of with kJunction, because in this call it is the
// value converted: it is required, has no older name, and follows `errors` even as a single
// number.
const std::string junctionSignal = text({
    .signature = "junction_signal(self, junction, *, unit='C', errors=None)",
    .summary = "What a reference junction at `junction` takes off the signal, in "
               "`signal_unit`: 0 at 0 °C.",
    .parameters = "junction : float or array_like\n    The junction's temperature in `unit`, a "
                  "number or an array of any shape.\n" +
                  kUnit + kErrors,
    .returns = kResults,
    .raises = kJunctionRaises,
    .examples = ">>> round(kelvora.thermocouple(\"K\").junction_signal(25), 3)\n1.0",
});

const std::string signalRange = text({
    .signature = "signal_range(self, *, junction=None, exact=False, unit='C')",
    .summary = "The readings temperature() takes with the same junction and inverse, as (low, "
               "high) in `signal_unit`, both ends taken.\n\n"
               "Where the inverse leaves an end out (type B's exact inverse, whose readings at "
               "or below 0 mV have two temperatures) the end given is the nearest reading it "
               "takes. A resistance thermometer's readings reach 5 mK beyond its temperature "
               "range, so that a table's rounded value at an end (Pt100's 18.52 Ω) is taken.",
    .parameters = kOneJunction + kExact + kUnit,
    .returns = "tuple of float\n    (low, high).\n",
    .raises = "kelvora.OutOfRange\n    A junction out of range.\nTypeError\n    An array of "
              "junctions.\nValueError\n    A junction given to a sensor without one.\n",
    .examples = ">>> kelvora.thermocouple(\"K\").signal_range()\n(-5.891, 54.886)",
});

// In the example two leads of 0.5 Ω add 1 Ω, so the instrument sees 101 Ω at 0 °C; at about 0.39 Ω
// per °C that reads as 2.56 °C. `leads` is required here, being what the question is about, so
// kLeads with its "optional" does not fit.
const std::string leadError = text({
    .signature = "lead_error(self, t, leads, *, exact=False, unit='C', errors=None)",
    .summary = "The degrees of `unit` by which `leads` would move the temperature read at t if "
               "they were not taken off: what a reading taken through them is wrong by.",
    .parameters = kT + "leads : kelvora.Leads or None\n    The leads; None gives 0.\n" + kExact +
                  kUnit + kErrors,
    .returns = kResults,
    .raises = raises(", or leads given to a sensor without them"),
    .examples = ">>> two = kelvora.Leads(2, 0.5)\n"
                ">>> round(kelvora.rtd(\"Pt100\").lead_error(0, two), 2)\n2.56",
});

// For type K in class 1 the tolerance at 500 °C is 0.004 × 500 = 2.0 °C. It is a difference of
// temperatures, so in °F it becomes 2.0 × 9/5 = 3.6, without the offset of 32.
const std::string tolerance = text({
    .signature = "tolerance(self, t, cls, *, element='wire-wound', unit='C', errors=None)",
    .summary = "The tolerance of class `cls` at t for an element made as `element`: ± degrees "
               "of `unit`.",
    .parameters = kT + kClass + kElement + kUnit + kErrors,
    .returns = kResults,
    .raises = kClassRaises,
    .examples = ">>> kelvora.thermocouple(\"K\").tolerance(500, 1)\n2.0",
});

// Class A at 100 °C allows 0.15 + 0.002 × 100 = 0.35 °C, and Pt100 changes by 0.3793 Ω per °C
// there, which makes 0.133 Ω.
const std::string signalTolerance = text({
    .signature = "signal_tolerance(self, t, cls, *, element='wire-wound', unit='C', "
                 "errors=None)",
    .summary = "The tolerance of class `cls` at t for an element made as `element`, in "
               "`signal_unit`: ± mV or Ω, through the sensitivity.",
    .parameters = kT + kClass + kElement + kUnit + kErrors,
    .returns = kResults,
    .raises = kClassRaises,
    .examples = ">>> round(kelvora.rtd(\"Pt100\").signal_tolerance(100, \"A\"), 3)\n0.133",
});

// Takes no `unit`, so a caller working in °F or K has to pass the result through convert_range().
// With no temperature given there is no OutOfRange to list, hence a Raises text of its own.
const std::string toleranceRange = text({
    .signature = "tolerance_range(self, cls, *, element='wire-wound')",
    .summary = "Where tolerance class `cls` applies to an element made as `element`, as (low, "
               "high) in °C.",
    .parameters = kClass + kElement,
    .returns = "tuple of float\n    (low, high) in °C.\n",
    .raises = "ValueError\n    A class the type lacks, or an unknown `element`.\n",
    .examples = ">>> kelvora.rtd(\"Pt100\").tolerance_range(\"A\")\n(-100.0, 450.0)\n"
                ">>> kelvora.rtd(\"Pt100\").tolerance_range(\"A\", element=\"film\")\n"
                "(-30.0, 300.0)",
});

const std::string leadsClass = R"(The leads between a resistance thermometer and its instrument.

On 2 wires the instrument reads both leads with the sensor; on 3 it compensates for one lead
with the third wire and reads what the two differ by (`mismatch`); on 4 it reads none. Given to
a conversion as leads=, what they add (`added`) is taken off a reading.
)";

// In the example each lead is 10 m × 0.05 Ω/m = 0.5 Ω, and on 2 wires both are read, so `added` is
// 1.0. On 3 wires it would be the mismatch alone, whatever the length.
const std::string leadsInit = text({
    .signature = "__init__(self, wires, ohms=None, *, length=None, ohm_per_m=None, mismatch=0.0)",
    .summary = "The leads of a sensor on `wires` wires, each of `ohms` Ω or of `length` m of "
               "cable with `ohm_per_m` Ω/m.",
    .parameters = R"(wires : {2, 3, 4}
ohms : float, optional
    Ω of each lead; None for 0, or for length= and ohm_per_m=.
length, ohm_per_m : float, optional
    The cable's length in m and its resistance per metre of one conductor, given together.
mismatch : float, default 0.0
    On 3 wires, Ω by which the measuring side's lead is higher than the compensating one;
    below 0 when it is lower.
)",
    .raises = R"(ValueError
    Wires other than 2, 3 or 4, a lead value below 0, or one that is not finite.
TypeError
    ohms= given with length= and ohm_per_m=, or one of those two alone.
)",
    .examples = ">>> kelvora.Leads(2, length=10, ohm_per_m=0.05).added\n1.0",
});

// Has only a signature and a summary, so the docstring ends after the summary; the parameters are
// explained once, under `sensor`.
const std::string init = text({
    .signature = "__init__(self, name, cvd=None, coefficients=None)",
    .summary = "The sensor type `name`, as kelvora.sensor(name, cvd, coefficients=) makes it.",
});

const std::string repr = text({
    .signature = "__repr__(self)",
    .summary = "How to make the same sensor again: kelvora.sensor('Pt100', cvd=(...)).",
});

// The slash marks the arguments as positional only, which is how Python calls these special
// methods.
const std::string eq = text({
    .signature = "__eq__(self, other, /)",
    .summary = "Whether `other` is a sensor of the same type with the same calibration.",
});

// Python's sets and dicts rely on this rule: if what __eq__ compares changes, the hash has to
// change with it, or equal sensors would be kept as two keys.
const std::string hash = text({
    .signature = "__hash__(self, /)",
    .summary = "A hash of the type and its calibration, so that equal sensors hash alike.",
});

// Pickle stores the function by its module and name and calls it on loading, so renaming
// kelvora.sensor or reordering its arguments would break pickles already saved.
const std::string reduce = text({
    .signature = "__reduce__(self, /)",
    .summary = "kelvora.sensor and its arguments, so that pickle makes an equal sensor.",
});

// The (R0, A, B, C) order is the one cvd_from_alpha() returns, so its result can be passed on as
// `cvd` unchanged. The example's output is the text of __repr__, with Python's single quotes, and
// has to change along with it.
const std::string sensor = text({
    .signature = "sensor(name, cvd=None, *, coefficients=None)",
    .summary = "The sensor type `name`, with its standard coefficients or a set of its own.",
    .parameters = R"(name : str
    "K", "Pt100", ...; see types(). Platinum and nickel of any whole R0 too: "Pt250",
    "Pt500-3926", "Ni500-6180".
cvd : sequence of 4 floats, optional
    (R0, A, B, C), a calibrated Callendar–Van Dusen set (Ω, 1/°C, 1/°C², 1/°C⁴; cvd_from_alpha
    makes one from α, δ, β) for a type that takes one (`takes_calibration`).
coefficients : sequence of floats, optional
    The sensor's own set, in the order of its `coefficient_names`: a thermistor's ("NTC":
    A, B, C, tmin, tmax; "NTC-beta": R0, β, t0, tmin, tmax), nickel's or platinum's. Those
    left off keep the type's values. Not with `cvd`.
)",
    .returns = "Sensor\n",
    .raises = R"(ValueError
    An unknown name, a type without that form, a set whose R(t) does not rise (a thermistor's:
    fall) and stay above 0 Ω over the type's range, or a range that is none.
TypeError
    A `cvd` that is not four numbers, or `coefficients` that are not numbers.
)",
    .examples = ">>> kelvora.sensor(\"Pt100\")\nkelvora.sensor('Pt100')",
});

// Takes no calibration arguments, unlike `sensor` and `rtd`.
const std::string thermocouple = text({
    .signature = "thermocouple(name)",
    .summary = "The thermocouple type `name` as a Sensor.",
    .parameters = "name : {\"S\", \"R\", \"B\", \"K\", \"N\", \"E\", \"J\", \"T\"}\n",
    .returns = "Sensor\n",
    .raises = "ValueError\n    Any other name.\n",
    .examples = ">>> kelvora.thermocouple(\"K\").has_junction\nTrue",
});

// The example can be checked by hand with the standard coefficients: 100 × (1 + 0.0039083 × 100 −
// 5.775e-7 × 100²) = 138.5055 Ω. The C term plays no part at or above 0 °C.
const std::string rtd = text({
    .signature = "rtd(name, cvd=None, *, coefficients=None)",
    .summary = "The resistance thermometer `name` as a Sensor, with its standard coefficients "
               "or `cvd` as kelvora.sensor takes it.",
    .parameters =
        "name : str\n    \"Pt100\", \"Cu50\", ...\ncvd : sequence of 4 floats, "
        "optional\n    (R0, A, B, C), as kelvora.sensor takes it.\ncoefficients : sequence of "
        "floats, optional\n    As kelvora.sensor takes them.\n",
    .returns = "Sensor\n",
    .raises = "ValueError\n    A thermocouple, an unknown name, or a set refused.\n",
    .examples = ">>> round(kelvora.rtd(\"Pt100\").signal(100), 4)\n138.5055",
});

// By the Callendar–Van Dusen relations A = α(1 + δ/100), B = −αδ/10⁴ and C = −αβ/10⁸. The
// example's numbers give A = 0.0039083, B = −5.775e-7 and C = −4.183e-12; it prints R0 alone,
// which passes through as a float.
const std::string cvdFromAlpha = text({
    .signature = "cvd_from_alpha(R0, alpha, delta, beta)",
    .summary = "(R0, A, B, C) from a certificate's R0, α, δ and β, for sensor(..., cvd=).",
    .parameters = "R0 : float\n    Ω.\nalpha : float\n    1/°C.\ndelta : float\n    °C.\n"
                  "beta : float\n    °C.\n",
    .returns = "tuple of float\n    (R0, A, B, C).\n",
    .examples = ">>> kelvora.cvd_from_alpha(100, 0.00385055, 1.4999, 0.10863)[0]\n100.0",
});

// The list is not the full set of valid names: "Pt250" can be made without appearing in it, so a
// script should not use it to reject a name. The order is part of what is promised, and the
// example depends on it.
const std::string types = text({
    .signature = "types()",
    .summary = "The type names: the thermocouples S R B K N E J T, then the resistance "
               "thermometers, in the order of Kelvora's window; then the other families' "
               "(Pt200, Pt100-3926, Ni1000-6180, NTC, NTC-beta, ...). Platinum and nickel of "
               "any whole R0 are made by name too.",
    .returns = "list of str\n",
    .examples = ">>> kelvora.types()[:4]\n['S', 'R', 'B', 'K']",
});

const std::string loopCheck = text({
    .signature = "loop_check(sensor, low=0.0, high=100.0, *, output_low=4.0, output_high=20.0, "
                 "points=(0.0, 25.0, 50.0, 75.0, 100.0), junction=None, unit='C')",
    .summary = "A temperature transmitter's loop-check sheet: at each check point of its "
               "range, the signal a calibrator sources and the output the transmitter must "
               "then show.",
    .parameters = R"(sensor : Sensor
low, high : float
    The transmitter's range, in `unit`.
output_low, output_high : float
    The output at 0 % and at 100 %: 4–20 mA, 1–5 V ...
points : array_like
    The check points, % of the range, each within 0–100.
junction : float, optional
    For a sensor with a reference junction: the transmitter's terminals, which it compensates
    itself; None for 0 °C.
unit : {"C", "F", "K"}, default "C"
)",
    .returns = "list of LoopCheckRow\n    In the order of the points.\n",
    .raises = R"(kelvora.OutOfRange
    The range, or the junction, leaves the sensor's.
ValueError
    The low end not below the high end, a point outside 0–100 %, or output ends equal or not
    finite.
)",
    .examples = ">>> rows = kelvora.loop_check(kelvora.thermocouple(\"K\"), 0, 400)\n"
                ">>> rows[2].percent, rows[2].temperature, rows[2].output\n(50.0, 200.0, 12.0)",
});

// The example shows why the believed sensor can be missing from the plausible rows. Type K with
// its junction at 25 °C means 4.096 + 1.0 = 5.096 mV, about 124 °C, which is above the expected
// 120. The K row that is printed, at 99.99, is the reading taken without the junction's 1.0 mV.
const std::string diagnose = text({
    .signature = "diagnose(sensor, reading, *, junction=None, cable=None, leads=None, "
                 "expect=None, unit='C')",
    .summary = "What one reading would mean under each common wiring or setup mistake: the "
               "sensor believed first, then another type, reversed polarity, the junction "
               "taken as 0 °C or compensated twice, a wrong extension wire, another R0, leads "
               "left on, copper's R0 stated at 25 °C; each by the exact inverse.",
    .parameters = R"(sensor : Sensor
    The sensor believed to be connected.
reading : float
    The EMF in mV at the instrument's terminals, or the resistance in Ω as measured.
junction : float, optional
    For a sensor with a reference junction: the instrument's terminals, which it compensates;
    None for 0 °C and no rows of a junction mistaken.
cable : float, optional
    For a sensor with a reference junction: the head, where an extension wire begins; None for
    no rows of a wrong wire.
leads : float, optional
    For a sensor without one: each lead's resistance, Ω; None for no row of leads left on.
expect : tuple of float, optional
    (low, high): the process's temperatures; a row within is plausible.
unit : {"C", "F", "K"}, default "C"
    Of every temperature given and returned.
)",
    .returns = "list of DiagnosisRow\n    The sensor believed first.\n",
    .raises = R"(kelvora.OutOfRange
    The junction or the cable's temperature leaves the sensor's range.
TypeError
    What is no real number, or a junction per value.
ValueError
    An input the sensor has none of (a junction or a cable without a reference junction,
    leads with one), leads below 0 Ω, or `expect` whose low end is above its high end.
)",
    .examples = ">>> rows = kelvora.diagnose(kelvora.thermocouple(\"K\"), 4.096, junction=25,\n"
                "...                         expect=(80, 120))\n"
                ">>> [(r.sensor, round(r.temperature, 2)) for r in rows if r.plausible]\n"
                "[('J', 101.92), ('E', 89.15), ('T', 117.08), ('K', 99.99)]",
});

// Going through °C, the example is 100 × 9/5 + 32 = 212. There is no `errors` argument, so the
// Raises text is written out instead of taken from raises().
const std::string convertTemperature = text({
    .signature = "convert_temperature(t, from_unit, to_unit)",
    .summary = "A temperature, or an array of them, said in another unit: exactly, through °C.",
    .parameters = "t : float or array_like\nfrom_unit, to_unit : {\"C\", \"F\", \"K\"}\n",
    .returns = kResults,
    .raises = "TypeError\n    What is no real number.\nValueError\n    An unknown unit.\n",
    .examples = ">>> kelvora.convert_temperature(100, \"C\", \"F\")\n212.0",
});

// Each end is converted as a temperature, offset included, so 0 to 100 °C becomes 32 to 212 °F.
// The width of a range, being a difference, must not be converted this way.
const std::string convertRange = text({
    .signature = "convert_range(range, from_unit, to_unit)",
    .summary = "A range of temperatures (low, high) said in another unit.",
    .parameters = "range : tuple of float\n    (low, high).\nfrom_unit, to_unit : {\"C\", "
                  "\"F\", \"K\"}\n",
    .returns = "tuple of float\n    (low, high).\n",
    .raises = "ValueError\n    An unknown unit.\n",
    .examples = ">>> kelvora.convert_range((0, 100), \"C\", \"K\")\n(273.15, 373.15)",
});

// The step is the width over count − 1, here 100 / 4 = 25. A count of one would leave nothing to
// divide by, which is why that case is defined as the low end.
const std::string evenlySpaced = text({
    .signature = "evenly_spaced(range, count)",
    .summary = "`count` values evenly over `range`, both ends among them (one: its low end): a "
               "curve's points.",
    .parameters = "range : tuple of float\n    (low, high).\ncount : int\n",
    .returns = "numpy.ndarray\n    float64, `count` values.\n",
    .examples = ">>> kelvora.evenly_spaced((0, 100), 5)\narray([  0.,  25.,  50.,  75., 100.])",
});

}  // namespace kelvora::python::docs
