// SPDX-License-Identifier: MIT
#include "app/cli/line_reader.h"

#include <algorithm>
#include <ios>
#include <istream>
#include <ostream>
#include <utility>

namespace kelvora::cli {

LineReader::LineReader(std::istream& in, std::ostream& answers) : m_in(in), m_answers(answers) {}

bool LineReader::delimits(char c) const {
    return m_delimiter == kAnyDelimiter ? c == ',' || c == '\t' || c == ';' : c == m_delimiter;
}

FieldState LineReader::nextState(FieldState state, char c) const {
    return nextFieldStep(state, c, delimits(c)).state;
}

bool LineReader::fill() {
    std::streambuf& input = *m_in.rdbuf();
    m_pending.clear();
    m_at = 0;
    // in_avail() is what can be read without waiting: what the stream holds, or what the
    // system says is there. Nothing: the answers so far go out before the read that may wait.
    const std::streamsize ready = input.in_avail();
    if (ready > 0) {
        m_pending.resize(std::size_t(std::min<std::streamsize>(ready, kChunk)));
        m_pending.resize(
            std::size_t(input.sgetn(m_pending.data(), std::streamsize(m_pending.size()))));
        return !m_pending.empty();
    }
    if (!m_answers.flush()) throw OutputFailed{};
    const int next = input.sbumpc();
    if (next == std::char_traits<char>::eof()) return false;
    m_pending.push_back(static_cast<char>(next));
    return true;
}

// Looked for before the first line, a byte at a time: a slow producer may send it in pieces.
// What begins like one and is not stays the line's.
void LineReader::skipByteOrderMark() {
    std::streambuf& input = *m_in.rdbuf();
    std::string seen;
    while (seen.size() < kByteOrderMark.size()) {
        const int next = input.sgetc();
        if (next == std::char_traits<char>::eof() || char(next) != kByteOrderMark[seen.size()])
            break;
        seen.push_back(char(input.sbumpc()));
    }
    m_byteOrderMark = seen == kByteOrderMark;
    if (!m_byteOrderMark) m_pending = seen;
}

LineReader::Result LineReader::next(std::string_view& taken, const Spill& spill) {
    std::string& line = m_line;
    line.clear();
    taken = {};
    m_firstLine = m_lines + 1;
    m_broken = false;
    bool consumed = false, tooLong = false;
    FieldState field = FieldState::Start;
    // Keeps `text`, a part of the line, handing what goes beyond the limit to `spill`.
    const auto keep = [&](std::string_view text) {
        while (line.size() + text.size() > kLongestLine) {
            const std::size_t room = kLongestLine - line.size();
            line.append(text.substr(0, room));
            text.remove_prefix(room);
            tooLong = true;
            if (spill) spill(line);
            line.clear();
        }
        line.append(text);
    };
    try {
        if (!std::exchange(m_started, true)) skipByteOrderMark();
        for (;;) {
            if (m_at == m_pending.size() && !fill()) {
                if (!consumed) return Result::End;
                break;  // a last line without its '\n'
            }
            consumed = true;
            const std::string_view pending = std::string_view(m_pending).substr(m_at);
            std::size_t end;
            if (!m_quoting) {
                end = pending.find('\n');
            } else if (end = pending.find('\n');
                       (field == FieldState::Start || field == FieldState::Plain) &&
                       pending.substr(0, end).find('"') == std::string_view::npos) {
                // No quote before the line break: no field is quoted, and the break ends the
                // line. Outside quotes, only the last character decides where it leaves.
                const std::string_view segment = pending.substr(0, end);
                if (!segment.empty()) field = nextState(field, segment.back());
            } else {
                // A line break inside a quoted field belongs to the line.
                for (end = 0; end < pending.size(); ++end) {
                    if (pending[end] == '\n') {
                        if (field != FieldState::Quoted) break;
                        ++m_lines;
                    }
                    field = nextState(field, pending[end]);
                }
                if (end == pending.size()) end = std::string_view::npos;
            }
            if (end == std::string_view::npos) {
                keep(pending);
                m_at = m_pending.size();
                continue;
            }
            m_at += end + 1;
            ++m_lines;
            m_broken = true;
            if (line.empty() && !tooLong) {  // all of it read at once: no copy
                taken = pending.substr(0, end);
                return Result::Line;
            }
            keep(pending.substr(0, end));
            break;
        }
    } catch (const OutputFailed&) {
        return Result::OutputError;
    } catch (const std::ios_base::failure& e) {
        m_error = e.code() ? e.code().message() : std::string(e.what());
        if (e.code().category() == std::generic_category() ||
            e.code().category() == std::system_category())
            m_errorNumber = e.code().value();
        return Result::ReadError;
    }
    if (!tooLong) {
        taken = line;
        return Result::Line;
    }
    if (spill && !line.empty()) spill(line);
    line.clear();
    return Result::TooLong;
}

}  // namespace kelvora::cli
