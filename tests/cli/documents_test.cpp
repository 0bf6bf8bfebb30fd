// SPDX-License-Identifier: MIT
// The README's and the user manual's kelvora-cli examples and exit statuses are the table's
// (app/cli/examples.h), laid out as each document shows them. A failure prints the block the
// document should hold. The man page shows the table of options too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/option_table.h"

namespace kelvora::cli {
namespace {

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a document holds between its two markers, without them.
std::string between(const std::string& text, const std::string& begin, const std::string& end) {
    const std::size_t from = text.find(begin);
    const std::size_t to = text.find(end);
    if (from == std::string::npos || to == std::string::npos || to < from) return "(no markers)";
    return text.substr(from + begin.size(), to - from - begin.size());
}

std::string html(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string readmeBlock() {
    std::string block = "\n```\n";
    for (const Example& e : kExamples)
        block += "# " + std::string(e.summary) + "\n$ " + std::string(e.command) + "\n" +
                 std::string(e.output);
    block += "```\n\nExit statuses:\n\n";
    for (const ExitStatus& s : kExitStatuses)
        block += "- " + std::to_string(s.code) + ": " + std::string(s.meaning) + ".\n";
    return block;
}

// A manual in one language: its file and the words of that language in the tables.
struct Manual {
    std::string path;
    std::string_view Example::*summary;
    std::string_view ExitStatus::*meaning;
    std::string exitStatuses;
};

const Manual kManuals[] = {
    {KELVORA_SOURCE_DIR "/resources/manual/kelvora-manual.html", &Example::summaryZh,
     &ExitStatus::meaningZh, "退出码："},
    {KELVORA_SOURCE_DIR "/resources/manual/kelvora-manual-en.html", &Example::summary,
     &ExitStatus::meaning, "Exit statuses:"},
};

// Each example as a terminal shows it, under what it does.
std::string manualBlock(const Manual& m) {
    std::string block = "\n<dl>\n";
    for (const Example& e : kExamples)
        block += "<dt>" + html(e.*m.summary) + "</dt>\n<dd><pre>$ " + html(e.command) + "\n" +
                 html(e.output) + "</pre></dd>\n";
    block += "</dl>\n<p>" + m.exitStatuses + "</p>\n<table>\n";
    for (const ExitStatus& s : kExitStatuses)
        block +=
            "<tr><td>" + std::to_string(s.code) + "</td><td>" + html(s.*m.meaning) + "</td></tr>\n";
    return block + "</table>\n";
}

TEST(Documents, the_readme_shows_every_example_and_exit_status_of_the_table) {
    const std::string readme = contents(KELVORA_SOURCE_DIR "/README.md");
    EXPECT_EQ(between(readme, "<!-- kelvora-cli examples: begin -->",
                      "<!-- kelvora-cli examples: end -->"),
              readmeBlock());
}

// In Chinese and in English.
TEST(Documents, the_manual_shows_every_example_and_exit_status_of_the_table) {
    for (const Manual& m : kManuals) {
        const std::string manual = contents(m.path);
        EXPECT_EQ(between(manual, "<!-- kelvora-cli examples: begin -->",
                          "<!-- kelvora-cli examples: end -->"),
                  manualBlock(m))
            << m.path;
        for (const Command& c : kCommands)
            EXPECT_NE(manual.find("<code>kelvora-cli " + std::string(c.name)), std::string::npos)
                << m.path << " " << c.name;
    }
}

// kelvora-cli(1) as the generator writes it, in English or, given "zh", in Chinese.
std::string manualPage(const std::string& language) {
    std::string page;
    FILE* generated = popen((KELVORA_MANUAL_PAGE " " + language).c_str(), "r");
    if (generated == nullptr) return page;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, generated)) > 0;)
        page.append(chunk, n);
    return pclose(generated) == 0 ? page : "(the generator failed)";
}

// Text as the man page writes it: a backslash as \e, a dash as \-.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\\' ? "\\e" : c == '-' ? "\\-" : std::string(1, c);
    return out;
}

