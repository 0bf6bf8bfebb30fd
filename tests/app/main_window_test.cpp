// SPDX-License-Identifier: MIT
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <sstream>

#include "app/show_requests.h"
#include "common/version.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"
#include "ui/qt/caption_frame.h"

namespace kelvora {
namespace {

using namespace testing_support;
using Shown = ui::RecordingMessageBox::Shown;

// Gives each test a main window of its own, already on screen, and keeps the message boxes it
// raises in `messages`, where text and title can be compared.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        // Geometry, grabbed pixels and clicks mean little before the window is exposed. A fatal
        // failure in SetUp() makes gtest skip the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a
        // function that returns a pointer. A missing widget is reported by its name and the caller
        // gets null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }

    // A window's shortcuts are its own while it is the active window.
    void activate() {
        window.activateWindow();
        // activateWindow() only asks the window system, so the wait runs the event loop until the
        // answer has arrived. Keys sent earlier could miss the shortcuts.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    }
    void pressOnActiveWindow(QKeyCombination keys) {
        activate();
        QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
    }
    QString text(const char* name) { return field(name)->text(); }

    // Every text `name` shows while the action runs, in order.
    template <typename Action>
    QStringList textsOf(const char* name, Action action) {
        QStringList seen;
        // Connected before the action, so that the first change is caught too. The lambda writes
        // into the local `seen`, which is why the connection is cut before returning.
        auto connection = QObject::connect(field(name), &QLineEdit::textChanged, field(name),
                                           [&](const QString& t) { seen << t; });
        action();
        QObject::disconnect(connection);
        return seen;
    }

    // Declared before `window`, which is given its address: members are built in this order and
    // destroyed in reverse, so the recorder outlives the window.
    ui::RecordingMessageBox messages;
    MainWindow window{&messages};
};

TEST_F(MainWindowTest, starts_with_k_and_pt100_at_zero_and_both_temperatures_as_input) {
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "K");
    EXPECT_EQ(text("Text3"), "0");
    EXPECT_EQ(text("Text4"), "0.000");
    EXPECT_TRUE(find<QRadioButton>("Option1_1")->isChecked());
    EXPECT_EQ(text("Text1"), "0");
    EXPECT_EQ(text("Text2"), "100.000");
    EXPECT_EQ(find<QLabel>("Label8")->text(), "K型分度");
    EXPECT_TRUE(window.model().thermocouple().TcTempIsInput);
    EXPECT_TRUE(window.model().rtd().RtdTempIsInput);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainWindowTest, caption_size_logo_and_colours_are_as_designed) {
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Kelvora\u3000V%1.%2").arg(kVersionMajor).arg(kVersionMinor));
    // The outer size, frame included: 8695 by 4755 twips, centred on the screen by its frame.
    EXPECT_EQ(window.frameGeometry().size(), QSize(580, 317));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // QRect::center() works in whole pixels, so an even width or height can put the two centres
    // one pixel apart. The limit is on both axes together.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1);
    EXPECT_EQ(find("Image5")->pos(), QPoint(141, 0));  // 2120 twips from the left
    EXPECT_EQ(find("Frame1")->geometry(), QRect(280, 72, 289, 217));
    EXPECT_EQ(find("Text3")->geometry(), QRect(72, 16, 129, 33));
    EXPECT_EQ(find("Option1_10")->pos(), QPoint(200, 64));

    // grab() draws the window without the system's frame, so the pixels are counted from the
    // client area's corner. Widget and image coordinates agree at a device pixel ratio of 1.
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(3, 3)), QColor(213, 222, 242)) << "window background";
    // The point is mapped from the field to the window, as the image is the whole window's. Four
    // pixels in, it lies past the field's border.
    const QPoint inText3 = find("Text3")->mapTo(&window, QPoint(4, 4));
    EXPECT_EQ(QColor(shot.pixel(inText3)), QColor(192, 255, 255)) << "field background";
}

