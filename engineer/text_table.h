// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace kelvora::engineer {

// A column's heading: what it holds, more of it where the name needs it, and its unit; ""
// for none.
struct Heading {
    std::string name;    // "E(t)"
    std::string detail;  // "参考端 0 ℃"
    std::string unit;    // "mV"
    bool words = false;  // the column holds words, not numbers
};
std::string headingText(const Heading& heading);  // on a line: "E(t) 参考端 0 ℃（mV）"
// Its parts a line each, as a table's head shows them: "E(t)\n参考端 0 ℃\nmV".
std::string headingLines(const Heading& heading);
// The heading in the user's language, as the window and the printed sheet show it. Headings
// are held as written, in the texts' source words, so that the copies and the CSV files keep
// the same headings in every language: scripts read them.
Heading shownHeading(const Heading& heading);

// A table the window shows and copies: headings and cells of text, made when asked for, so
// that a million rows cost no million strings until they are copied.
class TextTable {
public:
    virtual ~TextTable() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual Heading heading(int column) const = 0;
    virtual std::string cell(int row, int column) const = 0;
};

// The table as a spreadsheet pastes it into cells: the headings, then the rows, a line each,
// the cells parted by tabs.
std::string tabSeparated(const TextTable& table);
// The same as CSV (RFC 4180): commas, and CR LF after each record.
std::string commaSeparated(const TextTable& table);

// A table whose cells are all made already.
class FixedTable : public TextTable {
public:
    FixedTable() = default;
    FixedTable(std::vector<Heading> headings, std::vector<std::vector<std::string>> rows)
        : m_headings(std::move(headings)), m_rows(std::move(rows)) {}

    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return int(m_headings.size()); }
    Heading heading(int column) const override { return m_headings[std::size_t(column)]; }
    std::string cell(int row, int column) const override {
        return m_rows[std::size_t(row)][std::size_t(column)];
    }

private:
    std::vector<Heading> m_headings;
    std::vector<std::vector<std::string>> m_rows;  // a cell a heading
};

}  // namespace kelvora::engineer
