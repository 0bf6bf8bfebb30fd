// SPDX-License-Identifier: MIT
// 分度表… on the engineer's window's tab 换算, on real widgets: the dialog filled in by clicks and
// keys writes the file kelvora-cli table writes for the same type, options and range, byte for
// byte and under the same name; a range it cannot take is said in the dialog, which stays open.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "tests/cli/run_cli.h"
#include "tests/engineer/engineer_window_fixture.h"

namespace kelvora {
namespace {

using namespace testing_support;

// Runs `act` on the dialog `name` once it is the modal widget: the dialog runs its own loop.
void whenModal(const char* name, std::function<void(QWidget*)> act) {
    QTimer::singleShot(10, qApp, [name, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QLatin1String(name) ||
            !dialog->isVisible())
            return whenModal(name, act);
        act(dialog);
    });
}

// Answers the next file dialog: its folder, the name it suggests, Enter.
void acceptSuggestedName(const QString& folder, QString* suggested) {
    QTimer::singleShot(10, qApp, [folder, suggested] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return acceptSuggestedName(folder, suggested);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        *suggested = name->text();
        dialog->setDirectory(folder);
        name->setText(*suggested);  // the folder's change may have cleared it
        QTest::keyClick(name, Qt::Key_Return);
    });
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TableCase {
    const char* type;
    const char* junction;  // 参考端温度 for a thermocouple, "" for none
    int kind;              // the dialog's list: 0 by temperature, 1 by the signal
    const char* start;
    const char* end;
    const char* step;
    int format;  // 0 GBK, 1 CSV
    std::vector<std::string> cliArguments;
};

class TableDialogTest : public EngineerWindowTest {
protected:
    // Clicks 分度表…, fills the dialog, clicks 写入… and takes the suggested name in `folder`.
    // The suggested name comes back in `suggested`, the closing message's text in `said`.
    void writeTable(const TableCase& c, const QString& folder, QString* suggested, QString* said) {
        whenModal("MessageBox", [said](QWidget* box) {
            *said = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        whenModal("TableDialog", [&](QWidget* dialog) {
            chooseEntry(dialog->findChild<QComboBox*>(QStringLiteral("TableKind")), c.kind);
            chooseEntry(dialog->findChild<QComboBox*>(QStringLiteral("TableFormat")), c.format);
            typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("TableStart")), c.start);
            typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("TableEnd")), c.end);
            typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("TableStep")), c.step);
            acceptSuggestedName(folder, suggested);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TableWrite")),
                              Qt::LeftButton);
            if (dialog->isVisible())  // refused: it says why
                ADD_FAILURE() << dialog->findChild<QLabel*>(QStringLiteral("TableStatus"))
                                     ->text()
                                     .toStdString();
        });
        QTest::mouseClick(find<QPushButton>("Table"), Qt::LeftButton);
    }
};

TEST_F(TableDialogTest, writes_the_table_kelvora_cli_writes_for_the_same_request) {
    const std::vector<TableCase> cases{
        {"Pt100-3926", "", 0, "-50", "150", "0.5", 0, {"Pt100-3926", "R(t)", "-50", "150", "0.5"}},
        {"Ni1000-6180",
         "",
         1,
         "800",
         "1500",
         "1",
         1,
         {"Ni1000-6180", "t(R)", "800", "1500", "1", "--format", "csv"}},
        {"NTC-beta", "", 0, "0", "100", "0.25", 0, {"NTC-beta", "R(t)", "0", "100", "0.25"}},
        // The export window's own tables: its rows (t(R) prints its range's end as "-200"), under
        // its name.
        {"Pt100",
         "",
         1,
         "18.52",
         "390.48",
         "0.01",
         0,
         {"Pt100", "t(R)", "18.52", "390.48", "0.01"}},
        {"Cu50",
         "",
         0,
         "-50",
         "150",
         "0.1",
         1,
         {"Cu50", "R(t)", "-50", "150", "0.1", "--format", "csv"}},
        // A thermocouple's junction is always one of the window's settings: the name says it.
        {"K", "25", 1, "-1", "20", "0.01", 0, {"K", "t(E)", "-1", "20", "0.01", "--cj", "25"}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.type);
        QTemporaryDir window, cli;
        choose("TypeList", QString::fromLatin1(c.type));
        if (*c.junction) typeOver(field("Junction"), QString::fromLatin1(c.junction));
        QString suggested, said;
        writeTable(c, window.path(), &suggested, &said);

        std::vector<std::string> arguments{"table"};
        arguments.insert(arguments.end(), c.cliArguments.begin(), c.cliArguments.end());
        arguments.insert(arguments.end(), {"--dir", cli.path().toStdString()});
        const auto result = cli::runCli(arguments);
        ASSERT_EQ(result.code, 0) << result.err;
        const QStringList written = QDir(cli.path()).entryList(QDir::Files);
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(suggested, written.front());
        const QByteArray expected = contents(cli.filePath(written.front()));
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(contents(window.filePath(written.front())), expected);
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(window.filePath(written.front()))))
            << said.toStdString();
    }
}

// A long table shows its progress in a box of its own, whose 取消 ends it with nothing left.
TEST_F(TableDialogTest, a_long_table_can_be_cancelled_and_leaves_no_file) {
    QTemporaryDir folder;
    choose("TypeList", QStringLiteral("Ni1000-6180"));
    QString suggested, said;
    whenModal("TableProgress", [](QWidget* progress) {
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    writeTable({"Ni1000-6180", "", 0, "-60", "250", "0.00002", 0, {}}, folder.path(), &suggested,
               &said);
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder.filePath(suggested))))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("已取消"))) << said.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "a cancelled table leaves nothing";
}

TEST_F(TableDialogTest, a_range_it_cannot_take_is_said_in_the_dialog_which_stays_open) {
    choose("TypeList", QStringLiteral("Pt100-3926"));
    QString falling, outside;
    bool stillOpen = false;
    whenModal("TableDialog", [&](QWidget* dialog) {
        auto* start = dialog->findChild<QLineEdit*>(QStringLiteral("TableStart"));
        auto* end = dialog->findChild<QLineEdit*>(QStringLiteral("TableEnd"));
        auto* write = dialog->findChild<QPushButton*>(QStringLiteral("TableWrite"));
        auto* status = dialog->findChild<QLabel*>(QStringLiteral("TableStatus"));
        typeOver(start, QStringLiteral("100"));
        typeOver(end, QStringLiteral("0"));
        typeOver(dialog->findChild<QLineEdit*>(QStringLiteral("TableStep")), QStringLiteral("1"));
        QTest::mouseClick(write, Qt::LeftButton);
        falling = status->text();
        typeOver(start, QStringLiteral("0"));
        typeOver(end, QStringLiteral("900"));
        QTest::mouseClick(write, Qt::LeftButton);
        outside = status->text();
        stillOpen = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("TableCancel")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("Table"), Qt::LeftButton);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(falling.contains(QStringLiteral("100"))) << falling.toStdString();
    EXPECT_TRUE(falling.contains(QStringLiteral("0"))) << falling.toStdString();
    EXPECT_TRUE(outside.contains(QStringLiteral("900"))) << outside.toStdString();
    EXPECT_TRUE(outside.contains(QStringLiteral("Pt100-3926"))) << outside.toStdString();
}

}  // namespace
}  // namespace kelvora
