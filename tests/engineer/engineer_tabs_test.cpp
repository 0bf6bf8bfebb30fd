// SPDX-License-Identifier: MIT
// The engineer's window's tabs 回路校验 and 批量转换 on real widgets, driven by QTest's clicks and
// keys: the loop-check sheet copied, saved as CSV and as a PDF looked at as a page; a pasted
// column converted with its bad line named; a million lines cancelled half way.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/engineer/engineer_window_fixture.h"
#include "ui/qt/palette.h"

namespace kelvora {
namespace {

using namespace testing_support;

// Answers the next file dialog as a user does: goes to the folder of `path`, types its name
// and presses Enter. The dialog runs its own loop, in which this looks for it.
void answerFileDialog(const QString& path) {
    QTimer::singleShot(10, qApp, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return answerFileDialog(path);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        const QFileInfo file(path);
        dialog->setDirectory(file.path());
        typeOver(name, file.fileName());
        QTest::keyClick(name, Qt::Key_Return);
    });
}

class EngineerTabsTest : public EngineerWindowTest {
protected:
    void openTab(const QString& caption) {
        auto* bar = find<QTabBar>("TabBar");
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == caption)
                return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    static QStringList row(QTableView* table, int index) {
        QStringList cells;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            cells << table->model()->index(index, c).data().toString();
        return cells;
    }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }

    QTemporaryDir scratch;
};

// The path of the one page pdftoppm renders of `pdf`, in `folder`.
QString renderedPage(const QString& pdf, const QString& folder) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                  folder + QStringLiteral("/page")});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
    const QStringList pages = QDir(folder).entryList({QStringLiteral("page*.png")});
    return pages.size() == 1 ? folder + u'/' + pages.front() : QString();
}

// The text of each page of `pdf`.
QStringList pageTexts(const QString& pdf) {
    QStringList pages;
    for (int page = 1;; ++page) {
        QProcess words;
        words.start(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l",
                                                  QString::number(page), "-layout", pdf, "-"});
        if (!words.waitForFinished(30000) || words.exitCode() != 0) return pages;
        pages << QString::fromUtf8(words.readAllStandardOutput());
    }
}

// 101 points once squeezed onto one page until the rules struck through the digits, and a
// junction with decimals pushed the headings out of their cells.
TEST_F(EngineerTabsTest, a_sheet_of_many_points_goes_on_over_pages_under_its_headings) {
    clickWidget(field("Junction"));
    typeOver(field("Junction"), "23.5");
    openTab("回路校验");
    QString points;
    for (int i = 0; i <= 100; ++i) points += (i ? "," : "") + QString::number(i);
    clickWidget(field("Points"));
    typeOver(field("Points"), points);
    ASSERT_EQ(find<QTableView>("LoopTable")->model()->rowCount(), 101);

    QTemporaryDir scratch;
    const QString pdf = scratch.filePath("many.pdf");
    answerFileDialog(pdf);
    clickWidget(find("SavePdf"));
    const QStringList pages = pageTexts(pdf);
    ASSERT_GE(pages.size(), 2) << caption("LoopStatus").toStdString();
    // The fonts draw 入 and the radical ⼊ with one glyph, which the text may name either way.
    const auto plain = [](const QString& text) {
        return text.normalized(QString::NormalizationForm_KC);
    };
    for (const QString& page : pages)
        EXPECT_TRUE(plain(page).contains(plain("应输入"))) << "headings on each page";
    EXPECT_TRUE(plain(pages.back()).contains(plain("校验人"))) << "the lines by hand at the end";
    EXPECT_TRUE(pages.join("").contains(" 100 ")) << "the last point";

    // Fewer points fill one page, the lines by hand included.
    for (const int last : {18, 22, 26}) {
        QString few;
        for (int i = 0; i <= last; ++i) few += (i ? "," : "") + QString::number(i * 100 / last);
        typeOver(field("Points"), few);
        const QString onePage = scratch.filePath(QStringLiteral("few-%1.pdf").arg(last));
        answerFileDialog(onePage);
        clickWidget(find("SavePdf"));
        EXPECT_EQ(pageTexts(onePage).size(), 1) << last + 1 << " points";
    }
}

