// The error box over a huge quote, through the real windows: the box alone,
// from the error to the box drawn and closed by Return, and the whole click
// on ">" that raises it, until the box has been drawn.
#include "converter/CalcError.h"
#include "converter/ErrorBoxText.h"
#include "support/WindowDriver.h"
#include "ui/startup/ErrorBox.h"
#include "ui/startup/Program.h"
#include "ui/windows/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace runovnik {
namespace {

const WindowDriver& Driver()
{
    static const WindowDriver driver([](const QString& problem) {
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        std::exit(1);
    });
    return driver;
}

std::string Pasted(bool words)
{
    std::string text;
    if (words) {
        for (int i = 0; i < 333'334; ++i)
            text += "ab ";
        return text;
    }
    return "BEGIN" + std::string(1'000'000 - 8, 'x') + "END";
}

void CloseWithReturn(QMessageBox* box)
{
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

QMessageBox* ShownBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        Driver().Report(QStringLiteral("no error box"));
    QCoreApplication::processEvents();
    box->repaint();
    return box;
}

// The box alone: its text from the error, shown, drawn and closed.
void ErrorBoxOfAHugeQuote(benchmark::State& state)
{
    Program program;
    program.Form1().show();
    QCoreApplication::processEvents();
    const CalcError error = NotAnInteger(Pasted(state.range(0) != 0));
    for (auto _ : state) {
        ShowErrorBox(QString::fromStdString(ErrorBoxText(error)));
        CloseWithReturn(ShownBox());
    }
}
BENCHMARK(ErrorBoxOfAHugeQuote)->ArgName("words")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The whole click on ">" under the pasted bonus: the conversion, the
// windows' refresh, the redrawn cell that holds the text, and the box.
void ClickOnAHugeBonus(benchmark::State& state)
{
    Program program;
    program.SetErrorDisplay(&ShowErrorBox);
    program.Form1().show();
    QCoreApplication::processEvents();
    Driver().Find<QLineEdit>(program.Form1(), QStringLiteral("Edit11"))
        ->setText(QString::fromStdString(Pasted(state.range(0) != 0)));
    auto* convert = Driver().Find<QWidget>(program.Form1(), QStringLiteral("Button19"));
    for (auto _ : state) {
        ClickWidget(convert);
        QMessageBox* box = ShownBox();
        state.PauseTiming();
        CloseWithReturn(box);
        state.ResumeTiming();
    }
}
BENCHMARK(ClickOnAHugeBonus)->ArgName("words")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
} // namespace runovnik

int main(int argc, char* argv[])
{
    runovnik::OffscreenApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