TEST_F(MainWindowTest, the_frame_captions_show_whole_above_the_controls_below_them) {
    for (const auto& [frameName, below] : {std::pair{"Frame2", "Combo1"}, {"Frame1", "Shape1"}}) {
        auto* frame = find<ui::CaptionFrame>(frameName);
        const QRect caption = frame->captionRect();
        // An empty rectangle intersects nothing, so without this check a caption that was never
        // laid out would pass the next one.
        ASSERT_FALSE(caption.isEmpty()) << frameName;
        EXPECT_FALSE(caption.intersects(find(below)->geometry()))
            << below << " covers " << frameName;
        // Three quarters of the ascent in whole numbers: an ascent of 13 asks for at least 39 / 4
        // = 9 pixels.
        EXPECT_GE(caption.height(), QFontMetrics(frame->captionFont()).ascent() * 3 / 4)
            << "the caption holds its glyphs";
    }
}

TEST_F(MainWindowTest, the_type_list_is_a_flat_light_green_face) {
    // A style that shades its combo boxes would give the points near the top and the bottom
    // different colours, so one colour at all three shows a flat face.
    auto* combo = find<QComboBox>("Combo1");
    const QImage face = combo->grab().toImage();
    // Away from the edge, the letter and the arrow: the face's own colour, the same all over.
    for (const QPoint p : {QPoint(face.width() / 2, 3), QPoint(face.width() / 2, face.height() - 4),
                           QPoint(face.width() - 40, face.height() / 2)})
        EXPECT_EQ(QColor(face.pixel(p)), QColor(192, 255, 192)) << p.x() << "," << p.y();
}

TEST_F(MainWindowTest, typing_into_text3_converts_on_every_keystroke) {
    clickWidget(field("Text3"));
    // The field holds 1, 10 and then 100, and each gives one result. Three entries also show that
    // typing over the old 0 causes no conversion of its own.
    const QStringList emf = textsOf("Text4", [&] { typeOver(field("Text3"), "100"); });
    EXPECT_EQ(emf, (QStringList{"0.039", "0.397", "4.096"}));
    EXPECT_EQ(text("Text4"), "4.096");
}

TEST_F(MainWindowTest, typing_1000_into_text1_converts_three_times_then_warns) {
    clickWidget(field("Text1"));
    const QStringList resistance = textsOf("Text2", [&] { typeOver(field("Text1"), "1000"); });
    // 1, 10 and 100 are in range. The fourth key makes 1000, above the limit of 850, so the result
    // falls back to 0.000 and exactly one warning is recorded.
    EXPECT_EQ(resistance, (QStringList{"100.391", "103.903", "138.506", "0.000"}));
    EXPECT_EQ(messages.shown(),
              (std::vector<Shown>{{"超出Pt100　-200℃～850℃　的范围！", "超出范围"}}));
}

TEST_F(MainWindowTest, a_field_reached_by_tab_does_not_become_the_input) {
    clickWidget(field("Text3"));
    // Tab moves the focus without a click, and it is the click that makes a field the input. The 5
    // typed next therefore stays plain text and converts nothing.
    QTest::keyClick(field("Text3"), Qt::Key_Tab);
    ASSERT_TRUE(field("Text4")->hasFocus());
    QTest::keyClicks(field("Text4"), "5");  // over the text Tab selected
    EXPECT_EQ(text("Text4"), "5");
    EXPECT_EQ(text("Text3"), "0") << "the temperature field is still the input";
}

TEST_F(MainWindowTest, choosing_a_type_converts_zero_in_its_panel) {
    // The EMF is made the input first, so that the checks below can see the choice of a type put
    // both the values and the direction back to temperature.
    clickWidget(field("Text4"));
    typeOver(field("Text4"), "10");
    chooseEntry(find<QComboBox>("Combo1"), 5);  // E
    EXPECT_EQ(find<QLabel>("Label8")->text(), "E型分度");
    EXPECT_EQ(text("Text3"), "0");
    EXPECT_EQ(text("Text4"), "0.000");
    EXPECT_TRUE(window.model().thermocouple().TcTempIsInput);

    clickOption(find<QRadioButton>("Option1_6"));  // BA1
    EXPECT_EQ(text("Text1"), "0");
    EXPECT_EQ(text("Text2"), "46.000");
    // The number in the option's name is the index the model keeps: Option1_6 gives 6.
    EXPECT_EQ(window.model().rtdSelection().RtdTypeIndex, 6);
}

