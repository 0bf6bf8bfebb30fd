// SPDX-License-Identifier: MIT
// A keystroke in Text3 to the converted text in Text4, through the real Qt widgets on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "ui/memory/memory_controls.h"

namespace {

// Times one simulated key press per iteration in a main window that is built, shown and given its
// starting text once, outside the timed loop. keyClick delivers the event before it returns, so
// Text4 can be read straight after it. Message boxes go to a recorder, checked after the loop.
void BM_Keystroke_Text3ToText4(benchmark::State& state) {
    kelvora::ui::RecordingMessageBox messages;
    kelvora::MainWindow window(&messages);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not exposed");
    auto* text3 = window.findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* text4 = window.findChild<QLineEdit*>(QStringLiteral("Text4"));
    QTest::mouseClick(text3, Qt::LeftButton);
    text3->setText(QStringLiteral("100"));
    // The caret has to stand after the last digit: key 1 then appends, and Backspace takes that
    // same digit away.
    text3->end(false);
    bool typed = false;
    for (auto _ : state) {
        // "100" → "1001" → "100": every key converts.
        QTest::keyClick(text3, typed ? Qt::Key_Backspace : Qt::Key_1);
        typed = !typed;
        benchmark::DoNotOptimize(text4->text());
    }
    if (!messages.shown().empty()) state.SkipWithError("a message box was shown");
}
BENCHMARK(BM_Keystroke_Text3ToText4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is built, because its constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvora::setUpApplication(app, kelvora::ui::Language::Chinese);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
