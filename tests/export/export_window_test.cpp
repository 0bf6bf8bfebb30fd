// SPDX-License-Identifier: MIT
#include "export/export_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <ostream>
#include <sstream>

#include "app/cli/cli.h"
#include "app/main_window.h"
#include "tables/table_file.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"
#include "ui/qt/caption_frame.h"

namespace kelvora::table {
namespace {

using namespace testing_support;
using Shown = ui::RecordingMessageBox::Shown;

// A file that can't be opened reads as an empty array, the same as an empty file. A test that
// compares two files therefore needs a check of its own that there was something to compare.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One export through the window: the main window's selections, the half and its table kind,
// the three texts, and the box it shows.
struct CheckCase {
    const char* thermocouple;
    const char* rtd;
    // Picks the controls `fill` and `exportWith` use: Text1 to Text3, Option1_1 and Image1 when
    // true, Text4 to Text6, Option2_1 and Image2 when false.
    bool rtdHalf;
    bool secondKind;
    const char* start;
    const char* end;
    const char* step;
    Shown expected;
    // Only printed when the case fails, so a row may leave it out.
    const char* why = "";
};

// Lets `expectEach` stream a whole case into a failure, since every row runs through the same two
// lines there.
std::ostream& operator<<(std::ostream& os, const CheckCase& c) {
    return os << c.thermocouple << "/" << c.rtd << (c.rtdHalf ? " rtd" : " tc")
              << (c.secondKind ? " second" : " first") << " [" << c.start << ", " << c.end << ", "
              << c.step << "] " << c.why;
}

class ExportWindowTest : public testing::Test {
protected:
    // Clicks are simulated and positions compared with the main window's, so it has to be on
    // screen before a test begins.
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // A fresh export window over the main window, writing into `directory`.
    std::unique_ptr<ExportWindow> open() {
        // The callback reads `directory` and `fallBack` through `this` whenever it is called, so a
        // test can change `fallBack` between exports without another fixture.
        auto window = std::make_unique<ExportWindow>(main.model(), messages, &main, [this] {
            return TableDirectory{directory.path().toStdString(), fallBack, {}};
        });
        window->show();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Types as a user would: click the field for the focus, clear it, then send the keys. An empty
    // text sends no keys and leaves the field empty, which is how the "empty" refusals are made.
    void fill(QWidget* window, const char* start, const char* end, const char* step, bool rtd) {
        const char* names[] = {rtd ? "Text1" : "Text4", rtd ? "Text2" : "Text5",
                               rtd ? "Text3" : "Text6"};
        const char* texts[] = {start, end, step};
        for (int i = 0; i < 3; ++i) {
            auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(names[i]));
            clickWidget(field);
            field->clear();
            QTest::keyClicks(field, QString::fromUtf8(texts[i]));
        }
    }
    // Fills a half, chooses its second table kind when asked, clicks its export button and
    // returns the boxes shown.
    std::vector<Shown> exportWith(const char* start, const char* end, const char* step, bool rtd,
                                  bool secondKind = false) {
        // Every export gets its own window, closed on return, so no text or option carries over
        // from one case to the next. What does carry over is the main window's selection and the
        // files in `directory`.
        auto window = open();
        fill(window.get(), start, end, step, rtd);
        if (secondKind)
            clickOption(window->findChild<QRadioButton*>(rtd ? "Option1_1" : "Option2_1"));
        // Drops the boxes recorded by earlier exports just before the click, so that the result
        // holds this export's alone. The list is read as soon as the click returns, so the export
        // must have run to its end inside it.
        messages.forget();
        clickWidget(window->findChild<QWidget*>(rtd ? "Image1" : "Image2"));
        return withoutWrittenPath(messages.shown());
    }
    // The success box names the table it wrote on its second line: here that line is checked
    // to be a file in the export directory, and the box compared without it.
    std::vector<Shown> withoutWrittenPath(std::vector<Shown> shown) const {
        // Example: "导出完毕！\n/dir/table.txt" has its second line looked up on disk and is cut to
        // "导出完毕！", which then equals `kDone`. Boxes with another title pass through whole, even
        // when they have several lines.
        for (Shown& box : shown) {
            const auto newline = box.message.find('\n');
            if (box.title != "恭喜" || newline == std::string::npos) continue;
            const QFileInfo written(QString::fromStdString(box.message.substr(newline + 1)));
            EXPECT_TRUE(written.isFile()) << box.message;
            EXPECT_EQ(written.absolutePath(), QDir(directory.path()).absolutePath());
            box.message.resize(newline);
        }
        return shown;
    }
    // Taking the array by reference lets N be deduced, so a table of cases can grow without a
    // count to keep in step.
    template <std::size_t N>
    void expectEach(const CheckCase (&cases)[N]) {
        // The main window's types are chosen first, because an export window takes its types from
        // there when it opens.
        for (const CheckCase& c : cases) {
            selectMain(c.thermocouple, c.rtd);
            EXPECT_EQ(exportWith(c.start, c.end, c.step, c.rtdHalf, c.secondKind),
                      std::vector<Shown>{c.expected})
                << c;
        }
    }
    // The thermocouple is found in the combo by its text, while the RTD's index becomes the suffix
    // of its radio button's name: index 3 would be Option1_3.
    void selectMain(const char* letter, const char* rtdCaption) {
        auto* combo = main.findChild<QComboBox*>("Combo1");
        chooseEntry(combo, combo->findText(QString::fromLatin1(letter)));
        clickOption(main.findChild<QRadioButton*>(
            QStringLiteral("Option1_%1").arg(rtd::findRtdType(rtdCaption))));
    }