// kelvora-cli(1) had no OPTIONS: it has every section a user looks for, and every option of
// every command under its command in the page's language, as the generator writes it.
TEST(Documents, the_man_page_holds_every_option_of_the_table_under_its_command) {
    struct Page {
        std::string language;
        std::vector<std::string> sections;
        std::string_view OptionRow::*description;
    };
    const Page pages[] = {
        {"en",
         {".SH SYNOPSIS", ".SH COMMANDS", ".SH OPTIONS", ".SH EXAMPLES", ".SH EXIT STATUS",
          ".SH FILES"},
         &OptionRow::description},
        {"zh",
         {".SH 概述", ".SH 命令", ".SH 选项", ".SH 示例", ".SH 退出状态", ".SH 文件"},
         &OptionRow::descriptionZh},
    };
    for (const Page& p : pages) {
        const std::string page = manualPage(p.language);
        std::size_t at = 0;
        for (const std::string& section : p.sections) {
            at = page.find(section, at);
            ASSERT_NE(at, std::string::npos) << section << " in its place";
        }
        for (const Command& c : kCommands) {
            const std::size_t heading =
                page.find(".SS \"kelvora\\-cli " + std::string(c.name) + "\"");
            ASSERT_NE(heading, std::string::npos) << c.name;
            const std::size_t next = page.find(".S", heading + 4);
            const std::string section = page.substr(heading, next - heading);
            for (const OptionRow& row : kOptions) {
                if (!takes(row, c.name)) continue;
                EXPECT_NE(section.find(roff(optionNames(row))), std::string::npos)
                    << c.name << " " << row.names;
                EXPECT_NE(section.find(withBreakPoints(roff(row.*p.description))),
                          std::string::npos)
                    << p.language << " " << c.name << " " << row.names;
            }
        }
    }
}

// The English man page and --help show the same table of examples, and so do the Chinese ones:
// each example's summary in the page's language, its command and its output.
TEST(Documents, the_man_page_and_the_help_show_the_same_examples_in_each_language) {
    struct Page {
        std::string language;
        Language helpLanguage;
        std::string_view Example::*summary;
    };
    for (const Page& p : {Page{"en", Language::English, &Example::summary},
                          Page{"zh", Language::Chinese, &Example::summaryZh}}) {
        const std::string page = manualPage(p.language);
        const std::string help = overallHelp(p.helpLanguage);
        for (const Example& e : kExamples) {
            EXPECT_NE(page.find(withBreakPoints(roff(e.*p.summary))), std::string::npos)
                << p.language << ": " << e.command;
            EXPECT_NE(page.find("$ " + roff(std::string(e.command))), std::string::npos)
                << e.command;
            EXPECT_NE(help.find("  " + std::string(e.command) + "\n"), std::string::npos)
                << e.command;
            const std::string firstOutput(e.output.substr(0, e.output.find('\n')));
            EXPECT_NE(help.find("        " + firstOutput + "\n"), std::string::npos) << e.command;
        }
        const std::string firstSummary(kExamples[0].*p.summary);
        EXPECT_NE(help.find(firstSummary), std::string::npos) << p.language;
    }
}

// Chinese lines break between characters, no wider than the English ones; an English line
// breaks only at blanks, as before.
TEST(HelpText, wraps_chinese_between_characters_and_english_at_blanks) {
    struct Case {
        std::string_view text;
        std::size_t indent, width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"one two three", 0, 7, "one two\nthree\n"},
        {"−270…1372 °C", 0, 12, "−270…1372\n°C\n"},  // a narrow sign counts its bytes
        {"分度表的起点高于终点", 2, 12, "  分度表的起\n  点高于终点\n"},
        {"热电偶（S R B）或热电阻", 0, 14, "热电偶（S R\nB）或热电阻\n"},
        {"温度，热电势", 0, 6, "温度，\n热电势\n"},  // no line starts with a closing mark
    };
    for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, c.indent, c.width), c.wrapped) << c.text;
}

}  // namespace
}  // namespace kelvora::cli
