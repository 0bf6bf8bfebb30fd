// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// kelvora-cli's commands, examples and exit statuses: the one table that --help prints, that
// the manual, the README and the man page show, and whose examples the tests run, checking
// each one's output. Each field stands alone, for any generator to lay out; the descriptions
// come in English (--help, README, man page) and Chinese (the user manual).
namespace kelvora::cli {

// overallHelp prints every row, commandHelp the one whose name equals the word it is given. The
// views point at string literals, which live as long as the program, so nothing is owned and the
// tables can be constexpr. kCommands states its length: a row too many does not compile, but a
// missing one is silently filled with empty views, and an empty name would then answer
// commandHelp("").
struct Command {
    // Besides being matched by commandHelp, the name selects the command's options and its
    // examples; for these it has to stand in the shell line as "kelvora-cli NAME " with a blank
    // after it.
    std::string_view name;
    // Begins with the command's own name, because the help puts only "kelvora-cli " before it.
    // Long ones are broken at blanks and go on at an indent of 4.
    std::string_view synopsis;  // after "kelvora-cli "
    // One run of text without line breaks: wrapped lays it out, at an indent of 6 in the overall
    // help and of 0 in the command's own, and takes only the blank as a separator between words.
    std::string_view summary;
    // Neither language stands in for the other, so a row without this text would print no summary
    // in Chinese. It needs no blanks to be wrapped, as a line may break between Chinese
    // characters.
    std::string_view summaryZh;
};

// clang-format off
inline constexpr std::array<Command, 8> kCommands{{
    {"convert", "convert TYPE --temp|--emf|--res|--signal VALUE... [--junction T] [--unit C|F|K] [--cvd R0,A,B,C | --coef V,...] [--exact] [--as-window] [--wires 2|3|4 [--leads OHMS | --lead-length METRES --lead-ohm-per-m OHMS] [--mismatch OHMS]]",
     "converts each VALUE as the window does and prints what the other field shows, a line each; a value it does not convert, or one that is no whole number, leaves its line empty and standard error says why (--as-window: the line holds what the field shows then too); a VALUE of - reads values from standard input, a line each",
     "像在主窗口中一样换算每个值，每个值输出一行另一个框显示的内容；不能换算的值或不完全是数的值输出空行，原因写到标准错误（使用 --as-window 时仍输出该框显示的内容）；值为 - 时从标准输入逐行读取"},
    {"table", "table TYPE KIND START END STEP [--dir DIR | --out FILE] [--format gbk|csv] [--junction T] [--unit C|F|K] [--cvd R0,A,B,C | --coef V,...] [--exact]",
     "writes the graduation table KIND (R(t), t(R), E(t), t(E)) the export window writes, and prints its path; with options the title, the CSV header and the file name say which",
     "写出与导出窗口相同的分度表（R(t)、t(R)、E(t)、t(E)）并输出文件路径；使用选项时，标题、CSV 表头和文件名注明所用的选项"},
    {"column", "column TYPE --temp|--emf|--res|--signal N [--junction T | --cj-column M] [--delimiter D] [--unit C|F|K] [--cvd R0,A,B,C | --coef V,...] [--exact] [FILE | -] [--wires 2|3|4 [--leads OHMS | --lead-length METRES --lead-ohm-per-m OHMS] [--mismatch OHMS]]",
     "copies a logger's CSV or TSV file, adding to each line the conversion of its column N (digits count from 1, else a header's name)",
     "复制记录仪的 CSV 或 TSV 文件，在每行末尾加上第 N 列的换算结果（N 为数字时从 1 数起，否则为表头中的列名）"},
    {"loop", "loop TYPE LOW HIGH [--points 0,25,50,75,100] [--output 4,20] [--junction T] [--unit C|F|K] [--exact] [--cvd R0,A,B,C | --coef V,...] [--format csv|tsv] [--out FILE|-] [--wires 2|3|4 [--leads OHMS | --lead-length METRES --lead-ohm-per-m OHMS] [--mismatch OHMS]]",
     "prints the loop-check sheet of a transmitter ranged LOW to HIGH, as the engineer's window makes it: at each check point the temperature, the signal at a 0 °C reference, for a thermocouple the EMF to source with the terminals at --junction, and the output to expect",
     "输出量程为 LOW 至 HIGH 的变送器的回路校验单，与工程计算窗口的相同：每个校验点的温度、参考端为 0 ℃ 时的信号、热电偶在端子温度为 --junction 时应输入的电势，以及应有的输出"},
    {"diagnose", "diagnose TYPE --emf|--res|--signal VALUE [--cj T] [--cable T] [--leads Ω] [--expect LOW,HIGH] [--unit C|F|K]",
     "prints what one reading would mean under each common wiring or setup mistake, a CSV row each (UTF-8, LF line ends): the sensor believed, the other types, reversed polarity, the junction taken as 0 °C, a wrong extension wire, another R0, leads left on; each temperature by the exact inverse, empty where the reading is out of range, marked plausible within --expect",
     "输出一个读数在各种常见接线或设置错误下的含义，每种一行 CSV（UTF-8，LF 换行）：所认定的传感器、其他分度号、极性接反、冷端按 0 ℃ 计、补偿导线用错、R0 弄错、导线电阻未扣除；温度均按精确反算，读数超出范围时为空，在 --expect 范围内的标为可能"},
    {"tolerance", "tolerance TYPE CLASS T... [--element wire-wound|film] [--unit C|F|K]",
     "prints the tolerance of class CLASS at each temperature T, in degrees and in the signal's unit, as CSV whose header names the class and, for platinum, the element's construction",
     "以 CSV 输出 CLASS 级允差在每个温度 T 下的值（以温度和信号的单位表示），表头注明等级，铂电阻还注明元件的结构"},
    {"types", "types",
     "lists every type, a tab-separated line each: name, kind, temperature range, signal range, table title, the formula's source, the coefficients --coef takes",
     "列出每个分度号，每行一个，用制表符分隔：名称、种类、温度范围、信号范围、分度表标题、公式来源、--coef 所取的系数"},
    {"verify", "verify [--format text|csv]",
     "converts every point of NIST's printed ITS-90 tables both ways with the window's code and with the library, checks the standard inverse against NIST's inverse coefficients, and compares each figure with its band",
     "用主窗口的换算代码和程序库双向换算 NIST 印刷的 ITS-90 分度表中的每个点，按 NIST 的反函数系数检验标准反算，并把每项结果与其允许范围比较"},
}};

// No field says which command an example belongs to; belongsTo finds out from the shell line. So
// the two lines that begin with printf appear under convert and column, while "kelvora-cli
// --version" belongs to no command and appears in the overall help only.
struct Example {
    // Escapes meant for printf are doubled in the source, '100\\n200\\n', so that the text holds a
    // backslash and an n. A real line break would split the command where the help prints it as
    // one line.
    std::string_view command;  // a shell line, run in an empty directory
    // Ends without punctuation, since the help adds a colon in the form of its language.
    std::string_view summary;
    std::string_view summaryZh;
    // Here the line breaks are real, and one ends the last line too. The help cuts the text at
    // each of them, so "50.000\n60.704\n71.400\n" becomes three indented lines with no blank one
    // after. A table written to a file shows only its path here; with --out - the table itself is
    // the output.
    std::string_view output;  // what it prints on standard output, exactly
};

// The figures can be checked against each other. With the junction at 25 °C type K gives 4.096 −
// 1.000 = 3.096 mV, and the way back gives 100.00. 101 Ω less two leads of 0.5 Ω is 100 Ω, hence
// 0.00 °C. At 25 % the loop sheet has 125 °C, 5.124 − 1.000 = 4.124 mV to source and 4 + 0.25 × 16
// = 8 mA. A change in rounding or number format has to be carried into these strings.
inline constexpr std::array<Example, 21> kExamples{{
    {"kelvora-cli convert K --temp 100", "type K's EMF at 100 °C, in mV", "K 型热电偶 100 ℃ 时的热电势（mV）", "4.096\n"},
    {"kelvora-cli convert K --emf 4.096", "the temperature the window shows for 4.096 mV", "主窗口对 4.096 mV 显示的温度", "99.96\n"},
    {"kelvora-cli convert Pt100 --res 138.5055", "a resistance thermometer's temperature", "热电阻的温度", "100.00\n"},
    {"kelvora-cli convert Cu50 --temp 0 50 100", "several values, a line each", "多个值，每个一行", "50.000\n60.704\n71.400\n"},
    {"printf '100\\n200\\n' | kelvora-cli convert K --temp -", "values from standard input, each answered at once", "从标准输入读取，每行立即给出结果", "4.096\n8.138\n"},
    {"kelvora-cli convert K --temp 100 --junction 25", "the reference junction at 25 °C: E(100 °C) − E(25 °C)", "参考端为 25 ℃：E(100 ℃) − E(25 ℃)", "3.096\n"},
    {"kelvora-cli convert K --emf 3.096 --junction 25 --exact", "back again, solving the reference function itself", "反向换算，直接求解参考函数", "100.00\n"},
    {"kelvora-cli convert K --temp 212 --unit F", "temperatures in °F (or K)", "温度以 ℉（或 K）为单位", "4.096\n"},
    {"kelvora-cli convert Pt1000 --cvd 1000,3.9083e-3,-5.775e-7,-4.183e-12 --temp -200", "a calibrated sensor's Callendar–Van Dusen coefficients", "用检定证书上的卡伦德－范杜森系数", "185.201\n"},
    {"kelvora-cli convert Pt100 --res 101 --wires 2 --leads 0.5", "a reading on 2 wires with 0.5 Ω a lead taken off, and after a tab the error the leads would cause uncorrected", "两线制读数减去每根 0.5 Ω 的导线电阻，制表符后是不修正时导线造成的误差", "0.00\t2.56\n"},
    {"kelvora-cli convert Ni1000-6180 --temp 100", "another family: DIN 43760 nickel, Ni1000", "其他类别：DIN 43760 镍电阻 Ni1000", "1617.785\n"},
    {"kelvora-cli convert NTC-beta --coef 10000,3950 --temp 50", "a thermistor of the maker's set: 10 kΩ at 25 °C, β 3950 K", "按厂家系数的热敏电阻：25 ℃ 时 10 kΩ，β 3950 K", "3588.183\n"},
    {"kelvora-cli table Pt100 'R(t)' -200 850 1", "the export window's table, in the current directory", "与导出窗口相同的分度表，写在当前目录", "./Pt100热电阻分度表R(t).txt\n"},
    {"kelvora-cli table K 'E(t)' 0 100 1 --junction 25", "a table with options, named for them", "使用选项的分度表，文件名注明选项", "./K型热电偶分度表E(t)-参考端25℃.txt\n"},
    {"kelvora-cli table K 'E(t)' 0 2 1 --junction 25 --format csv --out -", "CSV on standard output, its header naming the junction", "CSV 写到标准输出，表头注明参考端", "t/°C,E/mV (reference junction 25 °C)\n0.00,-1.000\n1.00,-0.961\n2.00,-0.921\n"},
    {"printf 'time,mV,cj\\n10:00,3.096,25\\n' | kelvora-cli column K --emf mV --cj-column cj --exact", "a logger's file with each row's junction in a column", "记录仪文件，每行的参考端温度在一列中", "time,mV,cj,t/°C\n10:00,3.096,25,100.00\n"},
    {"kelvora-cli loop K 0 500 --junction 25 --out -", "the loop-check sheet of a type K transmitter ranged 0 to 500 °C, 4 to 20 mA, its terminals at 25 °C", "K 型热电偶变送器的回路校验单：量程 0～500 ℃，输出 4～20 mA，端子温度 25 ℃",
     "%,t/°C,E/mV (reference junction 0 °C),source/mV (terminals 25 °C),output/mA\n0,0.00,0.000,-1.000,4.000\n25,125.00,5.124,4.124,8.000\n50,250.00,10.153,9.153,12.000\n75,375.00,15.343,14.343,16.000\n100,500.00,20.644,19.644,20.000\n"},
    {"kelvora-cli diagnose K --emf 4.096 --cj 25 --expect 80,120", "what 4.096 mV on a type K input with its terminals at 25 °C would mean under each mistake, the process being at 80 to 120 °C", "K 型输入读到 4.096 mV、端子温度 25 ℃ 时在各种错误下的含义，工艺温度在 80～120 ℃",
     "mistake,sensor,wire,t/°C,plausible,explanation\nas-believed,K,,124.31,no,按认定的传感器换算\nother-sensor,J,,101.92,yes,实为 J 型热电偶\nother-sensor,E,,89.15,yes,实为 E 型热电偶\nother-sensor,T,,117.08,yes,实为 T 型热电偶\nother-sensor,N,,164.30,no,实为 N 型热电偶\nother-sensor,R,,478.34,no,实为 R 型热电偶\nother-sensor,S,,500.54,no,实为 S 型热电偶\nother-sensor,B,,916.12,no,实为 B 型热电偶\nreversed-polarity,K,,-85.40,no,正负极接反\njunction-at-0,K,,99.99,yes,冷端实为 0 ℃，不应再作端子温度补偿\ncompensated-twice,K,,75.89,no,冷端在冰点，仪表又按端子温度补偿了一次\n"},
    {"kelvora-cli tolerance Pt100 A 100 300 --element film", "class A of a film Pt100 at 100 and 300 °C", "薄膜型 Pt100 的 A 级在 100 ℃ 和 300 ℃ 的允差", "t/°C,tolerance/°C (class A, film),tolerance/Ω (class A, film)\n100.00,0.35,0.133\n300.00,0.75,0.267\n"},
    {"kelvora-cli verify | tail -n 1", "the self-check against NIST's tables, its closing line", "与 NIST 分度表的自检，最后一行", "verify: every figure is within its band: the conversions agree with NIST's 12026 printed points\n"},
    {"kelvora-cli --version", "the version", "版本", "kelvora-cli 5.3\n"},
}};

// The help prints the rows in the order of the table, after the examples, both overall and for a
// single command.
struct ExitStatus {
    // A single digit: the help puts two blanks and the code in place of the first three columns of
    // the indented meaning. A code of two digits would push its first line one column to the right
    // of the others.
    int code;
    // Must not be empty in either language: wrapped returns "" for an empty text, and cutting
    // three characters off that throws std::out_of_range.
    std::string_view meaning;
    std::string_view meaningZh;
};

// This table is text only and sets no status itself, so a change to what a command returns has to
// be made here as well.
inline constexpr std::array<ExitStatus, 4> kExitStatuses{{
    {0, "all converted (verify: every figure within its band)", "全部换算完成（verify：每项结果都在允许范围内）"},
    {1, "a value was refused or read in part (garbage such as abc, inf or 0x10 included), an input could not be read, or a table could not be written; the other values still convert",
        "有值被拒绝或只读取了一部分（包括 abc、inf、0x10 之类的无效值）、输入无法读取或分度表无法写入；其余的值照常换算"},
    {2, "bad usage: an unknown, repeated or conflicting option, or an option's value out of range (--cj 2000)", "用法错误：未知、重复或相互冲突的选项，或选项的值超出范围（--cj 2000）"},
    {3, "the output could not be written (a closed pipe ends the program quietly by SIGPIPE instead)", "输出无法写入（管道被关闭时程序由 SIGPIPE 静默结束）"},
}};
// clang-format on

}  // namespace kelvora::cli
