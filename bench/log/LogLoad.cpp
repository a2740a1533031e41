// 100,000 log lines appended by "Přidej" through the real windows, timed per
// thousand: the cost of an append has to stay flat however long the log is.
#include "support/WindowDriver.h"
#include "ui/startup/Program.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    runovnik::OffscreenApplication app(argc, argv);
    constexpr int kLines = 100'000;
    constexpr int kBatch = 1'000;
    const runovnik::WindowDriver driver([](const QString& problem) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        std::exit(1);
    });

    runovnik::Program program;
    program.Form1().show();
    driver.Trigger(program.Form1(), QStringLiteral("Oprogramu1"));
    driver.Click(program.Form1(), QStringLiteral("Button25"));
    QCoreApplication::processEvents();
    driver.Trigger(program.Form4(), QStringLiteral("Filt"));
    auto* add = driver.Find<QPushButton>(program.Form4(), QStringLiteral("Button2"));

    using Clock = std::chrono::steady_clock;
    std::vector<double> batchMs;
    for (int batch = 0; batch < kLines / kBatch; ++batch) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            runovnik::ClickWidget(add);
            QCoreApplication::processEvents();
            // The program's event loop deletes at every turn what Qt deletes
            // later (the main window's layout leaves an animation behind at
            // each pass); a bench without a loop of its own must do that itself.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        batchMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    const auto* memo = driver.Find<QPlainTextEdit>(program.Form1(), QStringLiteral("Memo1"));
    std::printf("lines in the log: %d\n", memo->document()->blockCount());
    std::printf("%10s %12s\n", "lines", "ms/1000");
    for (std::size_t i = 0; i < batchMs.size(); ++i)
        if (i % 10 == 0 || i + 1 == batchMs.size())
            std::printf("%10zu %12.1f\n", (i + 1) * kBatch, batchMs[i]);
    // The first batch also pays for the window's first layout; compare it
    // with the last as the target asks, and show the median alongside.
    std::vector<double> sorted = batchMs;
    std::sort(sorted.begin(), sorted.end());
    std::printf("last/first thousand: %.2f (target <= 1.5); median batch %.1f ms\n",
                batchMs.back() / batchMs.front(), sorted[sorted.size() / 2]);
    program.Form4().reject();
    return 0;
}
