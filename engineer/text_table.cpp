// SPDX-License-Identifier: MIT
#include "engineer/text_table.h"

#include <string_view>

#include "common/phrase.h"
#include "common/quoted_field.h"

namespace kelvora::engineer {
namespace {

// Turns a table into delimited text and its headings into one line or several. Both public writers
// go through the same routine, differing only in delimiter and line end, with the headings as the
// first record. For the screen, shownHeading translates a heading's words and headingLines then
// stacks its parts.
std::string delimited(const TextTable& table, char delimiter, std::string_view lineEnd) {
    std::string text;
    // Takes the field source as a callable, so headings and rows are quoted and separated alike.
    // The last record gets a line end too.
    const auto record = [&](auto fieldAt) {
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0) text += delimiter;
            text += quotedField(fieldAt(column), delimiter);
        }
        text += lineEnd;
    };
    record([&](int column) { return headingText(table.heading(column)); });
    for (int row = 0; row < table.rowCount(); ++row)
        record([&](int column) { return table.cell(row, column); });
    return text;
}

}  // namespace

std::string headingText(const Heading& heading) {
    std::string text = heading.name;
    // Empty parts leave no stray space or brackets: "E(t)", "参考端 0 ℃" and "mV" give "E(t) 参考端 0
    // ℃（mV）", and without the detail "E(t)（mV）".
    if (!heading.detail.empty()) text += " " + heading.detail;
    if (!heading.unit.empty()) text += "（" + heading.unit + "）";
    return text;
}

Heading shownHeading(const Heading& heading) {
    // The words of a heading are engineer's phrases (tab_texts.h, engineer_texts.h); a part
    // that is none, a unit or "E(t)", has no translation and stays.
    const auto said = [](const std::string& part) {
        return translated({"engineer", part.c_str()});
    };
    return {said(heading.name), said(heading.detail), heading.unit, heading.words};
}

std::string headingLines(const Heading& heading) {
    std::string lines = heading.name;
    // Detail comes before unit, each on its own line; an empty one adds no blank line.
    for (const std::string* part : {&heading.detail, &heading.unit})
        if (!part->empty()) lines += "\n" + *part;
    return lines;
}

std::string tabSeparated(const TextTable& table) { return delimited(table, '\t', "\n"); }

std::string commaSeparated(const TextTable& table) { return delimited(table, ',', "\r\n"); }

}  // namespace kelvora::engineer