TEST_F(EngineerTabsTest, the_k_sheet_at_0_to_500_appears_copies_and_saves_as_csv_and_as_a_pdf) {
    clickWidget(field("Junction"));
    typeOver(field("Junction"), "25");
    openTab("回路校验");
    EXPECT_EQ(caption("Terminal"), "25 ℃（参考端温度）");
    clickWidget(field("High"));
    typeOver(field("High"), "500");
    auto* table = find<QTableView>("LoopTable");
    ASSERT_EQ(table->model()->rowCount(), 5);
    EXPECT_EQ(row(table, 2), (QStringList{"50", "250.00", "10.153", "9.153", "12.000", "", ""}));
    EXPECT_EQ(table->model()->headerData(3, Qt::Horizontal).toString(), "应输入\nE(t)−E(25 ℃)\nmV");
    EXPECT_EQ(caption("LoopStatus"), "");

    clickWidget(find("Copy"));
    EXPECT_TRUE(clipboard().startsWith("校验点（%）\t温度（℃）\t")) << clipboard().toStdString();
    EXPECT_TRUE(clipboard().contains("\n50\t250.00\t10.153\t9.153\t12.000\t\t\n"));

    const QString csv = scratch.filePath("K-sheet");
    answerFileDialog(csv);
    clickWidget(find("SaveCsv"));
    QFile saved(csv + ".csv");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << caption("LoopStatus").toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF校验点（%）,温度（℃）,")) << "UTF-8 with its mark";
    EXPECT_TRUE(bytes.contains("\r\n50,250.00,10.153,9.153,12.000,,\r\n"));
    EXPECT_EQ(caption("LoopStatus"), "已保存到 " + QDir::toNativeSeparators(csv + ".csv"));
    EXPECT_EQ(colour("LoopStatus"), ui::kValueText) << "news in blue";

    const QString pdf = scratch.filePath("K-sheet.pdf");
    answerFileDialog(pdf);
    clickWidget(find("SavePdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << caption("LoopStatus").toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm (poppler-utils, tools/install-deps) renders the PDF as a page";
    const QString page = renderedPage(pdf, scratch.path());
    ASSERT_FALSE(page.isEmpty()) << "one page";
    const QImage image(page);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(double(image.height()) / image.width(), 297.0 / 210.0, 0.01) << "A4 upright";
    // Ink in the title's band and the table's, none beyond the margins.
    const auto inked = [&image](QRect band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    const int w = image.width(), h = image.height();
    EXPECT_TRUE(inked({w / 3, h * 20 / 297, w / 3, h * 10 / 297})) << "the title";
    EXPECT_TRUE(inked({w * 20 / 210, h * 70 / 297, w * 170 / 210, h * 60 / 297})) << "the table";
    EXPECT_FALSE(inked({0, 0, w, h * 15 / 297})) << "the top margin";

    QProcess words;
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(words.waitForFinished(30000));
    // The fonts draw 子 and the radical ⼦ with one glyph, which the text may name either way.
    const auto plain = [](const QString& text) {
        return text.normalized(QString::NormalizationForm_KC);
    };
    const QString printed = plain(QString::fromUtf8(words.readAllStandardOutput()));
    for (const char* expected : {"回路校验单", "分度号：K", "500 ℃", "端子温度：25 ℃", "制表日期：",
                                 "10.153", "9.153", "12.000", "位号：", "校验人：", "日期："})
        EXPECT_TRUE(printed.contains(plain(QString::fromUtf8(expected)))) << expected << "\n"
                                                                          << printed.toStdString();

    // 打印… says how the print went, not the save before it; here the dialog sent it to a file.
    const QString printedPdf = scratch.filePath("printed.pdf");
    QTimer::singleShot(0, window, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setOutputFileName(printedPdf);
        dialog->done(QDialog::Accepted);  // as the dialog's own settings leave the printer
    });
    clickWidget(find("Print"));
    EXPECT_EQ(caption("LoopStatus"), "已保存到 " + QDir::toNativeSeparators(printedPdf));
    EXPECT_TRUE(QFile::exists(printedPdf));

    // A refusal after the news is in red again.
    clickWidget(field("High"));
    typeOver(field("High"), "-10");
    EXPECT_EQ(caption("LoopStatus"), "量程下限 0 ℃ 应低于量程上限 -10 ℃");
    EXPECT_EQ(colour("LoopStatus"), ui::kStatusText);
}

TEST_F(EngineerTabsTest,
       opened_again_after_escape_it_is_on_its_first_tab_with_the_focus_in_the_temperature) {
    openTab("批量转换");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_FALSE(window->isVisible());
    openWithCtrlE(main.get());
    EXPECT_EQ(find<QTabWidget>("Tabs")->currentIndex(), 0);
    EXPECT_EQ(focused(), field("Temperature"));
    QTest::keyClicks(focused(), "100");
    EXPECT_EQ(text("Signal"), "4.096");
}

TEST_F(EngineerTabsTest, a_pasted_column_of_ten_readings_converts_nine_and_names_the_bad_line) {
    openTab("批量转换");
    EXPECT_TRUE(find<QRadioButton>("Direction_1")->isChecked()) << "信号→温度";
    QGuiApplication::clipboard()->setText(
        "0.000\n1.000\n2.023\n3.059\n4.096\n5.o\n6.138\n7.140\n8.138\n9.141\n");
    auto* table = find<QTableView>("PasteTable");
    clickWidget(table->viewport());
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !find("Cancel")->isEnabled(); }));
    ASSERT_EQ(table->model()->rowCount(), 10);
    EXPECT_EQ(row(table, 4), (QStringList{"5", "4.096", "0", "99.96", ""}));
    EXPECT_EQ(row(table, 5), (QStringList{"6", "5.o", "0", "", "电势“5.o”不是数字"}));
    EXPECT_EQ(caption("PasteStatus"), "已转换 9 行；1 行未能转换：第 6 行");
    EXPECT_EQ(find<QProgressBar>("Progress")->value(), 10);

    clickWidget(find("PasteCopy"));
    EXPECT_TRUE(clipboard().startsWith("行号\t电势（mV）\t参考端温度（℃）\t温度（℃）\t"));
    EXPECT_TRUE(clipboard().contains("\n6\t5.o\t0\t\t电势“5.o”不是数字\n"));

    // The window's settings are the tab's: a junction typed in 换算 converts the column again.
    openTab("换算");
    clickWidget(field("Junction"));
    typeOver(field("Junction"), "25");
    openTab("批量转换");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !find("Cancel")->isEnabled(); }));
    EXPECT_EQ(row(table, 4), (QStringList{"5", "4.096", "25", "124.31", ""}));
}

