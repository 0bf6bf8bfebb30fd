// SPDX-License-Identifier: MIT
// kelvora-cli verify against what an audit must not pass: a library built with one fault (see
// faults/faulty_catalogue.cpp), and NIST's tables with one printed digit changed. Each ends
// verify with code 1 and a closing line that names what failed; the real build passes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace kelvora::cli {
namespace {

struct Outcome {
    int code;
    std::string out;
};

// kelvora-cli with `arguments`, the library from `libraryDirectory` and NIST's tables from
// `dataDirectory` where they are given.
Outcome runCli(const QStringList& arguments, const QString& libraryDirectory,
               const QString& dataDirectory) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!libraryDirectory.isEmpty())
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryDirectory);
    if (!dataDirectory.isEmpty()) env.insert(QStringLiteral("KELVORA_NIST_DATA"), dataDirectory);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KELVORA_CLI), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// The figures the closing line names as outside their band.
std::vector<std::string> namedFailures(const std::string& out) {
    const std::string marker = "(marked OUTSIDE): ";
    const std::size_t at = out.rfind(marker);
    if (at == std::string::npos) return {};
    std::vector<std::string> names;
    std::string rest = out.substr(at + marker.size());
    rest.erase(rest.find('\n'));
    for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos;) {
        names.push_back(rest.substr(0, comma));
        rest.erase(0, comma + 2);
    }
    names.push_back(rest);
    return names;
}

// NIST's tables copied, with the EMF printed for 101 °C in type K's table changed from 4.138.
QString tablesWithOneDigitChanged(const QTemporaryDir& scratch) {
    const QDir shipped(QStringLiteral(KELVORA_NIST_DATA));
    for (const QString& name : shipped.entryList({"*.tab"}, QDir::Files))
        EXPECT_TRUE(QFile::copy(shipped.filePath(name), scratch.filePath(name)))
            << name.toStdString();
    QFile k(scratch.filePath(QStringLiteral("type_k.tab")));
    EXPECT_TRUE(k.open(QIODevice::ReadOnly));
    QByteArray text = k.readAll();
    k.close();
    const QByteArray row = " 100  4.096  4.138";
    EXPECT_EQ(text.count(row), 1);
    text.replace(row, " 100  4.096  4.139");
    EXPECT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
    k.write(text);
    return scratch.path();
}

struct Case {
    const char* name;
    const char* fault;  // the faulty library's directory; "" for the real one
    bool changedTable;
    // What the fault does to a conversion outside verify, to show that it is there.
    QStringList symptom;
    const char* symptomOutput;
    std::vector<std::string> failing;  // each must be named
    const char* onlyType;              // the one type named, or "" for any
};

const Case kCases[] = {
    {"nothing_broken", "", false, {"convert", "K", "--emf", "4.096", "--exact"}, "99.99\n", {}, ""},
    {"dropped_exponential",
     "DroppedExponential",
     false,
     {"convert", "K", "--temp", "100", "--cj", "0"},
     "3.987\n",
     {"K library_as_printed"},
     "K"},
    {"changed_inverse_coefficient",
     "ChangedInverseCoefficient",
     false,
     {"convert", "K", "--emf", "20", "--cj", "0"},
     "484.90\n",
     {"K inverse_coefficients 0 to 500 °C"},
     "K"},
    {"standard_inverse_for_exact",
     "StandardForExact",
     false,
     {"convert", "K", "--emf", "4.096", "--exact"},
     "99.96\n",
     {"S exact_round_trip", "R exact_round_trip", "B exact_round_trip", "K exact_round_trip",
      "N exact_round_trip", "E exact_round_trip", "J exact_round_trip", "T exact_round_trip"},
     ""},
    {"changed_printed_digit",
     "",
     true,
     {},
     "",
     {"K as_printed", "K library_as_printed", "K exact_round_trip"},
     "K"},
};

class VerifyFaults : public testing::TestWithParam<Case> {};

TEST_P(VerifyFaults, each_ends_verify_with_code_1_naming_what_failed_and_the_real_build_passes) {
    const Case& c = GetParam();
    const QString library =
        *c.fault ? QStringLiteral(KELVORA_FAULTY_LIBRARIES "/") + c.fault : QString();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString data = c.changedTable ? tablesWithOneDigitChanged(scratch) : QString();

    if (!c.symptom.isEmpty()) {
        EXPECT_EQ(runCli(c.symptom, library, data).out, c.symptomOutput) << "the fault is there";
    }

    const Outcome verify = runCli({"verify"}, library, data);
    const std::vector<std::string> named = namedFailures(verify.out);
    if (c.failing.empty()) {
        EXPECT_EQ(verify.code, 0) << verify.out;
        EXPECT_EQ(verify.out.find("OUTSIDE"), std::string::npos) << verify.out;
        return;
    }
    EXPECT_EQ(verify.code, kExitMessage) << verify.out;
    for (const std::string& figure : c.failing)
        EXPECT_NE(std::find(named.begin(), named.end(), figure), named.end())
            << figure << " is not named in\n"
            << verify.out;
    for (const std::string& figure : named)
        EXPECT_TRUE(figure.starts_with(c.onlyType)) << figure << ": a type without the fault";
}

INSTANTIATE_TEST_SUITE_P(Verify, VerifyFaults, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvora::cli
