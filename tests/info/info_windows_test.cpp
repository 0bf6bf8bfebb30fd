// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "app/main_window.h"
#include "common/version.h"
#include "info/about_window.h"
#include "info/notes_window.h"
#include "info/recommendations_window.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::info {
namespace {

using namespace testing_support;

// The windows get a recording opener in place of the real one, so a click on a link leaves its
// address in opened and starts no browser.
class InfoWindowsTest : public testing::Test {
protected:
    // Records the addresses that clicks open.
    LinkOpener recorder() {
        // The opener refers to this fixture, which outlives the windows because they are local to
        // the test bodies.
        return [this](const QUrl& url) { opened.push_back(url); };
    }
    template <typename Window>
    std::unique_ptr<Window> open() {
        // The window has no parent, so the returned unique_ptr is its only owner and deletes it at
        // the end of the test.
        auto window = std::make_unique<Window>(nullptr, recorder());
        window->show();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    std::vector<QUrl> opened;
};

TEST_F(InfoWindowsTest, about_shows_the_version_and_opens_the_stored_addresses) {
    auto about = open<AboutWindow>();
    const QString version = QStringLiteral("V%1.%2").arg(kVersionMajor).arg(kVersionMinor);
    EXPECT_EQ(about->windowTitle(), "关于Kelvora " + version);
    EXPECT_EQ(about->findChild<QLabel*>("Label3")->text(), " " + version);
    EXPECT_EQ(about->findChild<QLabel*>("Label2")->text(), "Kelvora");
    EXPECT_EQ(about->findChild<QLabel*>("Label6")->text(),
              "软件完善靠大家，“热工资料”中对“挑刺者”表示感谢！");
    EXPECT_TRUE(about->findChild<QLabel*>("Label4")->font().underline());

    auto* home = about->findChild<QLabel*>("Label7");
    auto* backup = about->findChild<QLabel*>("Label4");
    EXPECT_TRUE(home->text().startsWith("主页"));
    EXPECT_EQ(backup->text(), "备用主页https://its90.nist.gov/");
    EXPECT_EQ(home->cursor().shape(), Qt::PointingHandCursor);
    clickWidget(home);
    clickWidget(backup);
    // Fatal, since the lines below index both entries; they stand in click order, home page first.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/kelvora-manual.html"))
        << opened[0].toString().toStdString();
    // This looks at the disk, so the test passes only where the manual has been put at the place
    // the link names.
    EXPECT_TRUE(QFileInfo::exists(opened[0].toLocalFile()))
        << "the manual ships beside the program";
    EXPECT_EQ(opened[1], QUrl("https://its90.nist.gov/")) << "the address, not the caption";
}

// The underline lies inside the label: a row near its bottom that is mostly the link's colour.
TEST_F(InfoWindowsTest, the_backup_home_page_shows_its_underline) {
    auto about = open<AboutWindow>();
    auto* backup = about->findChild<QLabel*>("Label4");
    // The label is drawn into an image, so the test sees the pixels that come out and would notice
    // an underline cut off by the label's height, which the font's underline flag can't tell.
    const QImage shot = backup->grab().toImage();
    const int textWidth = backup->fontMetrics().horizontalAdvance(backup->text());
    int underline = -1;
    // Rows are searched from the bottom up to the middle, stopping at the first hit. Letters
    // colour only parts of a row, while an underline runs the text's whole length: for a text 200
    // pixels wide a row needs more than 160 coloured ones. -1 remains if no row qualifies.
    for (int y = shot.height() - 1; y >= shot.height() / 2 && underline < 0; --y) {
        int magenta = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The limits leave room for shades near pure magenta, such as smoothed edges, yet shut
            // out white, whose green is high, and black.
            if (c.red() > 200 && c.blue() > 200 && c.green() < 120) ++magenta;
        }
        if (magenta > textWidth * 8 / 10) underline = y;
    }
    EXPECT_GE(underline, 0) << "no underline drawn in the label's " << shot.height() << " rows";
}

TEST_F(InfoWindowsTest, the_notes_can_be_read_selected_and_copied_but_not_changed) {
    auto notes = open<NotesWindow>();
    EXPECT_EQ(notes->windowTitle(), "热工资料");
    auto* text = notes->findChild<QPlainTextEdit*>("Text1");
    const QString original = text->toPlainText();
    EXPECT_GT(original.size(), 2500);
    EXPECT_TRUE(original.startsWith("★"));
    EXPECT_EQ(original.count(QStringLiteral("★")), 11);
    // Paragraphs, indented by four spaces, are one line each, which the field wraps to its
    // width: no break of a fixed width is left to cut a wrapped line short.
    int paragraphs = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        // Blank lines, the ★ headings and the signature are not paragraphs. What is left must be
        // indented and end in a full stop, so a paragraph broken by hand in the middle would fail
        // on one of its pieces.
        if (line.isEmpty() || line.startsWith("★") || line.trimmed() == "Kelvora 开发组") continue;
        EXPECT_TRUE(line.startsWith("    ") && line.endsWith("。")) << line.toStdString();
        ++paragraphs;
    }
    EXPECT_GT(paragraphs, 12);
    // Blocks count from 0 and the text starts with a heading, so block 1 is the line after it. A
    // single block laid out on more than three lines shows that the field does the wrapping.
    const QTextBlock first = text->document()->findBlockByNumber(1);  // in sight, so laid out
    EXPECT_GT(first.layout()->lineCount(), 3) << first.text().toStdString();
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible()) << "only the vertical scroll bar";
    // A hidden scroll bar alone could still conceal text that runs too far; a maximum of 0 means
    // there is nothing to scroll to.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "no line runs out of sight";

    // Mouse events of a scrolling text field go to its viewport, so that is what gets the click;
    // the keys go to the field itself.
    clickWidget(text->viewport());
    QTest::keyClicks(text, "abc");
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->toPlainText(), original);

    // Select all and copy must still work although editing doesn't, and the clipboard must hold
    // the whole text, not just the part in view.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), original);

    auto* link = notes->findChild<QLabel*>("Label1");
    EXPECT_EQ(link->toolTip(), "更多问题要探讨...");
    clickWidget(link);
    // The caption is itself the address here, and comparing whole vectors also proves that the
    // click opened it exactly once.
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(link->text())});
}

