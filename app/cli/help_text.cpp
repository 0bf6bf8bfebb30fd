// SPDX-License-Identifier: MIT
#include "app/cli/help_text.h"

#include <algorithm>
#include <vector>

#include "app/cli/examples.h"
#include "app/cli/option_table.h"
#include "common/utf8.h"

namespace kelvora::cli {
namespace {

// Entries start at column 2 and their text at column 6, which leaves room for an exit status's
// code on the same line as its meaning.
constexpr std::size_t kTextIndent = 6;
constexpr std::size_t kOutputIndent = 8;
// Where descriptions of options begin. Names that end at column 23 still leave one blank before
// the description; from 24 on it moves to the line below.
constexpr std::size_t kNameColumn = 24;

// The help's own words in each language; the rest comes from the tables.
struct HelpWords {
    std::string_view introduction;
    std::string_view commands;
    std::string_view examples;
    std::string_view exitStatuses;
    // The English word carries its own blank, because "kelvora-cli " follows directly; the
    // full-width Chinese colon needs none.
    std::string_view usage;
    // Operands and options have no colon of their own, unlike the headings above: optionList adds
    // it.
    std::string_view operands;
    std::string_view options;
    std::string_view closing;
    std::string_view colon;  // after a heading or an example's summary
};

// Filled by position, and each field is a string_view, so two texts in the wrong order still
// compile and show only in the printed help. Both languages must follow the order of the struct.
constexpr HelpWords kEnglish{
    "kelvora-cli: Kelvora's converter from the command line. TYPE is a thermocouple letter (S R B "
    "K N E J T) or a resistance thermometer (Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 "
    "BA2 G53); without options everything converts as in the window, and --junction (--cj), "
    "--unit, --cvd and --exact go beyond it; --signal takes any type's signal.",
    "Commands:",
    "Examples:",
    "Exit statuses:",
    "Usage: ",
    "Operands",
    "Options",
    "Each command's --help describes its options, as in kelvora-cli convert --help.",
    ":",
};

constexpr HelpWords kChinese{
    "kelvora-cli：Kelvora 的命令行换算工具。TYPE 为热电偶分度号（S R B K N E J T）或热电阻分度号"
    "（Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 BA2 G53）；不加选项时一切换算与主窗口相"
    "同，--junction（--cj）、--unit、--cvd 和 --exact 则超出主窗口；--signal "
    "接受任一分度号的信号。",
    "命令：",
    "示例：",
    "退出码：",
    "用法：",
    "操作数",
    "选项",
    "每个命令的 --help 说明其选项，例如 kelvora-cli convert --help。",
    "：",
};

const HelpWords& wordsOf(Language language) {
    return language == Language::English ? kEnglish : kChinese;
}

std::string_view inLanguage(std::string_view english, std::string_view chinese, Language language) {
    return language == Language::English ? english : chinese;
}

// A Chinese character or full-width sign, two columns wide.
bool isWide(char32_t c) {
    // Whatever lies outside these ranges counts its UTF-8 bytes in piecesOf: 型 is 2 wide, but ℃
    // (U+2103) counts 3 and ° counts 2.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

// Closing marks stay with what they follow, opening ones with what they precede.
bool closes(char32_t c) {
    return std::u32string_view(U"，。、；：）”！？》").find(c) != std::u32string_view::npos;
}
bool opens(char32_t c) {
    return std::u32string_view(U"（“《").find(c) != std::u32string_view::npos;
}

// A part of a blank-free word that a line may end after: a line breaks between two characters
// when one of them is Chinese.
struct Piece {
    // Points into the text being wrapped, so a piece must not outlive it.
    std::string_view text;
    std::size_t width;
};

// Goes through the word character by character and either opens a piece or lengthens the last one.
// "K型。" gives "K" of width 1, then "型" as a new piece, which "。" joins because it is a closing
// mark: "型。" of width 4. An English word stays one piece, and an empty word has none.
std::vector<Piece> piecesOf(std::string_view word) {
    std::vector<Piece> pieces;
    char32_t before = 0;
    for (std::size_t at = 0; at < word.size();) {
        char32_t c = 0;
        // At least one byte, since a length of 0 would leave `at` where it is and the loop would
        // never end.
        const std::size_t length = std::max<std::size_t>(utf8SequenceAt(word.substr(at), c), 1);
        const std::size_t width = isWide(c) ? 2 : length;
        const bool breaks = at > 0 && breaksBetween(before, c);
        // The first character must open a piece, as there is no last one to lengthen yet.
        if (at == 0 || breaks)
            pieces.push_back({word.substr(at, length), width});
        else
            pieces.back() = {word.substr(pieces.back().text.data() - word.data(),
                                         pieces.back().text.size() + length),
                             pieces.back().width + width};
        before = c;
        at += length;
    }
    return pieces;
}

bool belongsTo(const Example& example, std::string_view command) {
    // The blank after the name keeps it from matching a longer command that begins the same way;
    // it also means that a shell line ending in the bare name is not found.
    const std::string call = "kelvora-cli " + std::string(command) + " ";
    return example.command.find(call) != std::string_view::npos;
}

// Under "Examples:", those of `command` (all for none) with their output, and a blank line;
// nothing for a command without examples.
std::string examples(std::string_view command, Language language) {
    std::string text;
    for (const Example& e : kExamples) {
        if (!command.empty() && !belongsTo(e, command)) continue;
        text += "  " + std::string(e.command) + "\n";
        // The colon is added before wrapping, so it counts towards the width and stays on the line
        // of the word it follows.
        text += wrapped(std::string(inLanguage(e.summary, e.summaryZh, language)) +
                            std::string(wordsOf(language).colon),
                        kTextIndent);
        // Output is indented but not wrapped, so that its lines appear just as the program prints
        // them.
        for (std::string_view output = e.output; !output.empty();) {
            const std::size_t end = output.find('\n');
            text += std::string(kOutputIndent, ' ') + std::string(output.substr(0, end)) + "\n";
            output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
        }
    }
    return text.empty() ? text : std::string(wordsOf(language).examples) + "\n" + text + "\n";
}

// "  --junction, --cj T    thermocouples: …", the description beside the names where they
// leave room for it, else under them.
std::string optionLines(const OptionRow& row, Language language) {
    std::string names(2, ' ');
    names += optionNames(row);
    if (!row.value.empty()) names.append(" ").append(row.value);
    // The description is wrapped as if alone, each line indented by 24, and the names then replace
    // the first blanks. "  --junction, --cj T" is 20 long, so 4 blanks remain. This needs a
    // description that is not empty, or substr would throw.
    std::string lines =
        wrapped(inLanguage(row.description, row.descriptionZh, language), kNameColumn);
    if (names.size() < kNameColumn) return names + lines.substr(names.size());
    return names + "\n" + lines;
}

// Under `heading`, the command's operands or its options.
std::string optionList(std::string_view heading, std::string_view command, bool operands,
                       Language language) {
    std::string text;
    for (const OptionRow& row : kOptions)
        if (takes(row, command) && isOperand(row) == operands) text += optionLines(row, language);
    return text.empty() ? text
                        : std::string(heading) + std::string(wordsOf(language).colon) + "\n" + text;
}

std::string exitStatuses(Language language) {
    std::string text = std::string(wordsOf(language).exitStatuses) + "\n";
    for (const ExitStatus& s : kExitStatuses) {
        const std::string lines =
            wrapped(inLanguage(s.meaning, s.meaningZh, language), kTextIndent);
        // The first 3 of the 6 blanks give way to two blanks and the code, so "  0" is followed by
        // 3 blanks and the meaning.
        text += "  " + std::to_string(s.code) + lines.substr(3);
    }
    return text;
}

}  // namespace

// One wide character on either side is enough: a line may break between K and 型, but not between m
// and V, nor between （ and K.
bool breaksBetween(char32_t before, char32_t after) {
    return (isWide(before) || isWide(after)) && !closes(after) && !opens(before);
}

// Stricter than wrapped: the character before must be the wide one, so "K型热" becomes "K型\:热", with
// no point after the K.
std::string withBreakPoints(std::string_view roffText) {
    std::string out;
    char32_t before = 0;
    for (std::size_t at = 0; at < roffText.size();) {
        char32_t c = 0;
        const std::size_t length = std::max<std::size_t>(utf8SequenceAt(roffText.substr(at), c), 1);
        // After a Chinese character only, so that no escape (\-, \(*W) is cut.
        if (isWide(before) && c != '\\' && breaksBetween(before, c)) out += "\\:";
        out.append(roffText.substr(at, length));
        before = c;
        at += length;
    }
    return out;
}

std::string wrapped(std::string_view text, std::size_t indent, std::size_t width,
                    std::size_t hanging) {
    if (hanging == std::string::npos) hanging = indent;
    std::string out;
    std::string line(indent, ' ');
    std::size_t lineWidth = indent;
    bool lineEmpty = true;
    while (!text.empty()) {
        // Two blanks in a row give an empty word, which has no pieces, so runs of blanks shrink to
        // one.
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        bool wordStart = true;
        for (const Piece& piece : piecesOf(word)) {
            // The blank before a word counts when testing the fit, but is written only if the word
            // stays on the line. With width 5 and no indent, "aa bbb" needs 2 + 1 + 3 = 6 columns
            // and breaks, and "bbb" starts its line without a blank. A piece wider than the whole
            // line is not cut; it goes on a line of its own and sticks out.
            const std::size_t gap = !lineEmpty && wordStart ? 1 : 0;
            if (!lineEmpty && lineWidth + gap + piece.width > width) {
                out += line + "\n";
                line.assign(hanging, ' ');
                lineWidth = hanging;
                lineEmpty = true;
            }
            if (!lineEmpty && wordStart) line += ' ', ++lineWidth;
            line += piece.text;
            lineWidth += piece.width;
            lineEmpty = false;
            wordStart = false;
        }
    }
    // Text without words returns "", not a line of blanks.
    if (!lineEmpty) out += line + "\n";
    return out;
}

std::string overallHelp(Language language) {
    const HelpWords& words = wordsOf(language);
    std::string text = wrapped(words.introduction, 0) + "\n" + std::string(words.commands) + "\n";
    for (const Command& c : kCommands) {
        text += wrapped("kelvora-cli " + std::string(c.synopsis), 2, 79, 4);
        text += wrapped(inLanguage(c.summary, c.summaryZh, language), kTextIndent);
    }
    text += "  kelvora-cli --version\n";
    // --version and --lang are no rows of kCommands, so they are added by hand. The pointer is
    // used unchecked: the table of options must keep a --lang row for "kelvora-cli".
    const OptionRow& lang = *findOption("kelvora-cli", "--lang");
    text += "  kelvora-cli --lang " + std::string(lang.value) + " ...\n";
    text += wrapped(inLanguage(lang.description, lang.descriptionZh, language), kTextIndent);
    text.append("\n").append(examples({}, language)).append(exitStatuses(language));
    return text + "\n" + std::string(words.closing) + "\n";
}

std::string optionNames(const OptionRow& row) {
    std::string names;
    // "--junction,--cj" in the table becomes "--junction, --cj".
    for (std::string_view rest = row.names; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        if (!names.empty()) names += ", ";
        names += rest.substr(0, comma);
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return names;
}

std::string commandHelp(std::string_view command, Language language) {
    const HelpWords& words = wordsOf(language);
    for (const Command& c : kCommands) {
        if (c.name != command) continue;
        std::string text = wrapped(inLanguage(c.summary, c.summaryZh, language), 0) + "\n";
        text +=
            wrapped(std::string(words.usage) + "kelvora-cli " + std::string(c.synopsis), 0, 79, 4) +
            "\n";
        // Operands come before options; an empty list is skipped together with its blank line.
        for (const std::string& list : {optionList(words.operands, command, true, language),
                                        optionList(words.options, command, false, language)})
            if (!list.empty()) text += list + "\n";
        return text + examples(command, language) + exitStatuses(language);
    }
    return {};
}

}  // namespace kelvora::cli