    // The order of these members matters: `main` is given a pointer to `messages`, so `messages`
    // must be constructed before it and destroyed after it.
    QTemporaryDir directory;
    bool fallBack = false;
    ui::RecordingMessageBox messages;
    MainWindow main{&messages};
};

// The success box as `withoutWrittenPath` leaves it, without the line that names the file.
const Shown kDone{"导出完毕！", "恭喜"};

TEST_F(ExportWindowTest, opens_empty_with_the_main_windows_types_as_frame_captions) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "导出分度表");
    EXPECT_EQ(window->size(), QSize(330, 218));
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame1")->title(), "Pt100热电阻分度表");
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame4")->title(), "K型热电偶分度表");
    EXPECT_TRUE(window->findChild<QRadioButton*>("Option1_0")->isChecked());
    EXPECT_TRUE(window->findChild<QRadioButton*>("Option2_0")->isChecked());
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        EXPECT_TRUE(window->findChild<QLineEdit*>(name)->text().isEmpty()) << name;
    EXPECT_EQ(window->findChild<QLineEdit*>("Text6")->geometry(), QRect(40, 64, 73, 18));

    selectMain("B", "Cu50");
    // Opened while the first window is still there: the captions come from the main window's
    // selection at the time of opening.
    auto again = open();
    EXPECT_EQ(again->findChild<QGroupBox*>("Frame1")->title(), "Cu50热电阻分度表");
    EXPECT_EQ(again->findChild<QGroupBox*>("Frame4")->title(), "B型热电偶分度表");
}

// Expected for any of the three fields left empty. This check comes before the one on the step, as
// the case with an empty start and a step of -1 shows.
const Shown kEmpty{"参数不能为空", "导出分度表"};
// One box for three kinds of bad step: negative, not a number ("abc"), and 0.00001, which is
// itself still too small.
const Shown kStep{"步进只能为正数", "导出分度表"};

