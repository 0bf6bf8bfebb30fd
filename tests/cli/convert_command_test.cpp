// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/line_reader.h"
#include "tests/cli/run_cli.h"

namespace kelvora::cli {
namespace {

// One run takes four values and prints four lines in the order given, so a script can pair the nth
// line with the nth value. The second 100 would break that pairing if equal values were merged or
// skipped.
TEST(ConvertCommand, converts_each_value_into_one_line) {
    const Result r = runCli({"convert", "K", "--temp", "100", "0", "100", "1372"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "4.096\n0.000\n4.096\n54.886\n") << "a repeated value converts again";
    EXPECT_EQ(r.err, "");
}

// Three outcomes in one run: 0.1 raises a message, 0.29 converts, and 0 shows nothing. Each still
// takes one line of output, so 249.52 stays on the second line, where its value was.
TEST(ConvertCommand, a_message_goes_to_standard_error_and_leaves_an_empty_line) {
    const Result r = runCli({"convert", "B", "--emf", "0.1", "0.29", "0"});
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "\n249.52\n\n") << "type B's silent stop prints an empty line too";
    EXPECT_EQ(r.err,
              "kelvora-cli: B型逆向最低-250℃): 超出规定使用范围！\n"
              "kelvora-cli: 窗口对 0 什么也不显示\n");
}

// 54.886 is the rounded emf printed for 1372 °C, the top of type K's range. Converted back it
// gives 1372.04, a little past the limit, and this must come out as a temperature and not be
// refused.
TEST(ConvertCommand, the_emf_of_the_upper_limit_gives_the_temperature_the_panel_shows) {
    EXPECT_EQ(runCli({"convert", "K", "--emf", "54.886"}).out, "1372.04\n");
}

TEST(ConvertCommand, resistance_thermometers_convert_both_ways) {
    EXPECT_EQ(runCli({"convert", "Pt100", "--temp", "-200"}).out, "18.520\n");
    EXPECT_EQ(runCli({"convert", "Pt100", "--res", "18.52", "--exact"}).out, "-200.00\n")
        << "the table's value at −200 °C, 0.017 mK beyond the range";
    // 164 is close to the end of Cu100's range and still converts; 164.3 is already refused in the
    // table of refused values below.
    EXPECT_EQ(runCli({"convert", "Cu100", "--res", "78.5", "164"}).out, "-49.96\n149.37\n");
    // 800 brings up a message instead of a number: standard output keeps its empty line, the text
    // goes to standard error, and the exit status is kExitMessage.
    const Result failed = runCli({"convert", "Pt100", "--res", "800"});
    EXPECT_EQ(failed.code, kExitMessage);
    EXPECT_EQ(failed.out, "\n");
    EXPECT_EQ(failed.err, "kelvora-cli: 温馨提示: 请检查您是否输入了不切实际的阻值!\n");
}

TEST(ConvertCommand, a_dash_reads_a_pasted_column_from_standard_input) {
    // The argument 100 is converted first, then the lines read where the dash stands. The \r of
    // the first line must not become part of its value, or 138.5055 would not be a whole number.
    const Result r = runCli({"convert", "Pt100", "--res", "100", "-"}, "138.5055\r\n0\n18\n");
    EXPECT_EQ(r.out, "0.00\n100.00\n\n\n");
    EXPECT_EQ(r.err,
              "kelvora-cli: 第 2 行：超出范围: 阻值不可能为0或负值！\n"
              "kelvora-cli: 第 3 行：窗口对 18 显示 -200，不是换算结果\n");
    EXPECT_EQ(r.code, kExitMessage);
}

// A refused value printed a number a script takes for a reading: 0.000 under the panel's
// message box, a range end or 超限 shown for a resistance beyond the range without a word. Its
// line stays empty and standard error says why; --as-window prints what the field shows, and
// the messages as the window words them. Either way the exit status is 1.
TEST(ConvertCommand, a_refused_value_leaves_its_line_empty_unless_asked_what_the_window_shows) {
    // out and err are expected from the plain run, windowOut and windowErr from the same arguments
    // with --as-window. The exit status has no field because it is kExitMessage in both runs.
    struct Case {
        std::vector<std::string> args;
        std::string input, out, err;
        std::string windowOut, windowErr;  // with --as-window
    };
    // What the flag changes depends on the case. For Pt100 at 900 the message stays the same and
    // only the output turns from empty to 0.000. For a range end such as 850, the message also
    // gains the warning prefix. The thermocouple cases are alike in both modes: their line stays
    // empty even with the flag.
    const Case cases[] = {
        {{"Pt100", "--temp", "900"},
         "",
         "\n",
         "kelvora-cli: 超出范围: 超出Pt100　-200℃～850℃　的范围！\n",
         "0.000\n",
         "kelvora-cli: 超出范围: 超出Pt100　-200℃～850℃　的范围！\n"},
        {{"Pt100", "--res", "391"},
         "",
         "\n",
         "kelvora-cli: 窗口对 391 显示 850，不是换算结果\n",
         "850\n",
         "kelvora-cli: 警告：窗口对 391 显示 850，不是换算结果\n"},
        {{"Cu100", "--res", "164.3"},
         "",
         "\n",
         "kelvora-cli: 窗口对 164.3 显示 超限，不是换算结果\n",
         "超限\n",
         "kelvora-cli: 警告：窗口对 164.3 显示 超限，不是换算结果\n"},
        {{"Pt100", "--res", "-"},
         "100\n10\n",
         "0.00\n\n",
         "kelvora-cli: 第 2 行：窗口对 10 显示 -200，不是换算结果\n",
         "0.00\n-200\n",
         "kelvora-cli: 警告：第 2 行：窗口对 10 显示 -200，不是换算结果\n"},
        {{"K", "--temp", "2000", "100"},
         "",
         "\n4.096\n",
         "kelvora-cli: 你够狠：): 超出规定使用范围！\n",
         "\n4.096\n",
         "kelvora-cli: 你够狠：): 超出规定使用范围！\n"},
        {{"K", "--temp", "100", "2000", "--junction", "25"},
         "",
         "3.096\n\n",
         "kelvora-cli: 温度 2000 °C 超出 K 的范围 −270…1372 °C\n",
         "3.096\n\n",
         "kelvora-cli: 温度 2000 °C 超出 K 的范围 −270…1372 °C\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = runCli(args, c.input);
        // args[2] is the first value, after the type and the quantity option, and it labels a
        // failure. A new case therefore needs at least three arguments.
        EXPECT_EQ(r.out, c.out) << c.args[2];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.code, kExitMessage);
        // The flag is appended after the values, so this also relies on options being accepted at
        // the end of the line.
        args.push_back("--as-window");
        const Result window = runCli(args, c.input);
        EXPECT_EQ(window.out, c.windowOut) << c.args[2];
        EXPECT_EQ(window.err, c.windowErr);
        EXPECT_EQ(window.code, kExitMessage);
    }
    // The counterpart to 391: 390.4 is still within the range, so it must end with 0. Without it,
    // a tool that refused every high resistance would pass the cases above.
    EXPECT_EQ(runCli({"convert", "Pt100", "--res", "390.4"}).code, 0) << "a conversion";
}

// A value the field would read only in part is no number to a script: its line stays empty.
// With --as-window it shows what the window's field would, with a warning.
TEST(ConvertCommand, a_value_read_in_part_leaves_its_line_empty_and_exits_1) {
    // Of the five values only " 100 " is a number as a whole, as the spaces around it do not
    // count. The others have a tail that cannot be read, or no readable start at all.
    const std::vector<std::string> args{"convert", "K",      "--temp", "1,5",
                                        "abc",     "１００", " 100 ",  "1e2x"};
    const Result r = runCliInEnglish(args);
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "\n\n\n4.096\n\n");
    EXPECT_EQ(r.err,
              "kelvora-cli: the value '1,5' is read as 1 by the window: not a number, not "
              "converted\n"
              "kelvora-cli: the value 'abc' is read as 0 by the window: not a number, not "
              "converted\n"
              "kelvora-cli: the value '１００' is read as 0 by the window: not a number, not "
              "converted\n"
              "kelvora-cli: the value '1e2x' is read as 1e2 by the window: not a number, not "
              "converted\n");
    // With the flag the part that was read is converted: 1 gives 0.039, 0 gives 0.000 and 1e2
    // gives 4.096. Five values bring only four warnings, since " 100 " was read completely, yet
    // the exit status remains kExitMessage.
    std::vector<std::string> window = args;
    window.push_back("--as-window");
    const Result shown = runCliInEnglish(window);
    EXPECT_EQ(shown.code, kExitMessage);
    EXPECT_EQ(shown.out, "0.039\n0.000\n0.000\n4.096\n4.096\n");
    EXPECT_EQ(shown.err,
              "kelvora-cli: warning: the value '1,5' is read as 1\n"
              "kelvora-cli: warning: the value 'abc' is read as 0\n"
              "kelvora-cli: warning: the value '１００' is read as 0\n"
              "kelvora-cli: warning: the value '1e2x' is read as 1e2\n");
    const Result stream = runCliInEnglish({"convert", "K", "--temp", "-"}, "100\nabc\n");
    EXPECT_EQ(stream.out, "4.096\n\n");
    EXPECT_EQ(stream.err,
              "kelvora-cli: line 2: the value 'abc' is read as 0 by the window: not a number, not "
              "converted\n");
}

TEST(ConvertCommand, names_and_values_in_messages_reach_the_terminal_escaped) {
    const Result type = runCliInEnglish({"convert", "\x1b[2J", "--temp", "1"});
    EXPECT_EQ(type.code, kExitUsage);
    EXPECT_NE(type.err.find("unknown type '\\x1B[2J'"), std::string::npos) << type.err;
    // A control character, a byte that is never valid in UTF-8, and the two-byte form of a control
    // character above 0x7F. Each byte is written out as its own \x escape.
    const Result value = runCliInEnglish({"convert", "K", "--temp", "1\x07\xff\xc2\x9b"});
    EXPECT_EQ(value.err,
              "kelvora-cli: the value '1\\x07\\xFF\\xC2\\x9B' is read as 1 by the window: not a "
              "number, not converted\n");
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20, so c >=
    // 0 keeps them out of the test. The line break is allowed because it ends the message.
    for (const Result& r : {type, value})
        for (char c : r.err) EXPECT_FALSE((c >= 0 && c < 0x20 && c != '\n') || c == 0x7f) << int(c);
}

// What an empty value means depends on the type: for Pt100 with --temp it counts as 0 °C and gives
// 100.000, for K it leaves an empty line. Giving it twice shows that the second is not dropped.
TEST(ConvertCommand, an_empty_value_converts_each_time_it_is_given) {
    EXPECT_EQ(runCli({"convert", "Pt100", "--temp", "", ""}).out, "100.000\n100.000\n");
    EXPECT_EQ(runCli({"convert", "K", "--temp", "", ""}).out, "\n\n")
        << "an empty Text3 converts nothing";
}

TEST(ConvertCommand, the_answers_so_far_go_out_before_the_next_line_is_awaited) {
    // A stream that holds one line at a time, as a slow producer's pipe does, and records how
    // much output had been flushed when each line was asked for.
    struct OneLineAtATime : std::stringbuf {
        explicit OneLineAtATime(std::ostringstream& out) : out(out) {}
        std::ostringstream& out;
        std::vector<std::string> seenBefore;
        std::vector<std::string> lines{"100\n", "0\n"};
        // Zero means that nothing is known to be ready, so a reader that asks before reading must
        // expect the next read to wait.
        std::streamsize showmanyc() override { return 0; }
        int_type underflow() override {
            if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
            // The snapshot is taken before the line is handed over, and also when the end is asked
            // for, so two lines leave three snapshots.
            seenBefore.push_back(out.str());
            if (lines.empty()) return traits_type::eof();
            // The get area set below points into this string, so it has to be a member that lives
            // until the next refill.
            current = lines.front();
            lines.erase(lines.begin());
            setg(current.data(), current.data(), current.data() + current.size());
            return traits_type::to_int_type(*gptr());
        }
        std::string current;
    };
    std::ostringstream out, err;
    OneLineAtATime source(out);
    std::istream in(&source);
    const std::vector<std::string> args{"convert", "K", "--temp", "-"};
    EXPECT_EQ(run(args, in, out, err), 0);
    EXPECT_EQ(source.seenBefore, (std::vector<std::string>{"", "4.096\n", "4.096\n0.000\n"}));
}

TEST(ConvertCommand, bad_usage_exits_with_2) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"convert"},
        {"convert", "K", "--temp"},
        {"convert", "X", "--temp", "1"},
        {"convert", "K", "--res", "1"},
        {"convert", "Pt100", "--emf", "1"},
        {"convert", "K", "--temp", "1", "--emf", "2"},
        {"convert", "Pt100", "--res", "--res"},
        {"table"}};
    for (const auto& args : bad) {
        const Result r = runCli(args);
        // back() on an empty vector is undefined, and the first case has no arguments.
        EXPECT_EQ(r.code, kExitUsage) << (args.empty() ? "" : args.back());
        EXPECT_NE(r.err.find("usage: kelvora-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // Help that was asked for goes to standard output with exit status 0; the usage text after a
    // mistake goes to standard error.
    const Result help = runCli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--res"), std::string::npos);
}

}  // namespace
}  // namespace kelvora::cli