TEST_F(MainWindowTest, the_toggle_narrows_and_widens_the_window_and_keeps_the_panel) {
    clickWidget(field("Text2"));
    // Typed as a resistance, 138.5055 gives 100.00 in Text1. Neither that value nor the direction
    // is the one at start, so finding both after the toggle shows the panel was hidden and not
    // reset.
    typeOver(field("Text2"), "138.5055");
    clickWidget(find("Image2"));
    EXPECT_EQ(window.frameGeometry().width(), 280);  // Frame1's left, 4200 twips
    EXPECT_FALSE(find("Frame1")->isVisible());
    EXPECT_FALSE(find("Image2")->isVisible());
    EXPECT_TRUE(find("Image1")->isVisible());

    clickWidget(find("Image1"));
    EXPECT_EQ(window.frameGeometry().width(), 580);
    EXPECT_TRUE(find("Frame1")->isVisible());
    EXPECT_TRUE(find("Image2")->isVisible());
    EXPECT_EQ(text("Text1"), "100.00");
    EXPECT_TRUE(window.model().rtd().RtdResIsInput);
}

TEST_F(MainWindowTest, toolbar_pictures_carry_their_tooltips_and_the_pointing_hand) {
    const std::pair<const char*, const char*> tips[] = {{"Image4", "热工资料... (F1)"},
                                                        {"Image6", "导出分度表... (Ctrl+S)"},
                                                        {"Image7", "精彩推荐..."},
                                                        {"Image3", "关于..."},
                                                        {"Image8", "悬浮窗模式... (Ctrl+D)"},
                                                        {"Image5", "工程计算... (Ctrl+E)"}};
    for (const auto& [name, tip] : tips) {
        EXPECT_EQ(find(name)->toolTip(), QString::fromUtf8(tip));
        EXPECT_EQ(find(name)->cursor().shape(), Qt::PointingHandCursor) << name;
    }
    // Unlike the pictures in the list, the one that widens the window keeps the ordinary arrow.
    EXPECT_EQ(find("Image1")->cursor().shape(), Qt::ArrowCursor);
}

