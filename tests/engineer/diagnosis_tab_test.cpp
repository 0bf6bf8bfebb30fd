// SPDX-License-Identifier: MIT
// The engineer's window's tab 接线诊断 on real widgets, driven by QTest's clicks and keys: the
// issue's type K reading with its rows and marks, the inputs that follow the sensor, and the
// keyboard's way through every control.
#include <QLabel>
#include <QTabBar>
#include <QTableView>

#include "tests/engineer/engineer_window_fixture.h"
#include "tests/support/qt_actions.h"

namespace kelvora {
namespace {

using namespace testing_support;

// Works the diagnosis tab as a user would: choose a sensor type, open the tab, type over the
// inputs, then read the table and the captions. The type decides which inputs are shown, so each
// test chooses it first.
class DiagnosisTabTest : public EngineerWindowTest {
protected:
    void openDiagnosis() {
        auto* bar = find<QTabBar>("TabBar");
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == QStringLiteral("接线诊断"))
                return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        // Reached only when no tab matched, since the click returns from the function.
        ADD_FAILURE() << "no tab 接线诊断";
    }
    // Each row as "sensor temperature mark", as the table shows it.
    QStringList rows() {
        auto* model = find<QTableView>("DiagnosisTable")->model();
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            // Column 0 is left out here; it holds the explanation that the type K test reads
            // separately. An empty mark leaves a blank at the end, which trimmed() removes.
            for (int c : {1, 3, 4}) cells << model->index(r, c).data().toString();
            shown << cells.join(u' ').trimmed();
        }
        return shown;
    }
};

TEST_F(DiagnosisTabTest, type_k_at_4_096_mv_with_the_terminals_at_25_shows_the_issues_rows) {
    choose("TypeList", "K");
    openDiagnosis();
    typeOver(field("Reading"), "4.096");
    typeOver(field("DiagnosisTerminal"), "25");
    typeOver(field("ExpectLow"), "80");
    typeOver(field("ExpectHigh"), "120");
    EXPECT_EQ(caption("DiagnosisStatus"), "");
    // Type K gives 1.000 mV at 25 °C, so the first row is for 4.096 + 1.000 = 5.096 mV. The last
    // three are type K again, for −4.096 + 1.000, 4.096 alone and 4.096 − 1.000 mV. The mark goes
    // to temperatures from 80 to 120.
    EXPECT_EQ(rows(), (QStringList{"K 124.31", "J 101.92 ✓", "E 89.15 ✓", "T 117.08 ✓", "N 164.30",
                                   "R 478.34", "S 500.54", "B 916.12", "K -85.40", "K 99.99 ✓",
                                   "K 75.89"}));
    EXPECT_EQ(caption("ReadingUnit"), "mV");
    EXPECT_EQ(find<QTableView>("DiagnosisTable")->model()->index(9, 0).data().toString(),
              "冷端实为 0 ℃，不应再作端子温度补偿");

    // The limits only decide the marks, yet one that cannot be read empties the whole table, and
    // the status quotes the text.
    typeOver(field("ExpectHigh"), "abc");
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(caption("DiagnosisStatus"), "工艺温度上限“abc”不是数字");
}

TEST_F(DiagnosisTabTest, a_change_of_unit_keeps_the_temperatures_typed_where_they_are) {
    choose("TypeList", "K");
    openDiagnosis();
    typeOver(field("Reading"), "4.096");
    typeOver(field("DiagnosisTerminal"), "25");
    choose("UnitList", "℉");
    // 25 °C is rewritten as 77 °F; left as 25 it would mean another temperature. The answer is the
    // same one converted: 124.31 · 1.8 + 32 = 255.76.
    EXPECT_EQ(text("DiagnosisTerminal"), "77");
    EXPECT_EQ(caption("DiagnosisTerminalUnit"), "℉");
    EXPECT_EQ(rows().front(), "K 255.76");
}

TEST_F(DiagnosisTabTest, a_resistance_thermometer_asks_for_its_leads_in_place_of_the_junction) {
    choose("TypeList", "Pt100");
    openDiagnosis();
    // isVisible() is true only if every parent is shown too, so the tab has to be open by now.
    EXPECT_TRUE(field("Leads")->isVisible());
    EXPECT_FALSE(field("DiagnosisTerminal")->isVisible());
    EXPECT_FALSE(field("Cable")->isVisible());
    typeOver(field("Reading"), "120");
    typeOver(field("Leads"), "0.5");
    EXPECT_EQ(caption("ReadingUnit"), "Ω");
    // The last row takes two leads off the reading: 120 − 2 · 0.5 = 119 Ω, which is 48.97 °C. A
    // type that cannot reach 120 Ω keeps its row with a text in place of the temperature.
    EXPECT_EQ(rows(), (QStringList{"Pt100 51.57", "Pt1000 超出范围", "Pt10 超出范围", "BA2 50.78",
                                   "Pt100-3926 50.57", "Pt100-3911 50.77", "Ni100-6180 34.97",
                                   "Pt100 48.97"}));
}

TEST_F(DiagnosisTabTest, tab_goes_through_every_control_in_reading_order) {
    choose("TypeList", "K");
    openDiagnosis();
    field("Reading")->setFocus();
    QStringList order{focused()->objectName()};
    for (int i = 0; i < 5; ++i) {
        // The focused widget is asked for anew at each press, so the key goes where the last one
        // led. Leads is hidden for type K and is passed over.
        QTest::keyClick(focused(), Qt::Key_Tab);
        order << focused()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Reading", "DiagnosisTerminal", "Cable", "ExpectLow",
                                  "ExpectHigh", "DiagnosisTable"}));
    const std::pair<const char*, const char*> names[] = {
        {"Reading", "读数"},
        {"DiagnosisTerminal", "端子温度"},
        {"Cable", "接线盒温度"},
        {"Leads", "每根导线电阻"},
        {"ExpectLow", "工艺温度下限"},
        {"ExpectHigh", "工艺温度上限"},
        {"DiagnosisTable", "接线诊断"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(find(name)->accessibleName(), QString::fromUtf8(expected)) << name;
    // Each caption takes the focus to its field.
    EXPECT_EQ(find<QLabel>("CableCaption")->buddy(), field("Cable"));
}

}  // namespace
}  // namespace kelvora
