#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace kelvora::cli {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result runCli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = run(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(ConvertCommand, converts_each_value_into_one_line) {
    const Result r = runCli({"convert", "K", "--temp", "100", "0", "100", "1372"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "4.096\n0.000\n4.096\n54.886\n") << "a repeated value converts again";
    EXPECT_EQ(r.err, "");
}

TEST(ConvertCommand, a_message_goes_to_standard_error_and_leaves_an_empty_line) {
    const Result r = runCli({"convert", "B", "--emf", "0.1", "0.29", "0"});
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "\n249.52\n\n") << "type B's silent stop prints an empty line too";
    EXPECT_EQ(r.err, "B型逆向最低-250℃): 超出规定使用范围！\n");
}

TEST(ConvertCommand, the_emf_of_the_upper_limit_gives_the_temperature_the_panel_shows) {
    EXPECT_EQ(runCli({"convert", "K", "--emf", "54.886"}).out, "1372.04\n");
}

TEST(ConvertCommand, resistance_thermometers_convert_both_ways) {
    EXPECT_EQ(runCli({"convert", "Pt100", "--temp", "-200"}).out, "18.520\n");
    EXPECT_EQ(runCli({"convert", "Cu100", "--res", "78.5", "165"}).out, "-49.96\n150\n");
    const Result failed = runCli({"convert", "Pt100", "--res", "800"});
    EXPECT_EQ(failed.code, kExitMessage);
    EXPECT_EQ(failed.out, "\n");
    EXPECT_EQ(failed.err, "温馨提示: 请检查您是否输入了不切实际的阻值!\n");
}

TEST(ConvertCommand, a_dash_reads_a_pasted_column_from_standard_input) {
    const Result r = runCli({"convert", "Pt100", "--res", "100", "-"}, "138.5055\r\n0\n18\n");
    EXPECT_EQ(r.out, "0.00\n100.00\n\n-200\n");
    EXPECT_EQ(r.err, "超出范围: 阻值不可能为0或负值！\n");
    EXPECT_EQ(r.code, kExitMessage);
}

TEST(ConvertCommand, bad_usage_exits_with_2) {
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"convert"},
                                                       {"convert", "K", "--temp"},
                                                       {"convert", "X", "--temp", "1"},
                                                       {"convert", "K", "--res", "1"},
                                                       {"convert", "Pt100", "--emf", "1"},
                                                       {"table"}};
    for (const auto& args : bad) {
        const Result r = runCli(args);
        EXPECT_EQ(r.code, kExitUsage) << (args.empty() ? "" : args.back());
        EXPECT_NE(r.err.find("usage: kelvora-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    const Result help = runCli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--res"), std::string::npos);
}

}  // namespace
}  // namespace kelvora::cli