TEST_F(InfoWindowsTest, each_recommendation_opens_the_address_in_its_tooltip) {
    auto window = open<RecommendationsWindow>();
    EXPECT_EQ(window->windowTitle(), "常用热工软件推荐");
    for (int i = 0; i < 5; ++i) {
        auto* label = window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        ASSERT_NE(label, nullptr);
        // Cleared for each row, so that the size checks below count this click alone.
        opened.clear();
        clickWidget(label);
        // A row may be left without text; its label exists all the same but must not react to a
        // click.
        if (label->text().isEmpty()) {
            EXPECT_TRUE(opened.empty()) << "an empty row opens nothing";
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << i;
        EXPECT_EQ(opened[0].toString(), label->toolTip());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(Links, only_web_and_file_addresses_are_opened) {
    std::vector<QUrl> opened;
    const LinkOpener record = [&](const QUrl& url) { opened.push_back(url); };
    // Seven addresses go in and three come out: https, http and file pass, while javascript,
    // mailto, smb and the empty address never reach the opener.
    for (const char* address :
         {"https://its90.nist.gov/", "http://example.org/", "file:///tmp/x.html",
          "javascript:alert(1)", "mailto:someone@example.org", "smb://server/share", ""})
        openLink(QUrl(QString::fromLatin1(address)), record);
    EXPECT_EQ(opened.size(), 3u);
}

TEST(InfoWindowsFromTheMainWindow, each_opens_modally_and_runs_its_load_again) {
    ui::RecordingMessageBox messages;
    std::vector<QUrl> opened;
    MainWindow main(&messages, [&](const QUrl& url) { opened.push_back(url); });
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Image3 comes twice, to show that a window can be opened again after it was closed.
    const std::pair<const char*, const char*> buttons[] = {
        {"Image3", "FrmBQ"}, {"Image4", "FrmDoc"}, {"Image7", "FrmTJ"}, {"Image3", "FrmBQ"}};
    for (const auto& [button, window] : buttons) {
        QString seen;
        // The click below returns only when the modal window closes, so the work on that window is
        // queued beforehand and runs inside its event loop. Without the close() at its end the
        // click would never return.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // This leaves only the lambda. seen then stays empty, and the startsWith check after
            // the click fails as well.
            ASSERT_NE(modal, nullptr);
            seen = modal->objectName() + " " + modal->windowTitle();
            // The link's name depends on the window, and a window without that label is simply
            // closed. That is why four openings are expected to record three addresses, two of
            // them from FrmBQ.
            if (auto* link = modal->findChild<QLabel*>(modal->objectName() == "FrmBQ" ? "Label4"
                                                                                      : "Label1_1"))
                clickWidget(link);
            modal->close();
        });
        clickWidget(main.findChild<QWidget*>(button));
        EXPECT_TRUE(seen.startsWith(QString::fromLatin1(window))) << seen.toStdString();
    }
    EXPECT_EQ(opened.size(), 3u) << "the main window's opener reaches every window";
}

}  // namespace
}  // namespace kelvora::info
