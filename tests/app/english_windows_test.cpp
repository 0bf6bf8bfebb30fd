// SPDX-License-Identifier: MIT
// The windows in English, as ctest runs this program (KELVORA_TEST_LANGUAGE=en installs the
// English catalogue at start): captions, tooltips and accessible names from tr() and the layout
// tables, the export's refusal through the translator the levels below the windows say their
// phrases through, and the table file's own texts, which stay Chinese.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "common/phrase.h"
#include "engineer/engineer_texts.h"
#include "export/export_window.h"
#include "info/notes_window.h"
#include "tables/export_texts.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"
#include "ui/qt/picture_button.h"

namespace kelvora {
namespace {

using namespace testing_support;
using Shown = ui::RecordingMessageBox::Shown;

class EnglishWindows : public testing::Test {
protected:
    void SetUp() override {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    template <typename T = QWidget>
    T* in(const QWidget& window, const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    ui::RecordingMessageBox messages;
    MainWindow main{&messages};
};

TEST_F(EnglishWindows, the_main_window_names_its_panels_fields_and_pictures_in_english) {
    EXPECT_EQ(in<QGroupBox>(main, "Frame2")->title(), QStringLiteral("Thermocouple"));
    EXPECT_EQ(in<QGroupBox>(main, "Frame1")->title(), QStringLiteral("Resistance thermometer"));
    EXPECT_EQ(in<QLabel>(main, "Label13")->text(), QStringLiteral("EMF"));
    EXPECT_EQ(in<QLineEdit>(main, "Text4")->accessibleName(), QStringLiteral("Thermocouple EMF"));
    EXPECT_EQ(in(main, "Image6")->toolTip(),
              QStringLiteral("Export a graduation table... (Ctrl+S)"));
    EXPECT_EQ(in(main, "Image5")->accessibleName(), QStringLiteral("Engineering calculations"));
    EXPECT_EQ(in(main, "Image2")->accessibleName(),
              QStringLiteral("Hide the resistance thermometer panel"));
}

TEST_F(EnglishWindows, the_levels_below_the_windows_say_their_phrases_in_english) {
    EXPECT_EQ(translated(table::kExportTitle), "Export a graduation table");
    EXPECT_EQ(translated(engineer::kWindowTitle), "Engineering calculations");
    // A phrase the catalogue lacks is said as written.
    EXPECT_EQ(translated({"engineer", "无此文字"}), "无此文字");
}

TEST_F(EnglishWindows, the_export_refuses_in_english_while_the_table_keeps_its_chinese_name) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    table::ExportWindow window(main.model(), messages, &main, [&] {
        return table::TableDirectory{directory.path().toStdString(), false, {}};
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Export a graduation table"));
    EXPECT_EQ(in<QLabel>(window, "Label6")->text(), QStringLiteral("Start"));
    EXPECT_EQ(in(window, "Image2")->accessibleName(), QStringLiteral("Export"));
    // The frame's caption names the table file, which other programs read: as written.
    EXPECT_EQ(in<QGroupBox>(window, "Frame4")->title(), QStringLiteral("K型热电偶分度表"));
    clickWidget(in(window, "Image2"));
    EXPECT_EQ(messages.shown(),
              (std::vector<Shown>{{"No value may be empty", "Export a graduation table"}}));
}

TEST_F(EnglishWindows, the_reference_notes_are_the_english_ones) {
    info::NotesWindow notes(&main, [](const QUrl&) {});
    const QString text = in<QPlainTextEdit>(notes, "Text1")->toPlainText();
    EXPECT_EQ(notes.windowTitle(), QStringLiteral("Reference notes"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("★The International Temperature Scale ITS-90\n")))
        << text.left(80).toStdString();
}

}  // namespace
}  // namespace kelvora
