// SPDX-License-Identifier: MIT
// Writes kelvora-cli(1) in roff on standard output, in English or, given zh, in Chinese, from
// the table of commands, examples and exit statuses that --help prints: the build compresses
// both and installs the Chinese one under zh_CN.
#include <iostream>
#include <string>
#include <string_view>

#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/option_table.h"
#include "common/version.h"

namespace {

using kelvora::cli::Language;
using kelvora::cli::withBreakPoints;

// The page's own words in each language; the rest comes from the tables.
struct PageWords {
    std::string_view date;
    std::string_view section;
    std::string_view name;         // NAME's line, in roff
    std::string_view description;  // in roff
    std::string_view nistTables;   // FILES: what verify reads, in roff
    std::string_view tableFiles;   // FILES: what table writes, in roff
    std::string_view seeAlso;      // after kelvora(1), in roff
    std::string_view authors;
    std::string_view headings[10];  // NAME ... AUTHORS
    std::string_view colon;         // after an example's summary
    std::string_view adjustment;    // Chinese lines, with few blanks to stretch, not justified
};

constexpr PageWords kEnglish{
    "December 2026",
    "User Commands",
    "kelvora\\-cli \\- convert between temperature and thermocouple EMF or RTD resistance from a "
    "shell",
    ".B kelvora\\-cli\ndrives the same converter as the desktop program kelvora(1) and writes "
    "the same graduation tables. Thermocouples are the types S, R, B, K, N, E, J and T (ITS\\-90 "
    "reference functions, EMF in mV); resistance thermometers are Pt10, Pt100, Pt1000, Pt500, "
    "Pt800, Cu10, Cu50, Cu100, BA1, BA2 and G53 (resistance in \\(*W). Without options it "
    "converts exactly as the window does. Its messages are in Chinese or in English, as "
    "\\-\\-lang or the locale says; standard output is the same in both.\n",
    "NIST's printed ITS\\-90 tables (Standard Reference Database 60), which\n.B verify\nconverts: "
    "first from share/kelvora/nist\\-srd60 beside the directory of the program (as installed "
    "under any prefix and as in a build tree), else from the installed prefix.\n",
    ".B table\nwrites the export window's tables "
    "(GBK, CR LF line ends) in the current directory or in \\-\\-dir, named after the type, the "
    "kind and any options; \\-\\-format csv gives them a .csv name.\n",
    "the user manual in\n.IR /usr/share/doc/kelvora/kelvora\\-manual.html .\n",
    "The Kelvora developers. Kelvora is free software under the MIT licence.",
    {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "EXAMPLES", "EXIT STATUS", "FILES",
     "SEE ALSO", "AUTHORS"},
    ":",
    "",
};

constexpr PageWords kChinese{
    "2026年12月",
    "用户命令",
    "kelvora\\-cli \\- 在命令行中换算温度与热电偶热电势、热电阻阻值",
    ".B kelvora\\-cli\n与桌面程序 kelvora(1) 使用同一个换算器，并写出同样的分度表。热电偶为 "
    "S、R、B、"
    "K、N、E、J、T 型（ITS\\-90 参考函数，热电势单位 mV）；热电阻为 Pt10、Pt100、Pt1000、Pt500、"
    "Pt800、Cu10、Cu50、Cu100、BA1、BA2 和 G53（阻值单位 "
    "\\(*W）。不加选项时，换算与主窗口完全相同。"
    "消息为中文或英文，按 \\-\\-lang 或区域设置；两种语言的标准输出相同。\n",
    "NIST 印刷的 ITS\\-90 分度表（Standard Reference Database 60），\n.B verify\n换算其中的"
    "每个点：先从程序所在目录旁的 share/kelvora/nist\\-srd60 读取（安装在任何前缀下或在构建目录中"
    "都是如此），否则从安装前缀读取。\n",
    ".B table\n写出导出窗口的分度表（GBK 编码，CR LF "
    "换行），写在当前目录或 \\-\\-dir 中，以分度号、分度表种类和所用选项命名；\\-\\-format csv "
    "时文件名以 .csv 结尾。\n",
    "用户手册\n.IR /usr/share/doc/kelvora/kelvora\\-manual.html 。\n",
    "Kelvora 开发者。Kelvora 是以 MIT 许可证发布的自由软件。",
    {"名称", "概述", "描述", "命令", "选项", "示例", "退出状态", "文件", "参见", "作者"},
    "：",
    ".ad l\n",
};

enum Heading {
    Name,
    Synopsis,
    Description,
    Commands,
    Options,
    Examples,
    ExitStatuses,
    Files,
    SeeAlso,
    Authors
};

std::string_view inLanguage(std::string_view english, std::string_view chinese, Language language) {
    return language == Language::English ? english : chinese;
}

// Text as roff reads it: backslashes and leading dots or quotes escaped, '-' as a hyphen
// that may not break, so options print as typed.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// A block of lines as they are, one roff line each.
void literal(std::ostream& out, std::string_view text) {
    out << ".nf\n";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << roff(text.substr(0, end)) << "\n";
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    out << ".fi\n";
}

// OPTIONS: kelvora-cli's own, then each command's operands and options, from the table --help
// lists them from.
void optionsOf(std::ostream& out, std::string_view place, std::string_view heading,
               Language language) {
    using namespace kelvora::cli;
    out << ".SS \"" << roff(heading) << "\"\n";
    for (const OptionRow& row : kOptions) {
        if (!takes(row, place)) continue;
        out << ".TP\n" << (isOperand(row) ? ".I " : ".B ") << roff(optionNames(row));
        if (!row.value.empty()) out << " \\fI" << roff(row.value) << "\\fR";
        out << "\n"
            << withBreakPoints(roff(inLanguage(row.description, row.descriptionZh, language)))
            << (language == Language::English ? "." : "。") << "\n";
    }
}

void options(std::ostream& out, const PageWords& words, Language language) {
    out << ".SH " << words.headings[Options] << "\n";
    optionsOf(out, "kelvora-cli", "kelvora-cli", language);
    for (const kelvora::cli::Command& command : kelvora::cli::kCommands)
        optionsOf(out, command.name, "kelvora-cli " + std::string(command.name), language);
}

// FILES: the tables verify reads and where it looks for them, the tables it writes.
// The tables' names are the same in every language, and never broken.
void files(std::ostream& out, const PageWords& words) {
    out << ".SH " << words.headings[Files] << "\n.TP\n.I " << roff(KELVORA_INSTALLED_DATA)
        << "/nist\\-srd60/type_?.tab\n"
        << withBreakPoints(words.nistTables) << ".TP\n.I K型热电偶分度表E(t).txt\\fR, ...\n"
        << withBreakPoints(words.tableFiles);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvora::cli;
    const Language language =
        argc > 1 && std::string_view(argv[1]) == "zh" ? Language::Chinese : Language::English;
    const PageWords& words = language == Language::English ? kEnglish : kChinese;
    const std::string_view end = language == Language::English ? "." : "。";
    std::ostream& out = std::cout;
    out << ".\\\" Generated from the table of commands and examples that --help prints.\n"
        << ".TH KELVORA-CLI 1 \"" << words.date << "\" \"Kelvora " << kelvora::kVersionMajor << "."
        << kelvora::kVersionMinor << "\" \"" << words.section << "\"\n"
        << words.adjustment << ".SH " << words.headings[Name] << "\n"
        << withBreakPoints(words.name) << "\n"
        << ".SH " << words.headings[Synopsis] << "\n";
    for (const Command& command : kCommands)
        out << ".B kelvora\\-cli\n" << roff(command.synopsis) << "\n.br\n";
    out << ".B kelvora\\-cli\n\\-\\-help | \\-\\-version\n"
        << ".SH " << words.headings[Description] << "\n"
        << withBreakPoints(words.description) << ".SH " << words.headings[Commands] << "\n";
    for (const Command& command : kCommands)
        out << ".TP\n.B " << roff(command.synopsis) << "\n"
            << withBreakPoints(roff(inLanguage(command.summary, command.summaryZh, language)))
            << end << "\n";
    options(out, words, language);
    out << ".SH " << words.headings[Examples] << "\n";
    for (const Example& example : kExamples) {
        out << ".PP\n"
            << withBreakPoints(roff(inLanguage(example.summary, example.summaryZh, language)))
            << words.colon << "\n.RS\n";
        literal(out, std::string("$ ") + std::string(example.command) + "\n" +
                         std::string(example.output));
        out << ".RE\n";
    }
    out << ".SH " << words.headings[ExitStatuses] << "\n";
    for (const ExitStatus& status : kExitStatuses)
        out << ".TP\n.B " << status.code << "\n"
            << withBreakPoints(roff(inLanguage(status.meaning, status.meaningZh, language))) << end
            << "\n";
    files(out, words);
    out << ".SH " << words.headings[SeeAlso] << "\n.BR kelvora (1),\n"
        << words.seeAlso << ".SH " << words.headings[Authors] << "\n"
        << words.authors << "\n";
    return out.good() ? 0 : 1;
}