// Only the first failure shows, and the limits are the panels', not the captions'.
const CheckCase kRefusals[] = {
    {"K", "Pt100", true, false, "0", "100", "", kEmpty},
    {"K", "Pt100", false, false, "", "100", "-1", kEmpty, "not the step as well"},
    {"K", "Pt100", true, false, "0", "100", "0.00001", kStep},
    {"K", "Pt100", false, false, "0", "100", "0.00001", kStep},
    {"K", "Pt100", true, false, "0", "100", "abc", kStep},
    {"K", "Pt100", false, false, "0", "100", "-1", kStep},
    {"K", "Pt100", true, false, "5", "5", "1", {"起点值应小于终点值", "设置错误"}},
    {"K",
     "Pt100",
     true,
     false,
     "-201",
     "850",
     "1",
     {"超出Pt100　-200℃～850℃　的范围！", "设置错误"}},
    {"K",
     "Pt100",
     true,
     true,
     "18.52",
     "391",
     "1",
     {"起点值或终点值超出Pt100的范围！", "设置错误"}},
    {"K", "Pt100", false, false, "-271", "0", "1", {"超出K型分度-270～1372℃的范围", "设置错误"}},
    {"K", "Pt100", false, true, "0", "55", "1", {"超出K型分度-5.891～54.886mV的范围", "设置错误"}},
    {"B", "Cu50", false, false, "-1", "1", "1", {"超出B型分度250～1820℃的范围", "设置错误"}},
    {"B",
     "Cu50",
     false,
     true,
     "0.28",
     "0.3",
     "1",
     {"超出B型分度0.291～13.820mV的范围", "设置错误"}},
    {"B",
     "Cu50",
     true,
     true,
     "39.242",
     "82.14",
     "10",
     {"起点值或终点值超出Cu50的范围！", "设置错误"}},
};

// Ranges that pass although the refusal texts name narrower ones: B is said to start at 250 °C and
// 0.291 mV, yet 0 °C and 0.29 mV are taken. Together with the refused 0.28 mV and 82.14 Ω these
// rows pin the limits from both sides. A step longer than the range, as 1 over 0.29 to 0.3, is no
// error.
const CheckCase kPasses[] = {
    {"B", "Cu50", false, false, "0", "1", "1", kDone, "B from 0 °C"},
    {"B", "Cu50", false, true, "0.29", "0.3", "1", kDone, "B's EMF from 0.29 mV"},
    {"B", "Cu50", true, true, "39.242", "82.135", "10", kDone, "Cu50's whole range"},
    {"N", "Pt100", false, false, "-270", "-269", "1", kDone, "N from -270 °C"},
};

