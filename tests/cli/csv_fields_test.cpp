// SPDX-License-Identifier: MIT
#include "app/cli/csv_fields.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/line_reader.h"
#include "common/delimited_fields.h"

namespace kelvora::cli {
namespace {

using Fields = std::vector<std::string>;

// The column command looks a field up by its number, without unquoting the others.
TEST(CsvFields, a_field_looked_up_by_number_is_the_one_the_record_splits_into) {
    struct Case {
        const char* record;
        char delimiter;
    };
    // The cases cover an empty record, an empty field in the middle and one at the end, a
    // delimiter within quotes, doubled quotes, a quote inside a bare field, text after a closing
    // quote, a quote that is never closed, and tabs instead of commas.
    const Case cases[] = {
        {"", ','},
        {"a,b,,c", ','},
        {"a,", ','},
        {"\"a,b\",c", ','},
        {"\"say \"\"hi\"\"\",x", ','},
        {"12\"3,4", ','},
        {"\"a\"b,c", ','},
        {"\"open,end", ','},
        {"1\t\"2\t3\"\t4", '\t'},
    };
    for (const Case& c : cases) {
        // No expected fields are written out: the full split is the reference, so the two
        // functions must agree even on malformed quoting.
        const Fields fields = delimitedFields(c.record, c.delimiter);
        // One buffer serves every lookup of a record, so a result must not depend on what an
        // earlier lookup left in it.
        std::string unquoted;
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(csvField(c.record, c.delimiter, i, unquoted), fields[i]) << c.record;
        // The number just past the last field has to give no field at all, which is different from
        // an empty field such as the third of a,b,,c.
        EXPECT_FALSE(csvField(c.record, c.delimiter, fields.size(), unquoted)) << c.record;
    }
}

TEST(CsvFields, the_likely_delimiter_is_the_most_frequent_outside_quotes) {
    struct Case {
        const char* line;
        char delimiter;
    };
    // Ties and lines without a delimiter are settled here too: 12.5 gives the comma, one comma
    // against one tab gives the comma, and one tab against one semicolon gives the tab. In
    // "a;b;c",d the two quoted semicolons do not count, so the single comma wins.
    const Case cases[] = {
        {"time,mV,cj", ','}, {"time\tmV\tcj", '\t'}, {"time;mV;cj", ';'}, {"12.5", ','},
        {"a;b,c;d", ';'},    {"\"a;b;c\",d", ','},   {"a,b\tc", ','},     {"a\tb;c", '\t'},
    };
    for (const Case& c : cases) EXPECT_EQ(likelyDelimiter(c.line), c.delimiter) << c.line;
}

TEST(LineReader, a_quoted_line_break_belongs_to_the_record_and_lines_are_counted) {
    std::istringstream in("a,\"b\nc\",d\r\n\"x\"\"\ny\"\nlast");
    std::ostringstream out;
    LineReader reader(in, out);
    // This must come before the first read, since it is what lets a quoted line break stay inside
    // a record.
    reader.quoteFields(',');
    std::string_view line;
    ASSERT_EQ(reader.next(line), LineReader::Result::Line);
    // Only the line feed is taken off; the carriage return before it stays in the record.
    EXPECT_EQ(line, "a,\"b\nc\",d\r");
    EXPECT_EQ(reader.lineNumber(), 1u);
    EXPECT_TRUE(reader.lineBroken());
    ASSERT_EQ(reader.next(line), LineReader::Result::Line);
    // The doubled quote does not close the field, so the break right after it still belongs to the
    // record.
    EXPECT_EQ(line, "\"x\"\"\ny\"");
    EXPECT_EQ(reader.lineNumber(), 3u);
    ASSERT_EQ(reader.next(line), LineReader::Result::Line);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(reader.lineNumber(), 5u);
    EXPECT_FALSE(reader.lineBroken());
    EXPECT_EQ(reader.next(line), LineReader::Result::End);
}

TEST(LineReader, a_long_line_goes_to_the_spill_in_pieces_and_memory_stays_bounded) {
    // Three full pieces and a rest of 5 characters make the 4 pieces expected below.
    const std::string longLine(3 * LineReader::kLongestLine + 5, 'x');
    std::istringstream in(longLine + "\nnext\n");
    std::ostringstream out;
    LineReader reader(in, out);
    std::size_t spilled = 0, pieces = 0;
    std::string_view line;
    const auto spill = [&](std::string_view piece) {
        EXPECT_LE(piece.size(), LineReader::kLongestLine);
        spilled += piece.size();
        ++pieces;
    };
    EXPECT_EQ(reader.next(line, spill), LineReader::Result::TooLong);
    // The sum equals the line without its line feed, so no character is lost, repeated or added
    // between pieces.
    EXPECT_EQ(spilled, longLine.size());
    EXPECT_EQ(pieces, 4u);
    // After a line that is too long the reader stands at the start of the next one, and the long
    // line has counted as one line however many pieces it took.
    ASSERT_EQ(reader.next(line, spill), LineReader::Result::Line);
    EXPECT_EQ(line, "next");
    EXPECT_EQ(reader.lineNumber(), 2u);
}

}  // namespace
}  // namespace kelvora::cli