TEST_F(EngineerTabsTest, a_million_line_paste_runs_with_its_progress_and_can_be_cancelled) {
    openTab("批量转换");
    clickOption(find<QRadioButton>("Direction_0"));  // 温度→信号
    QString lines;
    for (int i = 0; i < 1000000; ++i) lines += QString::number(i % 1300) + u'\n';
    QGuiApplication::clipboard()->setText(lines);
    clickWidget(find("Paste"));
    auto* progress = find<QProgressBar>("Progress");
    auto* table = find<QTableView>("PasteTable");
    EXPECT_EQ(progress->maximum(), 1000000);
    EXPECT_EQ(caption("PasteStatus"), "正在转换 1000000 行…");
    EXPECT_FALSE(find("PasteCopy")->isEnabled());
    // The window answers between slices: the rows and the bar move while it waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }));
    EXPECT_GT(table->model()->rowCount(), 0);
    clickWidget(find("Cancel"));
    const int rows = table->model()->rowCount();
    EXPECT_LT(rows, 1000000);
    EXPECT_TRUE(caption("PasteStatus").startsWith("已取消：1000000 行中已读 "))
        << caption("PasteStatus").toStdString();
    QTest::qWait(50);
    EXPECT_EQ(table->model()->rowCount(), rows) << "nothing more after 取消";
    EXPECT_FALSE(find("Cancel")->isEnabled());
    EXPECT_TRUE(find("PasteCopy")->isEnabled());
    EXPECT_EQ(row(table, 100), (QStringList{"101", "100", "0", "4.096", ""}));
}