// Each key opens what its picture opens (the tooltips above name the keys).
TEST_F(MainWindowTest, every_shortcut_opens_its_window) {
    const struct {
        QKeyCombination keys;
        const char* opens;  // the modal window's name
    } modal[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_S), "FrmOutput"},
        {QKeyCombination(Qt::Key_F1), "FrmDoc"},
    };
    for (const auto& c : modal) {
        QString seen;
        activate();  // before the timer: waiting for it runs the event loop
        // A modal window runs its own event loop inside the key press, so keyClick() below returns
        // only once that window has closed. The timer is queued beforehand and fires within that
        // loop, where it notes the name and sends Escape; set after the key press, it would come
        // too late.
        QTimer::singleShot(0, &window, [&] {
            QWidget* open = QApplication::activeModalWidget();
            ASSERT_NE(open, nullptr);
            seen = open->objectName();
            QTest::keyClick(open, Qt::Key_Escape);  // Escape closes a modal window
        });
        QTest::keyClick(&window, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(seen, QString::fromLatin1(c.opens));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.opens << " is still open";
    }

    // The floating window is not modal: the key press returns at once and the window is looked up
    // afterwards, with no timer.
    pressOnActiveWindow(QKeyCombination(Qt::ControlModifier, Qt::Key_D));
    QWidget* floating = shownWindow("FrmXF");
    ASSERT_NE(floating, nullptr) << "Ctrl+D opens the floating window";
    floating->close();
    QApplication::processEvents();
    ASSERT_TRUE(window.isVisible());

    // Comes last, since it closes the window that the other shortcuts are sent to.
    pressOnActiveWindow(QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
    EXPECT_FALSE(window.isVisible()) << "Ctrl+Q closes the main window, which ends the program";
}

// A field must be clicked before it is typed in, so the keys are pressed there: a line edit
// takes Ctrl+E (end of line) and Ctrl+D (delete) for itself unless it gives them up.
TEST_F(MainWindowTest, every_shortcut_works_from_inside_every_field) {
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        SCOPED_TRACE(name);
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_S), QKeyCombination(Qt::Key_F1)}) {
            // Activated anew for each key, because the window opened in the round before took the
            // activation with it.
            activate();
            clickWidget(field(name));
            // An ASSERT inside the lambda leaves only the lambda, and a timer that never fired
            // would report nothing. The flag shows that a modal window was really found.
            bool opened = false;
            QTimer::singleShot(0, &window, [&] {
                QWidget* open = QApplication::activeModalWidget();
                ASSERT_NE(open, nullptr);
                opened = true;
                QTest::keyClick(open, Qt::Key_Escape);
            });
            QTest::keyClick(field(name), keys.key(), keys.keyboardModifiers());
            EXPECT_TRUE(opened) << QKeySequence(keys).toString().toStdString();
        }

        activate();
        clickWidget(field(name));
        QTest::keyClick(field(name), Qt::Key_E, Qt::ControlModifier);
        QWidget* engineer = shownWindow("EngineerWindow");
        ASSERT_NE(engineer, nullptr) << "Ctrl+E";
        // The pointer is used again below: closing hides this window without deleting it, and
        // Ctrl+E from the floating window is expected to show the same object.
        engineer->close();

        activate();
        clickWidget(field(name));
        QTest::keyClick(field(name), Qt::Key_D, Qt::ControlModifier);
        QWidget* floating = shownWindow("FrmXF");
        ASSERT_NE(floating, nullptr) << "Ctrl+D";
        // The floating window has fields under the same names as the main window's, so the loop's
        // name finds the counterpart.
        auto* floatingField = floating->findChild<QLineEdit*>(name);
        floating->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == floating; }));
        clickWidget(floatingField);
        QTest::keyClick(floatingField, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(engineer->isVisible()) << "Ctrl+E from the floating window's field";
        engineer->close();
        floating->close();
        // Carries out pending deleteLater() requests now, which otherwise wait for an outer event
        // loop, so that the next field's search does not meet a window closed in this round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    activate();
    // Tried from one field only and after the loop, as it closes the main window.
    clickWidget(field("Text3"));
    QTest::keyClick(field("Text3"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible()) << "Ctrl+Q";
}

TEST_F(MainWindowTest, every_control_has_an_accessible_name) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The picture button is recognised by its qualified class name as a string, so renaming
        // the class or its namespace would drop it from this check without a compile error.
        const bool named = qobject_cast<QAbstractButton*>(control) ||
                           qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QGroupBox*>(control) ||
                           control->inherits("kelvora::ui::PictureButton");
        if (!named || control->objectName().isEmpty()) continue;
        if (auto* frame = qobject_cast<QGroupBox*>(control); frame && frame->title().isEmpty())
            continue;  // a frame without a caption only groups
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_EQ(find("Image1")->accessibleName(), QStringLiteral("显示热电阻分度"));
    EXPECT_EQ(find("Image2")->accessibleName(), QStringLiteral("隐藏热电阻分度"));
    EXPECT_EQ(find("Image5")->accessibleName(), QStringLiteral("工程计算"));
}