TEST_F(ExportWindowTest, sits_centred_over_the_main_window_and_every_caption_fits_its_frame) {
    for (const char* rtdCaption : {"Pt100", "Pt1000", "Cu100"}) {
        selectMain("K", rtdCaption);
        auto window = open();
        // One pixel of slack, as the centre of a rectangle with an even side is rounded to a whole
        // pixel.
        EXPECT_LE(
            (window->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(),
            1);
        for (const char* name : {"Frame1", "Frame4"}) {
            auto* frame = window->findChild<ui::CaptionFrame*>(name);
            const QRect caption = frame->captionRect();
            EXPECT_GE(caption.left(), 8) << name;
            // `right()` is the last pixel inside the caption, so this leaves the same 8 pixels as
            // on the left: in a frame 100 wide the caption may end at pixel 91, with 92 to 99
            // free.
            EXPECT_LE(caption.right(), frame->width() - 9)
                << rtdCaption << ": " << frame->title().toStdString();
        }
    }
}

TEST_F(ExportWindowTest, a_refused_export_shows_only_its_first_failure_and_touches_no_file) {
    expectEach(kRefusals);
    // Nothing is cleared between the cases, so one look at the end covers them all.
    EXPECT_TRUE(QDir(directory.path()).isEmpty());
}

TEST_F(ExportWindowTest, the_limits_are_the_panels_not_the_captions) { expectEach(kPasses); }

TEST_F(ExportWindowTest, a_step_just_above_the_smallest_and_a_blank_field_pass) {
    // The smallest step is exclusive: 0.00001 is refused in `kRefusals`, and 0.0000101 passes.
    EXPECT_EQ(exportWith("0", "0.0001", "0.0000101", true), std::vector<Shown>{kDone});
    EXPECT_EQ(exportWith(" ", "2", "1", true), std::vector<Shown>{kDone}) << "one space reads 0";
    const QByteArray table = contents(directory.filePath("Pt100热电阻分度表R(t).txt"));
    // CR LF stands before each record and not after it, so five of them mean five records. This
    // export replaced the table written just above under the same name.
    EXPECT_EQ(table.count("\r\n"), 5) << "two headers and the rows 0, 1, 2";
}

TEST_F(ExportWindowTest, writes_the_worked_example_byte_for_byte_and_replaces_an_old_file) {
    const QString path = directory.filePath("Pt100热电阻分度表R(t).txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new table, so that any old bytes left behind its end would show in the
    // comparison.
    old.write(QByteArray(5000, 'x'));
    old.close();

    EXPECT_EQ(exportWith("-200", "-198", "1", true), std::vector<Shown>{kDone});
    // Spelled out as GBK bytes, so the test doesn't lean on the encoder it checks. The last row
    // has no line end after it.
    const QByteArray expected =
        "\r\n \xCE\xC2\xB6\xC8\t \xD7\xE8\xD6\xB5"  // " 温度", tab, " 阻值"
        "\r\n (\xA1\xE6) \t (\xA6\xB8)"             // " (℃) ", tab, " (Ω)"
        "\r\n -200.00\t 18.520\r\n -199.00\t 18.952\r\n -198.00\t 19.384";
    EXPECT_EQ(contents(path), expected);
    // The rows are converted in the main window's own fields, which are left showing the last one.
    EXPECT_EQ(main.findChild<QLineEdit*>("Text1")->text(), "-198");
    EXPECT_EQ(main.findChild<QLineEdit*>("Text2")->text(), "19.384");
}

TEST_F(ExportWindowTest, the_command_line_tool_writes_the_same_bytes) {
    selectMain("S", "Cu100");
    ASSERT_EQ(exportWith("1000", "1100", "0.5", false), std::vector<Shown>{kDone});
    ASSERT_EQ(exportWith("78.484", "80", "0.01", true, true), std::vector<Shown>{kDone});
    // A directory apart from the window's, since both write the same file names and the tool would
    // otherwise replace the files it is compared with.
    QTemporaryDir cliDirectory;
    for (const auto& [type, kind, start, end, step, file] :
         {std::tuple{"S", "E(t)", "1000", "1100", "0.5", "S型热电偶分度表E(t).txt"},
          std::tuple{"Cu100", "t(R)", "78.484", "80", "0.01", "Cu100热电阻分度表t(R).txt"}}) {
        std::istringstream in;
        std::ostringstream out, err;
        const std::vector<std::string> args{
            "table", type, kind, start, end, step, "--dir", cliDirectory.path().toStdString()};
        // The tool's entry point is called in this process, with string streams for its input and
        // output.
        ASSERT_EQ(cli::run(args, in, out, err), 0) << err.str();
        const QString written = cliDirectory.filePath(QString::fromUtf8(file));
        EXPECT_EQ(out.str(), written.toStdString() + "\n");
        EXPECT_EQ(contents(written), contents(directory.filePath(QString::fromUtf8(file)))) << file;
        // Two missing files would both read as empty and compare equal; the size rules that out.
        EXPECT_GT(contents(written).size(), 1000);
    }
}

TEST_F(ExportWindowTest, a_file_that_cannot_be_written_is_named_with_the_reason) {
    ASSERT_TRUE(
        QDir(directory.path()).mkdir("Pt100热电阻分度表R(t).txt"));  // a directory of that name
    const auto shown = exportWith("0", "10", "1", true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "导出分度表");
    EXPECT_NE(shown[0].message.find("Pt100热电阻分度表R(t).txt"), std::string::npos)
        << shown[0].message;
    EXPECT_NE(shown[0].message.find("无法导出到文件"), std::string::npos);
    EXPECT_NE(shown[0].message.find("是一个目录"), std::string::npos);
    // A run to the end would have left the resistance at 10 °C here.
    EXPECT_EQ(main.findChild<QLineEdit*>("Text2")->text(), "100.000") << "no row was converted";
}

TEST_F(ExportWindowTest, a_finished_table_says_where_it_went_in_the_documents_folder_or_not) {
    for (bool documents : {true, false}) {
        fallBack = documents;
        // The returned boxes have lost their path, so they are ignored and the recorder is read
        // directly. The text must be the same for both values of `fallBack`.
        exportWith("0", "1", "1", true);
        const std::string path =
            QDir::toNativeSeparators(directory.filePath("Pt100热电阻分度表R(t).txt")).toStdString();
        EXPECT_EQ(messages.shown(), (std::vector<Shown>{{"导出完毕！\n" + path, "恭喜"}}));
    }
}

TEST(TableDirectory, falls_back_to_documents_when_the_program_directory_is_unusable) {
    QTemporaryDir root;
    const std::filesystem::path base = root.path().toStdString();
    const TableDirectory program = tableDirectory(base, base / "docs");
    EXPECT_EQ(program.path, base);
    EXPECT_FALSE(program.fellBack);
    // Two levels that don't exist yet, so the fallback has to create the parent as well.
    const std::filesystem::path documents = base / "home/Documents";
    const TableDirectory fallback = tableDirectory(base / "missing", documents);
    EXPECT_EQ(fallback.path, documents);
    EXPECT_TRUE(fallback.fellBack);
    EXPECT_TRUE(std::filesystem::is_directory(documents)) << "created";

    // An installed program: under /usr even for root, who could write there, or in a folder
    // that is not the user's own.
    EXPECT_TRUE(tableDirectory("/usr/bin", documents).fellBack);
    const std::filesystem::path others = base / "others";
    std::filesystem::create_directory(others);
    // Root owns what it creates, so the folder must be given away to count as someone else's.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(others.c_str(), 65534, 65534), 0);  // nobody's
    }
    // An ordinary user can't give a folder away, and /tmp serves instead: anyone may write there,
    // but it belongs to root, so being writable isn't enough.
    const std::filesystem::path notMine = geteuid() == 0 ? others : "/tmp";
    EXPECT_TRUE(tableDirectory(notMine, documents).fellBack) << notMine;
}

// Its label whole too, at 2× on a small screen (a test of its own runs it so).
TEST_F(ExportWindowTest, a_long_export_shows_its_progress_and_can_be_cancelled) {
    QTimer canceller;
    bool progressSeen = false;
    // `exportWith` doesn't return until the export is over, so the dialog can only be reached from
    // a timer that fires while the export lets events run.
    QObject::connect(&canceller, &QTimer::timeout, &canceller, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(w);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            progressSeen = true;
            const auto* label = dialog->findChild<QLabel*>();
            ASSERT_NE(label, nullptr);
            // Text wider than its label would be cut off.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
            clickWidget(dialog->findChild<QPushButton*>());
        }
    });
    canceller.start(20);
    const auto shown = exportWith("-200", "850", "0.0001", true);  // ten million rows
    canceller.stop();
    EXPECT_TRUE(progressSeen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "导出分度表");
    // Only the first line is compared, as more may follow it.
    EXPECT_EQ(shown[0].message.substr(0, shown[0].message.find('\n')),
              "导出已取消，没有写入分度表");
    // Hidden entries are asked for too, because the default filter would overlook a partial file
    // with a leading dot.
    EXPECT_TRUE(
        QDir(directory.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "no table and no part of one";
}

TEST_F(ExportWindowTest, image6_opens_the_export_window_modally_and_afresh) {
    int opened = 0;
    for (int round = 0; round < 2; ++round) {
        // Queued before the click, because a modal window keeps the click from returning until it
        // is closed. Closing it at the end of the callback is what lets the loop go on.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            EXPECT_EQ(modal->objectName(), "FrmOutput");
            EXPECT_TRUE(modal->findChild<QLineEdit*>("Text1")->text().isEmpty());
            // Text for the second round to trip over, should the same window be shown again.
            modal->findChild<QLineEdit*>("Text1")->setText("left behind");
            ++opened;
            modal->close();
        });
        clickWidget(main.findChild<QWidget*>("Image6"));
    }
    // A failed ASSERT only leaves the callback, so the count shows that both rounds got past
    // theirs.
    EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace kelvora::table
