// Runs one whole click of a kind (the mouse press and release, the rules, the
// refresh of every window and its repaint) with callgrind collecting only
// around it. Run under `valgrind --tool=callgrind --collect-atstart=no`;
// bench/click-cost.sh does that for every kind and prints the table.
#include "support/WindowDriver.h"
#include "ui/startup/Program.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QApplication>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

using runovnik::Program;

// A click that cannot be made would count something else.
const runovnik::WindowDriver kDriver([](const QString& problem) {
    std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    std::exit(1);
});

// Events are processed before returning, so the repaints a trigger has queued are finished inside
// the step that caused them. Click and Type do the same, which keeps leftovers of the preparation
// out of the counted part.
void Trigger(QWidget& window, const char* name)
{
    kDriver.Trigger(window, QString::fromLatin1(name));
    QCoreApplication::processEvents();
}

void Click(QWidget& window, const char* name)
{
    kDriver.Click(window, QString::fromLatin1(name));
    QCoreApplication::processEvents();
}

void Type(QWidget& window, const char* name, const char* text)
{
    kDriver.Type(window, QString::fromLatin1(name), QString::fromLatin1(text));
    QCoreApplication::processEvents();
}

// One measurable action. Prepare brings a fresh, already shown program to the point just before
// the click and is not counted; Click holds what is.
struct ClickKind {
    std::string_view Name;
    std::function<void(Program&)> Prepare;
    std::function<void(Program&)> Click;
};

// The name is also the command-line argument. It has to be unique, since main runs the first match
// and returns.
const ClickKind kKinds[] = {
    {"choose-formula", [](Program&) {}, [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); }},
    {"step", [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); }, [](Program& p) { Click(p.Form1(), "Button6"); }},
    {"clear-all", [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); }, [](Program& p) { Click(p.Form1(), "Button26"); }},
    {"bonus-to-metres", [](Program& p) { Type(p.Form1(), "Edit11", "20"); },
     [](Program& p) { Click(p.Form1(), "Button19"); }},
    {"metres-to-bonus", [](Program& p) { Type(p.Form1(), "Edit12", "10"); },
     [](Program& p) { Click(p.Form1(), "Button20"); }},
    {"bonus-to-kilograms", [](Program& p) { Type(p.Form1(), "Edit13", "20"); },
     [](Program& p) { Click(p.Form1(), "Button21"); }},
    {"kilograms-to-bonus", [](Program& p) { Type(p.Form1(), "Edit14", "100"); },
     [](Program& p) { Click(p.Form1(), "Button22"); }},
    {"bonus-to-time", [](Program& p) { Type(p.Form1(), "Edit15", "150"); },
     [](Program& p) { Click(p.Form1(), "Button23"); }},
    {"time-to-bonus", [](Program& p) { Type(p.Form1(), "Edit18", "1"); Type(p.Form1(), "Edit17", "5"); },
     [](Program& p) { Click(p.Form1(), "Button24"); }},
    {"choose-modifier",
     [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); Click(p.Form1(), "Button25"); },
     [](Program& p) { Trigger(p.Form4(), "Mask"); }},
    {"modifier-step",
     [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); Click(p.Form1(), "Button25"); Trigger(p.Form4(), "Filt"); },
     [](Program& p) { Click(p.Form4(), "Button19"); }},
    {"box-rule",
     [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); Click(p.Form1(), "Button25"); Trigger(p.Form4(), "Mask"); },
     [](Program& p) { Click(p.Form4(), "CheckBox1"); }},
    {"pridej",
     [](Program& p) { Trigger(p.Form1(), "Oprogramu1"); Click(p.Form1(), "Button25"); Trigger(p.Form4(), "Filt"); },
     [](Program& p) { Click(p.Form4(), "Button2"); }},
    {"pouzit",
     [](Program& p) {
         // All of this is preparation: a formula, the Rysy1 menu item, then a box on Form5. Only
         // the press of Button2 below is counted.
         Trigger(p.Form1(), "Oprogramu1");
         Trigger(p.Form1(), "Rysy1");
         Click(p.Form5(), "CheckBox1");
     },
     [](Program& p) { Click(p.Form5(), "Button2"); }},
};

} // namespace

int main(int argc, char* argv[])
{
    runovnik::OffscreenApplication app(argc, argv);
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    for (const ClickKind& kind : kKinds) {
        if (wanted == "--list") {
            std::printf("%.*s\n", static_cast<int>(kind.Name.size()), kind.Name.data());
            continue;
        }
        if (kind.Name != wanted)
            continue;
        // A first program takes Qt's one-time set-up of the widgets involved,
        // so that what is counted is a click.
        for (const bool counted : {false, true}) {
            Program program;
            program.SetErrorDisplay([](const QString&) {});
            program.Form1().show();
            QCoreApplication::processEvents();
            kind.Prepare(program);
            if (counted)
                CALLGRIND_TOGGLE_COLLECT;
            kind.Click(program);
            if (counted)
                CALLGRIND_TOGGLE_COLLECT;
        }
        return 0;
    }
    return wanted == "--list" ? 0 : 2;
}