// Where the second start's socket goes, a link is taken over (not what it names); a FIFO, a
// file or a directory there is not the program's, and stays.
TEST(ShowRequestsTest, take_the_place_of_a_link_but_not_of_a_fifo) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString channel = runtime.filePath("kelvora.socket");
    const QByteArray path = QFile::encodeName(channel);
    QWidget mainWindow;
    // The listener is local to the lambda and ends with it, which leaves the path free for the
    // mkfifo() below; that call fails when anything already stands there.
    const auto answers = [&] {
        std::ostringstream warnings;
        ShowRequests requests(mainWindow);
        requests.listen(channel, warnings);
        return ShowRequests::ask(channel) && warnings.str().empty();
    };
    ASSERT_EQ(mkfifo(QFile::encodeName(runtime.filePath("elsewhere")).constData(), 0600), 0);
    // The link's relative target is resolved from the link's own directory, so it names the FIFO
    // made just above.
    ASSERT_EQ(symlink("elsewhere", path.constData()), 0);
    EXPECT_TRUE(answers()) << "over a link";
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    std::ostringstream warnings;
    ShowRequests(mainWindow).listen(channel, warnings);
    EXPECT_NE(warnings.str().find("no socket"), std::string::npos) << warnings.str();
    struct stat info {};
    // lstat() describes the entry itself, where stat() would follow a link, so a FIFO replaced by
    // a link to one would not pass.
    ASSERT_EQ(lstat(path.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO stays";
    ASSERT_EQ(lstat(QFile::encodeName(runtime.filePath("elsewhere")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "a link goes, not what it names";
}

// Qt closes a local server that cannot accept a connection, as when the process is out of
// descriptors, and removes its socket: every later start then found nobody. It listens again.
TEST(ShowRequestsTest, listen_again_after_running_out_of_descriptors) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString channel = runtime.filePath("kelvora.socket");
    QWidget mainWindow;
    std::ostringstream warnings;
    ShowRequests requests(mainWindow);
    requests.listen(channel, warnings);
    ASSERT_TRUE(QFile::exists(channel)) << warnings.str();

    // Callers in a process of their own, which stay connected: the descriptors that run out
    // are this process's, as the server accepts them.
    int release[2];
    // The pipe keeps the callers waiting: read() in the child blocks until the last write end is
    // closed.
    ASSERT_EQ(pipe(release), 0);
    // Forked before the limit is lowered, since a child inherits its parent's limits and would
    // itself run short.
    const pid_t callers = fork();
    ASSERT_GE(callers, 0);
    // The child first closes its own copy of the write end, or its read() would never see the end
    // of the pipe.
    if (callers == 0) {
        ::close(release[1]);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(channel).constData(),
                     sizeof address.sun_path - 1);
        // 64 connections are far more than the 16 spare descriptors left to the server below. They
        // are deliberately kept open, as the server's ends would be freed if the callers hung up.
        for (int i = 0; i < 64; ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                break;
        }
        char done;
        [[maybe_unused]] const ssize_t n = read(release[0], &done, 1);
        // Ends the child here, without the exit handlers and buffered output copied from the
        // parent, so that the test does not go on in two processes.
        std::_Exit(0);
    }
    ::close(release[0]);
    // Closing the write end comes first: it ends the child's read(), while waitpid() before it
    // would wait forever.
    const auto releaseCallers = [&] {
        ::close(release[1]);
        waitpid(callers, nullptr, 0);
    };
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit few = limit;
    // Only the soft limit is lowered, so it can be raised again up to the untouched hard one. With
    // 30 entries counted it becomes 46.
    few.rlim_cur = rlim_t(QDir(QStringLiteral("/proc/self/fd")).count()) + 16;
    // EXPECT here and in the wait, so that a failure still reaches the lines that restore the
    // limit and release the callers.
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    // The wait also runs the event loop in which the server accepts the callers, so this is where
    // the descriptors run out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(channel); }, 5000))
        << "the descriptors did not run out";
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    releaseCallers();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(channel); }, 5000))
        << "it does not listen again";
    // The file's presence alone does not prove a listener, so a request has to be answered as
    // well.
    EXPECT_TRUE(ShowRequests::ask(channel));
}

}  // namespace
}  // namespace kelvora