// A tab's Ctrl+C copies its sheet only from outside its fields: in a field it copies the text.
TEST_F(EngineerTabsTest, ctrl_c_in_a_field_of_a_tab_copies_the_fields_text) {
    openTab("回路校验");
    clickWidget(field("Points"));
    typeOver(field("Points"), "0,25,50");
    QTest::keyClick(field("Points"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field("Points"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "0,25,50");
}

// Neither table is a trap: Tab leaves it, and the keys that switch tabs do so from inside it.
TEST_F(EngineerTabsTest, tab_leaves_a_table_and_ctrl_tab_or_ctrl_page_down_switches_tabs) {
    auto* tabs = find<QTabWidget>("Tabs");
    for (const char* name : {"LoopTable", "PasteTable"}) {
        SCOPED_TRACE(name);
        openTab(name == std::string("LoopTable") ? "回路校验" : "批量转换");
        auto* table = find<QTableView>(name);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_NE(focused(), table) << "Tab";
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(focused(), table) << "Shift+Tab";

        const int index = tabs->currentIndex();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), (index + 1) % tabs->count()) << "Ctrl+Tab";
        tabs->setCurrentIndex(index);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), (index + 1) % tabs->count()) << "Ctrl+PgDn";
    }
}

// Hidden, the window would go on converting out of sight: Escape cancels the run first.
TEST_F(EngineerTabsTest, escape_during_a_run_cancels_it_and_only_then_closes_the_window) {
    openTab("批量转换");
    QString lines;
    for (int i = 0; i < 1000000; ++i) lines += QString::number(i % 50) + u'\n';
    QGuiApplication::clipboard()->setText(lines);
    clickWidget(find("Paste"));
    ASSERT_TRUE(find("Cancel")->isEnabled()) << "running";
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(find("Cancel")->isEnabled()) << "cancelled";
    EXPECT_TRUE(caption("PasteStatus").startsWith("已取消"))
        << caption("PasteStatus").toStdString();
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EngineerTabsTest, every_control_of_the_tabs_is_named_by_its_caption) {
    const std::pair<const char*, const char*> names[] = {
        {"Low", "量程下限"},          {"High", "量程上限"},
        {"OutputLow", "输出下限"},    {"OutputHigh", "输出上限"},
        {"OutputUnit", "输出单位"},   {"Points", "校验点"},
        {"Terminal", "端子温度"},     {"Copy", "复制"},
        {"SaveCsv", "保存 CSV…"},     {"Print", "打印…"},
        {"SavePdf", "保存 PDF…"},     {"LoopTable", "回路校验"},
        {"LoopStatus", "状态"},       {"Direction_0", "温度→信号"},
        {"Direction_1", "信号→温度"}, {"Paste", "粘贴"},
        {"PasteCopy", "复制"},        {"PasteSaveCsv", "保存 CSV…"},
        {"Cancel", "取消"},           {"Progress", "进度"},
        {"PasteTable", "批量转换"},   {"PasteStatus", "状态"},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(find(name)->accessibleName(), QString::fromUtf8(expected)) << name;
}

}  // namespace
}  // namespace kelvora
