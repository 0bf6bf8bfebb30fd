// SPDX-License-Identifier: MIT
// The README's and the user manual's kelvora-cli examples and exit statuses are the table's
// (app/cli/examples.h), laid out as each document shows them. A failure prints the block the
// document should hold. The man page shows the table of options too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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

// Each example as a terminal shows it, under what it does.
std::string manualBlock() {
    std::string block = "\n<dl>\n";
    for (const Example& e : kExamples)
        block += "<dt>" + html(e.summaryZh) + "</dt>\n<dd><pre>$ " + html(e.command) + "\n" +
                 html(e.output) + "</pre></dd>\n";
    block += "</dl>\n<p>退出码：</p>\n<table>\n";
    for (const ExitStatus& s : kExitStatuses)
        block +=
            "<tr><td>" + std::to_string(s.code) + "</td><td>" + html(s.meaningZh) + "</td></tr>\n";
    return block + "</table>\n";
}

TEST(Documents, the_readme_shows_every_example_and_exit_status_of_the_table) {
    const std::string readme = contents(KELVORA_SOURCE_DIR "/README.md");
    EXPECT_EQ(between(readme, "<!-- kelvora-cli examples: begin -->",
                      "<!-- kelvora-cli examples: end -->"),
              readmeBlock());
}

TEST(Documents, the_manual_shows_every_example_and_exit_status_of_the_table) {
    const std::string manual = contents(KELVORA_SOURCE_DIR "/resources/manual/kelvora-manual.html");
    EXPECT_EQ(between(manual, "<!-- kelvora-cli examples: begin -->",
                      "<!-- kelvora-cli examples: end -->"),
              manualBlock());
    for (const Command& c : kCommands)
        EXPECT_NE(manual.find("<code>kelvora-cli " + std::string(c.name)), std::string::npos)
            << c.name;
}

// kelvora-cli(1) had no OPTIONS: it has every section a user looks for, and every option of
// every command under its command, as the generator writes it.
TEST(Documents, the_man_page_holds_every_option_of_the_table_under_its_command) {
    std::string page;
    FILE* generated = popen(KELVORA_MANUAL_PAGE, "r");
    ASSERT_NE(generated, nullptr);
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, generated)) > 0;)
        page.append(chunk, n);
    ASSERT_EQ(pclose(generated), 0);
    std::size_t at = 0;
    for (const char* section : {".SH SYNOPSIS", ".SH COMMANDS", ".SH OPTIONS", ".SH EXAMPLES",
                                ".SH EXIT STATUS", ".SH FILES"}) {
        at = page.find(section, at);
        ASSERT_NE(at, std::string::npos) << section << " in its place";
    }
    const auto roff = [](std::string text) {
        for (std::size_t dash = text.find('-'); dash != std::string::npos;
             dash = text.find('-', dash + 2))
            text.replace(dash, 1, "\\-");
        return text;
    };
    for (const Command& c : kCommands) {
        const std::size_t heading = page.find(".SS \"kelvora\\-cli " + std::string(c.name) + "\"");
        ASSERT_NE(heading, std::string::npos) << c.name;
        const std::size_t next = page.find(".S", heading + 4);
        const std::string section = page.substr(heading, next - heading);
        for (const OptionRow& row : kOptions) {
            if (!takes(row, c.name)) continue;
            EXPECT_NE(section.find(roff(optionNames(row))), std::string::npos)
                << c.name << " " << row.names;
        }
    }
}

}  // namespace
}  // namespace kelvora::cli