namespace kelvora::cli {
namespace {

// Excel's "CSV UTF-8" and Notepad's UTF-8 begin with a byte-order mark, once read as part of
// the first value. It may come in pieces from a slow producer; what only begins like one stays.
TEST(StandardInput, a_byte_order_mark_at_the_start_is_skipped_even_in_pieces) {
    struct Pieces : std::stringbuf {
        explicit Pieces(std::vector<std::string> pieces) : pieces(std::move(pieces)) {}
        std::vector<std::string> pieces;
        std::string current;
        std::streamsize showmanyc() override { return egptr() - gptr(); }
        // Each refill hands over exactly one piece, so a mark split into three pieces reaches the
        // reader over three reads.
        int_type underflow() override {
            if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
            if (pieces.empty()) return traits_type::eof();
            current = pieces.front();
            pieces.erase(pieces.begin());
            setg(current.data(), current.data(), current.data() + current.size());
            return traits_type::to_int_type(*gptr());
        }
    };
    struct Case {
        std::vector<std::string> pieces;
        const char* out;
    };
    // A mark with nothing after it is an empty input and prints no line at all. The literals are
    // split after \xBF because a hex escape takes in every hex digit that follows, the 1 of 100
    // included.
    const Case cases[] = {
        {{"\xEF\xBB\xBF"
          "100\n200\n"},
         "4.096\n8.138\n"},
        {{"\xEF", "\xBB", "\xBF", "100\n"}, "4.096\n"},
        {{"\xEF\xBB\xBF"}, ""},
        {{"100\n\xEF\xBB\xBF"
          "200\n"},
         "4.096\n\n"},  // only at the very start: later it is no number
    };
    for (const Case& c : cases) {
        Pieces source(c.pieces);
        std::istream in(&source);
        std::ostringstream out, err;
        const std::vector<std::string> args{"convert", "K", "--temp", "-"};
        run(args, in, out, err);
        EXPECT_EQ(out.str(), c.out) << c.pieces.size() << " pieces: " << err.str();
    }
}

// Blank lines on standard input gave a spurious "阻值不可能为0或负值！" and exit 1: each is an
// empty field, which converts nothing.
TEST(StandardInput, blank_lines_convert_nothing_and_leave_empty_lines) {
    // Four lines in, four lines out, and the exit status stays 0: unlike a refused value, an empty
    // one brings no message here.
    const Result r = runCli({"convert", "Pt100", "--res", "-"}, "100\n\n\n138.5\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "0.00\n\n\n99.99\n");
    EXPECT_EQ(r.err, "");
    const Result arguments = runCli({"convert", "Pt100", "--res", "100", "", "", "138.5"});
    EXPECT_EQ(arguments.out, r.out) << "the same through the fields";
    EXPECT_EQ(arguments.code, 0) << arguments.err;
}

TEST(StandardInput, a_line_over_1_mib_is_refused_naming_it_and_the_lines_after_it_convert) {
    // One character over the limit, the shortest line that must be refused.
    const std::string longLine(LineReader::kLongestLine + 1, '1');
    // With "0." in front and "1" behind, this line has kLongestLine − 3 characters, or
    // kLongestLine − 1 with its \r\n. Its value is so small that it prints 0.000.
    const std::string longest(LineReader::kLongestLine - 6, '0');
    const Result r = runCliInEnglish({"convert", "K", "--temp", "-"},
                                     "100\n" + longLine + "\n200\n0." + longest + "1\r\n");
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "4.096\n\n8.138\n0.000\n") << "a line of 1 MiB still converts";
    EXPECT_EQ(r.err,
              "kelvora-cli: warning: line 2 of standard input is longer than 1 MiB: not "
              "converted\n");
    const Result last = runCliInEnglish({"convert", "K", "--temp", "-"}, "100\n" + longLine);
    EXPECT_EQ(last.out, "4.096\n\n") << "one without its line break too";
}

// A stream whose reading fails after its first line, as a disk or a descriptor does.
struct FailingInput : std::stringbuf {
    FailingInput() : std::stringbuf("100\n") {}
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        // An ordinary end would return eof() here. The exception carries io_error, whose text
        // closes the message expected below.
        throw std::ios_base::failure("read", std::make_error_code(std::errc::io_error));
    }
};

TEST(StandardInput, a_read_error_is_reported_with_exit_1_not_taken_for_the_end) {
    FailingInput source;
    std::istream in(&source);
    std::ostringstream out, err;
    // The 200 after the dash shows that a failed read ends only the dash's input: the values after
    // it are still converted, and the failure adds no empty line.
    const std::vector<std::string> args{"--lang", "en", "convert", "K", "--temp", "-", "200"};
    EXPECT_EQ(run(args, in, out, err), kExitMessage);
    EXPECT_EQ(out.str(), "4.096\n8.138\n") << "what was read converts, and the values after it";
    EXPECT_EQ(err.str(), "kelvora-cli: cannot read standard input: Input/output error\n");
}

// "100\n" answered, then "200\n30": 200's answer must not wait for the line after it.
TEST(StandardInput, an_answer_goes_out_before_a_read_that_waits_for_the_rest_of_a_line) {
    struct Pieces : std::stringbuf {
        explicit Pieces(std::ostringstream& out) : out(out) {}
        std::ostringstream& out;
        // The second piece ends in the middle of a line: 30 has to wait for the 0 of the third,
        // and together they are 300, which gives 12.209.
        std::vector<std::string> pieces{"100\n", "200\n30", "0\n"};
        std::vector<std::string> seenBefore;
        std::string current;
        std::streamsize showmanyc() override { return 0; }
        int_type underflow() override {
            if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
            seenBefore.push_back(out.str());
            if (pieces.empty()) return traits_type::eof();
            current = pieces.front();
            pieces.erase(pieces.begin());
            setg(current.data(), current.data(), current.data() + current.size());
            return traits_type::to_int_type(*gptr());
        }
    };
    std::ostringstream out, err;
    Pieces source(out);
    std::istream in(&source);
    const std::vector<std::string> args{"convert", "K", "--temp", "-"};
    EXPECT_EQ(run(args, in, out, err), 0);
    // The third snapshot is the one that matters: 8.138 is already out while 30 is still
    // incomplete. Output sent only once the buffered input was used up to a line's end would be
    // missing it there.
    EXPECT_EQ(source.seenBefore, (std::vector<std::string>{"", "4.096\n", "4.096\n8.138\n",
                                                           "4.096\n8.138\n12.209\n"}));
}

}  // namespace
}  // namespace kelvora::cli
