// SPDX-License-Identifier: MIT
#include "common/delimited_fields.h"

#include <gtest/gtest.h>

#include "common/quoted_field.h"

namespace kelvora {
namespace {

using Fields = std::vector<std::string>;

// A quote opens a quoted field only as the field's first character. Delimiters outside quotes
// separate fields, so one delimiter makes two fields even when nothing follows it, and an empty
// record is one empty field.
TEST(DelimitedFields, unquotes_fields_as_rfc_4180_quotes_them) {
    struct Case {
        const char* record;
        char delimiter;
        Fields fields;
    };
    const Case cases[] = {
        {"", ',', {""}},
        {"a,b,,c", ',', {"a", "b", "", "c"}},
        {"a,", ',', {"a", ""}},
        {",", ',', {"", ""}},
        {"\"\",x", ',', {"", "x"}},
        {"\"a,b\",c", ',', {"a,b", "c"}},
        {"\"say \"\"hi\"\"\",x", ',', {"say \"hi\"", "x"}},
        {"\"\"\"\"", ',', {"\""}},
        {"\"line\nbreak\"", ',', {"line\nbreak"}},
        {"12\"3,4", ',', {"12\"3", "4"}},    // a quote inside a plain field is a quote
        {" \"a,b\"", ',', {" \"a", "b\""}},  // so is one after a blank
        {"\"a\"b,c", ',', {"ab", "c"}},      // text after a closing quote stays
        {"\"open,end", ',', {"open,end"}},   // an unterminated quote runs to the end
        {"\"open\"\"", ',', {"open\""}},
        {"1\t\"2\t3\"\t4", '\t', {"1", "2\t3", "4"}},
        {"1;2,5;3", ';', {"1", "2,5", "3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(delimitedFields(c.record, c.delimiter), c.fields) << c.record;
}

TEST(DelimitedFields, reads_back_what_quoted_field_writes) {
    // "a,b" holds the delimiter only in the comma pass and "tab\there" only in the tab pass, so
    // each pass has a field that would split if it were left unquoted.
    const Fields fields{"plain", "a,b", "say \"hi\"", "two\nlines", "", "\"", "tab\there"};
    for (char delimiter : {',', '\t'}) {
        // The first field goes in before the loop so that delimiters stand only between fields;
        // one after the last would read back as an extra empty field.
        std::string record = quotedField(fields.front(), delimiter);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            record.push_back(delimiter);
            record.append(quotedField(fields[i], delimiter));
        }
        EXPECT_EQ(delimitedFields(record, delimiter), fields) << record;
    }
}

TEST(DelimitedFields, raw_fields_keep_their_quotes_and_the_walk_stops_when_asked) {
    // A delimiter of more than one byte: the comma a Chinese input method types, too.
    const auto commaAt = [](std::string_view rest) -> std::size_t {
        // The result is the delimiter's length in bytes, or 0 where none starts here. front()
        // needs at least one character left in rest.
        if (rest.front() == ',') return 1;
        return rest.starts_with("，") ? std::string_view("，").size() : 0;
    };
    Fields raw;
    // The callback's result says whether to go on: the third field brings the size to 3, so it
    // returns false and "5" is never delivered.
    forEachRawField("1，\"2，3\",4,5", commaAt, [&raw](std::string_view field) {
        raw.emplace_back(field);
        return raw.size() < 3;
    });
    EXPECT_EQ(raw, (Fields{"1", "\"2，3\"", "4"}));
    EXPECT_EQ(unquotedField(raw[1]), "2，3");
}

TEST(DelimitedFields, a_record_read_a_character_at_a_time_follows_the_same_steps) {
    // Where a line break ends the record: outside a quoted field only.
    struct Case {
        const char* text;
        std::size_t recordEnd;
    };
    const Case cases[] = {
        {"a,b\nc", 3}, {"\"a\nb\"\nc", 5}, {"\"a\"\"\nb\"\nc", 7}, {"\"a\"\nb", 3}, {"a\"\nb", 2},
    };
    for (const Case& c : cases) {
        const std::string_view text = c.text;
        FieldState state = FieldState::Start;
        std::size_t end = 0;
        for (; end < text.size(); ++end) {
            // The test comes before the step, so end stays at the line break's own index. In the
            // third case the doubled quote at 2 and 3 leaves the field quoted, the break at 4 is
            // passed over, and the one at 7 ends the record.
            if (text[end] == '\n' && state != FieldState::Quoted) break;
            state = nextFieldStep(state, text[end], text[end] == ',').state;
        }
        EXPECT_EQ(end, c.recordEnd) << c.text;
    }
}

TEST(DelimitedFields, a_leading_byte_order_mark_is_no_part_of_the_text) {
    // The quote must become the first character once the mark is gone, or the field would be read
    // as plain and its comma would split it.
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBF\"4.096\",25"), "\"4.096\",25");
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBF"), "");
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB") << "a mark begun is no mark";
    EXPECT_EQ(withoutByteOrderMark("a\xEF\xBB\xBF"), "a\xEF\xBB\xBF") << "only at the start";
}

}  // namespace
}  // namespace kelvora
