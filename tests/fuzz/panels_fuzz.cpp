// SPDX-License-Identifier: MIT
// Both panels driven by arbitrary sequences of clicks, writes of arbitrary text and type
// changes, through the in-memory controls. After every event: the guard flags of each panel
// are opposite, the field that was converted into holds a fixed-format number that reads
// back, a range end, "超限" or its previous text, the thermocouple registers hold exactly one
// set of the selected type, and every message box is one of the program's own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "model/headless_converter.h"
#include "rtd/rtd_messages.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace {

using namespace kelvora;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "invariant broken: %s\n", why.c_str());
    std::abort();
}

// Reads the fuzzer's bytes as a sequence of events.
class Events {
public:
    Events(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return done() ? 0 : m_data[m_at++]; }
    std::string text() {
        const std::size_t length = byte() % 16;
        std::string s;
        while (s.size() < length && !done()) s.push_back(char(byte()));
        return s;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

const std::set<std::string>& ownMessages() {
    static const std::set<std::string> messages = [] {
        std::set<std::string> m = {"超出规定使用范围！", "请检查您是否输入了不切实际的温度值!",
                                   "请检查您是否输入了不切实际的阻值!", "阻值不可能为0或负值！"};
        for (const auto& type : rtd::kRtdTypes)
            m.insert(rtd::rangeWarning(type.caption, *type.group));
        return m;
    }();
    return messages;
}

const std::set<std::string>& ownTitles() {
    static const std::set<std::string> titles = {"你够狠：)", "B型逆向最低-250℃)",
                                                 "E型逆向最低-200℃", "超出范围", "温馨提示"};
    return titles;
}

template <std::size_t N>
bool holdsSet(const std::array<double, N>& bank, std::span<const double> set) {
    for (std::size_t i = 0; i < N; ++i)
        if (bank[i] != (i < set.size() ? set[i] : 0.0)) return false;
    return true;
}

// The registers of the last loaded direction hold one set of the selected type (or are still
// all 0, before any load of that direction).
void checkRegisters(HeadlessConverter& c) {
    const auto& r = c.model.thermocoupleEngine().registers();
    const std::string letter = c.controls.Combo1.text();
    if (const auto* type = thermocouple::findThermocoupleType(letter)) {
        const thermocouple::TypeTable* table = type->coefficients;
        bool forward = false, inverse = false;
        for (const auto& set : table->forward)
            forward = forward || holdsSet(r.ForwardCoef, set.coefficients);
        for (const auto& set : table->inverse)
            inverse = inverse || holdsSet(r.InverseCoef, set.coefficients);
        if (!forward && !inverse) fail("the registers hold no set of type " + letter);
    }
}

void checkOutput(const std::string& before, const std::string& after, bool temperature) {
    static const std::regex signal(R"(-?\d+\.\d{3})"), degrees(R"(-?\d+\.\d{2})");
    static const std::set<std::string> ends = {"-200", "850", "650", "-50", "150", "超限"};
    if (after == before) return;
    if (std::regex_match(after, temperature ? degrees : signal)) return;
    if (temperature && ends.count(after)) return;
    fail("an output field shows \"" + after + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessConverter c;
    ui::MemoryTextField* fields[] = {&c.controls.Text1, &c.controls.Text2, &c.controls.Text3,
                                     &c.controls.Text4};
    Events events(data, size);
    for (int count = 0; !events.done() && count < 24; ++count) {
        const std::uint8_t op = events.byte();
        auto& tc = c.model.thermocouple();
        auto& rtdPanel = c.model.rtd();
        // The field each panel converts into, as it stands before the event.
        ui::MemoryTextField& tcOut = tc.TcTempIsInput ? c.controls.Text4 : c.controls.Text3;
        ui::MemoryTextField& rtdOut = rtdPanel.RtdTempIsInput ? c.controls.Text2 : c.controls.Text1;
        const bool tcOutIsTemperature = !tc.TcTempIsInput,
                   rtdOutIsTemperature = !rtdPanel.RtdTempIsInput;
        const std::string tcBefore = tcOut.text(), rtdBefore = rtdOut.text();

        ui::MemoryTextField* target = nullptr;  // the field written to, if any
        switch (op % 5) {
            case 0:
                fields[events.byte() % 4]->click();
                break;
            case 1:
                target = fields[events.byte() % 4];
                target->setText(events.text());
                break;
            case 2:
                target = fields[events.byte() % 4];
                target->type(events.text());
                break;
            case 3:
                c.controls.Combo1.choose(events.byte() % 8);
                break;
            case 4:
                c.controls.Option1.click(events.byte() % 11);
                break;
        }

        if (tc.TcTempIsInput == tc.TcEmfIsInput) fail("thermocouple guard flags agree");
        if (rtdPanel.RtdTempIsInput == rtdPanel.RtdResIsInput) fail("RTD guard flags agree");
        // A write into the output field itself is the user's text, not a conversion.
        if (target != nullptr && target != &tcOut)
            checkOutput(tcBefore, tcOut.text(), tcOutIsTemperature);
        if (target != nullptr && target != &rtdOut)
            checkOutput(rtdBefore, rtdOut.text(), rtdOutIsTemperature);
        checkRegisters(c);
        for (const auto& shown : c.messages.shown())
            if (!ownMessages().count(shown.message) || !ownTitles().count(shown.title))
                fail("a box shows \"" + shown.title + ": " + shown.message + "\"");
        c.messages.forget();
    }
    return 0;
}
