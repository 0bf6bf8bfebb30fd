// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// kelvora-cli's operands and options, command by command: what each command's --help lists and
// the man page's OPTIONS section shows, in the project's words, in English and in Chinese. The
// parser takes each option's value name and description from here, and refuses an option without a
// row.
namespace kelvora::cli {

// Holds the command line's vocabulary as constant data and looks names up in it. A row pairs a
// list of commands with a list of names, both packed into plain strings, and the lookups split
// those strings on the fly instead of building an index. findOption walks the rows in order, lets
// takes drop those of other commands, and compares the names of the rest. The same name may have
// several rows as long as their commands differ: --emf is a flag for convert but takes a value for
// column and diagnose. The views point at string literals, so rows and lookup results stay valid
// for the whole run.
struct OptionRow {
    // Exactly one blank goes between two commands, since takes cuts at each blank and a doubled
    // one would yield an empty word. A command missing from this list does not have the option at
    // all: --lang lists only kelvora-cli, so unknownOption reports it when it comes after convert.
    std::string_view commands;     // the commands that take it, blank-separated; kelvora-cli: none
    // Aliases are split at the comma alone, so a blank after it would become part of the next name
    // and that alias would no longer be found. No command has two rows that share a name, which
    // keeps the result of a lookup independent of the order of the rows.
    std::string_view names;        // "--junction,--cj"; an operand's name in capitals
    // Whether this is empty decides more than the help text: unknownOption steps over the argument
    // after an option whose value is named here. With "C|F|K" for --unit the next argument is
    // taken as its value; with "" for --exact the next argument is examined in its own right.
    std::string_view value;        // the value's name, "" for a flag or an operand
    // Plays no part in the lookups, so rewording it cannot change which options are found.
    // Defaults and limits stated here have to be kept in step with the Chinese text beside it.
    std::string_view description;  // in English
    std::string_view descriptionZh;  // in Chinese
};

// clang-format off
inline constexpr auto kOptions = std::to_array<OptionRow>({
    {"kelvora-cli convert table column loop diagnose tolerance types verify", "--help,-h", "", "prints the help; after a command, the command's", "输出帮助；在命令之后，输出该命令的帮助"},
    {"kelvora-cli", "--version", "", "prints the version", "输出版本"},
    {"kelvora-cli", "--lang", "zh|en", "the language of the messages, before the command: zh (Chinese) or en (English); by default the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), Chinese for any other than English", "消息的语言，写在命令之前：zh（中文）或 en（英文）；默认取区域设置（LANGUAGE、LC_ALL、LC_MESSAGES、LANG），英文以外一律为中文"},
    {"convert table column loop diagnose tolerance", "TYPE", "", "a thermocouple letter (S R B K N E J T) or a resistance thermometer (Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 BA2 G53)", "热电偶分度号（S R B K N E J T）或热电阻分度号（Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 Cu50 Cu100 BA1 BA2 G53）"},
    {"convert", "VALUE", "", "a value as the field takes it; - reads values from standard input, a line each", "与输入框读取方式相同的值；- 表示从标准输入逐行读取"},
    {"convert", "--temp", "", "each VALUE is a temperature; one of --temp, --emf, --res and --signal is given", "每个 VALUE 都是温度；--temp、--emf、--res 与 --signal 四者给出其一"},
    {"convert", "--emf", "", "each VALUE is an EMF in mV (thermocouples)", "每个 VALUE 都是以 mV 为单位的热电势（热电偶）"},
    {"convert", "--res", "", "each VALUE is a resistance in Ω (resistance thermometers)", "每个 VALUE 都是以 Ω 为单位的电阻（热电阻）"},
    {"convert", "--signal", "", "each VALUE is the sensor's signal, whichever it is", "每个 VALUE 都是传感器的信号，无论是哪一种"},
    {"convert", "--as-window", "", "a value the window does not convert prints what its field shows (a range end, 0.000 under a message box) in place of an empty line, and its messages as the window words them", "窗口不换算的值，输出其输入框显示的内容（范围端值、提示框下的 0.000），而不是空行，并按窗口的措辞输出其消息"},
    {"table", "KIND", "", "R(t) or t(R) for resistance thermometers, E(t) or t(E) for thermocouples", "热电阻为 R(t) 或 t(R)，热电偶为 E(t) 或 t(E)"},
    {"table", "START", "", "the first row's value", "第一行的值"},
    {"table", "END", "", "the last row's value at most", "最后一行的值至多为此"},
    {"table", "STEP", "", "from one row to the next", "相邻两行之差"},
    {"table", "--dir", "DIR", "the directory the table goes to under its own name (default: the current one); not with --out", "分度表以其自身名称写入的目录（默认：当前目录）；不与 --out 同用"},
    {"table", "--out", "FILE", "the file to write; - is standard output. A file takes the table only once it is complete, and is never a symbolic link or a special file (the folders on the way are yours to choose)", "要写入的文件；- 表示标准输出。文件只在分度表完整时才写入，且决不是符号链接或特殊文件（途经的目录由您选择）"},
    {"table", "--format", "gbk|csv", "gbk (the default): the export window's file; csv: UTF-8, comma-separated, a header naming each column with its unit, LF line ends", "gbk（默认）：导出窗口的文件；csv：UTF-8、逗号分隔、表头注明各列及其单位、LF 换行"},
    {"column", "FILE", "", "the logger's file; - or none: standard input", "记录仪的文件；- 或不给：标准输入"},
    {"column", "--temp", "N", "column N holds temperatures; one of --temp, --emf, --res and --signal is given", "第 N 列是温度；--temp、--emf、--res 与 --signal 四者给出其一"},
    {"column", "--emf", "N", "column N holds EMF in mV (thermocouples)", "第 N 列是以 mV 为单位的热电势（热电偶）"},
    {"column", "--res", "N", "column N holds resistances in Ω (resistance thermometers)", "第 N 列是以 Ω 为单位的电阻（热电阻）"},
    {"column", "--signal", "N", "column N holds the sensor's signal, whichever it is", "第 N 列是传感器的信号，无论是哪一种"},
    {"column", "--cj-column", "M", "column M holds each row's reference junction (in --unit); not with --junction", "第 M 列是每行的参考端温度（以 --unit 为单位）；不与 --junction 同用"},
    {"column", "--delimiter", "D", "the delimiter; by default whichever of comma, tab and semicolon the first line holds most", "分隔符；默认取第一行中逗号、制表符和分号里最多的一种"},
    {"loop", "LOW", "", "the transmitter's range from this temperature (in --unit)", "变送器量程的起点温度（以 --unit 为单位）"},
    {"loop", "HIGH", "", "to this one", "量程的终点温度"},
    {"loop", "--points", "P,...", "the check points in % of the range (default 0,25,50,75,100)", "校验点，以量程的 % 表示（默认 0,25,50,75,100）"},
    {"loop", "--output", "LOW,HIGH", "the output at 0 % and at 100 %, in mA, or in V with a V after it, 1,5V (default 4,20)", "0 % 和 100 % 时的输出，以 mA 为单位；后面加 V 时以 V 为单位，如 1,5V（默认 4,20）"},
    {"loop", "--format", "csv|tsv", "comma- (the default) or tab-separated: UTF-8, a header naming each column with its unit, LF line ends", "逗号分隔（默认）或制表符分隔：UTF-8、表头注明各列及其单位、LF 换行"},
    {"loop", "--out", "FILE", "the file to write; - or none: standard output", "要写入的文件；- 或不给：标准输出"},
    {"convert table column loop", "--junction,--cj", "T", "thermocouples: the reference junction at T (in --unit) instead of 0 °C", "热电偶：参考端温度为 T（以 --unit 为单位），而不是 0 ℃"},
    {"convert table column loop tolerance", "--unit", "C|F|K", "the unit of every temperature read and written, T of --junction among them; the limits are checked in °C", "读写的所有温度的单位，--junction 的 T 也在内；范围按 ℃ 检查"},
    {"convert table column loop", "--cvd", "R0,A,B,C", "platinum types: a calibrated sensor's Callendar–Van Dusen coefficients from its certificate, in place of the type's; its range stays", "铂热电阻：用检定证书上的卡伦德－范杜森系数代替分度号的系数；范围不变"},
    {"convert table column loop", "--coef", "V,...", "a sensor's own coefficients, in the order kelvora-cli types names them in its last column (NTC: A,B,C,tmin,tmax; NTC-beta: R0,β,t0,tmin,tmax; Ni1000-6180: R0,A,B,D,F); those left off keep the type's", "传感器自己的系数，按 kelvora-cli types 最后一列所列的顺序（NTC：A,B,C,tmin,tmax；NTC-beta：R0,β,t0,tmin,tmax；Ni1000-6180：R0,A,B,D,F）；未给出的保留分度号的系数"},
    {"convert table column loop", "--exact", "", "EMF or resistance to temperature solves the forward function itself, to 1e-9 mV or Ω, instead of the standard's inverse", "由热电势或电阻求温度时直接求解参考函数，精确到 1e-9 mV 或 Ω，而不用标准的反函数"},
    {"diagnose", "--emf", "VALUE", "the EMF in mV at the instrument's terminals (thermocouples); one of --emf, --res and --signal is given", "仪表端子上以 mV 为单位的热电势（热电偶）；--emf、--res 与 --signal 三者给出其一"},
    {"diagnose", "--res", "VALUE", "the resistance in Ω as the instrument measures it (resistance thermometers)", "仪表测得的以 Ω 为单位的电阻（热电阻）"},
    {"diagnose", "--signal", "VALUE", "the sensor's signal, whichever it is", "传感器的信号，无论是哪一种"},
    {"diagnose", "--junction,--cj", "T", "thermocouples: the instrument's terminals, which it compensates, at T (in --unit) instead of 0 °C; adds the rows of a junction taken as 0 °C or compensated twice", "热电偶：仪表所补偿的端子温度为 T（以 --unit 为单位），而不是 0 ℃；加上冷端按 0 ℃ 计和重复补偿的两行"},
    {"diagnose", "--cable", "T", "thermocouples: the sensor's head, where the extension wire begins, at T (in --unit); adds the rows of a wrong wire", "热电偶：补偿导线起始处（传感器接线盒）的温度为 T（以 --unit 为单位）；加上补偿导线用错的各行"},
    {"diagnose", "--leads", "Ω", "resistance thermometers: each lead's resistance; adds the row of two wires whose leads are not taken off", "热电阻：每根导线的电阻；加上两线制导线电阻未扣除的一行"},
    {"diagnose", "--expect", "LOW,HIGH", "the process is known to lie from LOW to HIGH (in --unit): the rows within are marked plausible", "已知工艺温度在 LOW 至 HIGH 之间（以 --unit 为单位）：其中的各行标为可能"},
    {"diagnose", "--unit", "C|F|K", "the unit of every temperature read and written", "读写的所有温度的单位"},
    {"convert column loop", "--wires", "2|3|4", "resistance thermometers: the reading comes through 2, 3 or 4 wires, and what the leads add is taken off it (2: both leads, 3: --mismatch, 4: nothing); beside each conversion comes the error the leads would cause uncorrected, in degrees of --unit (convert: after a tab)", "热电阻：读数经 2、3 或 4 根导线测得，扣除导线所加的电阻（2：两根导线，3：--mismatch，4：不扣）；每个换算结果旁给出导线未修正时造成的误差，以 --unit 的度数表示（convert：在制表符之后）"},
    {"convert column loop", "--leads", "OHMS", "with --wires: each lead's resistance in Ω (default 0)", "与 --wires 同用：每根导线的电阻，以 Ω 为单位（默认 0）"},
    {"convert column loop", "--lead-length", "METRES", "with --wires, in place of --leads: each lead's length of cable in m, with --lead-ohm-per-m", "与 --wires 同用，代替 --leads：每根导线的电缆长度，以 m 为单位，与 --lead-ohm-per-m 同用"},
    {"convert column loop", "--lead-ohm-per-m", "OHMS", "the cable's resistance per metre of one conductor, in Ω/m", "电缆一根芯线每米的电阻，以 Ω/m 为单位"},
    {"convert column loop", "--mismatch", "OHMS", "with --wires 3: how much higher the measuring side's lead is than the compensating one, in Ω (default 0; below 0 when lower)", "与 --wires 3 同用：测量侧导线比补偿侧导线高出的电阻，以 Ω 为单位（默认 0；较低时为负）"},
    {"tolerance", "CLASS", "", "the tolerance class: 1, 2 or 3 of IEC 60584-1 for a thermocouple, AA, A, B or C of IEC 60751 for a platinum resistance thermometer", "允差等级：热电偶为 IEC 60584-1 的 1、2 或 3 级，铂热电阻为 IEC 60751 的 AA、A、B 或 C 级"},
    {"tolerance", "T", "", "a temperature (in --unit) to give the class's tolerance at", "求该等级允差的温度（以 --unit 为单位）"},
    {"tolerance", "--element", "wire-wound|film", "how a platinum element is made: wire-wound (the default) or film, whose classes IEC 60751 holds over narrower ranges; the header names it", "铂电阻元件的结构：线绕（默认）或薄膜，IEC 60751 对薄膜元件各等级规定的范围较窄；表头注明结构"},
    {"verify", "--format", "text|csv", "text (the default), or csv: one line a figure, for a lab's records", "text（默认），或 csv：每项结果一行，供实验室记录"},
});
// clang-format on

// Whether `row` belongs to `command` ("kelvora-cli" for the program itself).
constexpr bool takes(const OptionRow& row, std::string_view command) {
    // Takes one word off the front on each turn and compares it whole, so "col" does not match
    // "column". For "table" in "convert table column loop", the first blank is at 7 and "convert"
    // fails; dropping 7 + 1 characters leaves "table column loop", whose first word matches.
    for (std::string_view rest = row.commands; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        // On the last word blank is npos, and substr then yields all that is left, so that word
        // needs no case of its own.
        if (rest.substr(0, blank) == command) return true;
        // npos must be tested before adding 1: npos + 1 wraps to 0, nothing would be removed and
        // the loop would never end. Removing the whole rest empties it and stops the loop after
        // the last word.
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    return false;
}

// The row of `command` whose names are `names` ("--junction,--cj") or include one name
// ("--cj"); nothing when it has none.
constexpr const OptionRow* findOption(std::string_view command, std::string_view name) {
    // Bound by reference because the address of the row is returned; a copy made for the loop
    // would be gone by then. The caller gets a pointer into kOptions itself, which it neither owns
    // nor frees.
    for (const OptionRow& row : kOptions) {
        // The command is tested before the name because names repeat between commands: without
        // this, "--format" for verify would return the row of table, which comes first and names
        // other values.
        if (!takes(row, command)) continue;
        // Needed for a caller that passes the full list of names, as the loop below only ever
        // compares single names and would not match "--junction,--cj".
        if (row.names == name) return &row;
        for (std::string_view rest = row.names; !rest.empty();) {
            // For "--cj" in "--junction,--cj" the comma is at 10, so "--junction" is compared
            // first; dropping 11 characters leaves "--cj", which has no comma and is compared
            // whole. Matching is exact: an abbreviation such as "--junc" finds nothing, and
            // neither does a name with "=value" still attached, which is why unknownOption cuts it
            // off beforehand.
            const std::size_t comma = rest.find(',');
            if (rest.substr(0, comma) == name) return &row;
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
    }
    // Reached for a name the command does not take as well as for a command no row lists. Callers
    // have to test for null before reading the row, as unknownOption does.
    return nullptr;
}

// An operand's row names it in capitals; an option's begins with a dash.
constexpr bool isOperand(const OptionRow& row) { return !row.names.starts_with("-"); }

}  // namespace kelvora::cli
