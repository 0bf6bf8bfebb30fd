// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/delimited_fields.h"

namespace kelvora::cli {

// Reads standard input (or a file) a line at a time for kelvora-cli's streams, in bounded
// memory whatever the input. Before any read that may wait for more input, the answers
// written so far are flushed, so that a slow producer sees each one at once.
class LineReader {
public:
    static constexpr std::size_t kLongestLine = std::size_t(1) << 20;  // 1 MiB, without its end

    // Answers go to `answers`, flushed before each read that may block.
    LineReader(std::istream& in, std::ostream& answers);

    // With a delimiter, line breaks inside a quoted field (RFC 4180) belong to the line: a
    // line is then a CSV record. Until one is known, comma, tab and semicolon all delimit.
    void quoteFields(char delimiter) { m_quoting = true, m_delimiter = delimiter; }
    static constexpr char kAnyDelimiter = '\0';

    enum class Result {
        Line,        // `line` holds it until the next call, without its '\n' (a CR stays)
        TooLong,     // it was longer than kLongestLine: its bytes went to `spill`, none kept
        End,         // no more input
        ReadError,   // reading failed: error() says why
        OutputError  // the answers could not be flushed
    };
    // A line longer than kLongestLine is handed to `spill` as it arrives, a piece at a time, '\n'
    // excepted; without one its bytes are dropped.
    using Spill = std::function<void(std::string_view)>;
    Result next(std::string_view& line, const Spill& spill = {});

    std::size_t lineNumber() const { return m_firstLine; }  // where the last line read starts
    bool lineBroken() const { return m_broken; }  // whether a '\n' ended it, not the input
    // Whether the input began with a UTF-8 byte-order mark (Excel's "CSV UTF-8"), which is no
    // part of the first line.
    bool hadByteOrderMark() const { return m_byteOrderMark; }
    const std::string& error() const { return m_error; }
    int errorNumber() const { return m_errorNumber; }  // errno behind error(); 0 when none

private:
    bool delimits(char c) const;
    FieldState nextState(FieldState state, char c) const;
    // Reads what is there into m_pending, or waits for one character; false at the end.
    bool fill();
    void skipByteOrderMark();
    struct OutputFailed {};

    static constexpr std::streamsize kChunk = 1 << 16;

    std::istream& m_in;
    std::ostream& m_answers;
    std::string m_pending;  // read from the stream, not yet taken into a line
    std::string m_line;     // a line gathered from more than one read
    std::size_t m_at = 0;
    bool m_quoting = false;
    char m_delimiter = kAnyDelimiter;
    std::size_t m_lines = 0;  // line breaks read
    std::size_t m_firstLine = 0;
    bool m_broken = false;
    bool m_started = false;
    bool m_byteOrderMark = false;
    std::string m_error;
    int m_errorNumber = 0;
};

}  // namespace kelvora::cli
