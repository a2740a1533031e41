// Renders the program's windows in telling states to PNG, headless, and
// with --check lists every caption that does not fit its control.
//
//   runovnik_screenshots [--scale N] [--check] [OUTPUT_FOLDER]

#include "ClipCheck.h"
#include "Stage.h"

#include "support/WindowDriver.h"
#include "ui/startup/ErrorBox.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runovnik::screenshots {

namespace {

// Play is a plain function pointer, so the lambdas in the table cannot capture anything; all they
// work on comes through the Stage. Window is looked up only after Play has returned, so it may
// name a window that the steps themselves open.
struct Scene {
    const char* Name;   // of the PNG file
    const char* Window; // object name of the window shown in it
    void (*Play)(Stage&);
};

QString S(const char* text) { return QString::fromUtf8(text); }

// Each scene starts from a fresh program with the main window shown.
const Scene kScenes[] = {
    {"main-start", "Form1", [](Stage&) {}},
    {"main-barrier", "Form1",
     [](Stage& s) {
         s.Trigger(S("Oprogramu1"));
         s.Click(S("Button6"));
         s.Click(S("Button6"));
     }},
    {"main-tsunami", "Form1", [](Stage& s) { s.Trigger(S("sunamizhlny1")); }},
    {"main-converter", "Form1",
     [](Stage& s) {
         s.Type(S("Edit11"), S("10"));
         s.Click(S("Button19"));
         s.Type(S("Edit14"), S("25"));
         s.Click(S("Button22"));
         s.Type(S("Edit15"), S("30"));
         s.Click(S("Button23"));
     }},
    {"main-log", "Form1",
     [](Stage& s) {
         // The steps name no window: each name is looked up in the modal window if one is open,
         // otherwise in the main one. The same name, such as Button2 in this scene, can thus reach
         // different controls, and moving a step may change which one is clicked.
         s.Trigger(S("Oprogramu1"));
         s.Click(S("Button6"));
         s.Click(S("Button25"));
         s.Trigger(S("Filt"));
         s.Click(S("Button19"));
         s.Click(S("Button2"));
         s.Click(S("Button1"));
         s.Trigger(S("Rysy1"));
         s.Click(S("CheckBox1"));
         s.Click(S("CheckBox7"));
         s.Click(S("Button2"));
     }},
    {"error-box", "ErrorBox", [](Stage&) { ShowErrorBox(S("'1,5' is not a valid integer value.")); }},
    {"about", "Form2", [](Stage& s) { s.Trigger(S("Oprogramu3")); }},
    {"help", "Form3", [](Stage& s) { s.Trigger(S("Npovda2")); }},
    {"modifiers", "Form4",
     [](Stage& s) {
         s.Trigger(S("Oprogramu1"));
         s.Click(S("Button25"));
     }},
    {"modifiers-maskovani", "Form4",
     [](Stage& s) {
         s.Trigger(S("Oprogramu1"));
         s.Click(S("Button25"));
         s.Trigger(S("Mask"));
         s.Click(S("CheckBox1"));
         s.Click(S("Button23"));
         s.Click(S("Button23"));
         s.Click(S("CheckBox2"));
     }},
    {"traits", "Form5",
     [](Stage& s) {
         s.Trigger(S("Oprogramu1"));
         s.Trigger(S("Rysy1"));
     }},
};

// Scale stays text because it goes unchanged into the file names and the QT_SCALE_FACTOR variable.
// An empty Folder means that no picture is saved, which ParseArguments accepts only together with
// Check.
struct Options {
    std::string Scale = "1";
    bool Check = false;
    QString Folder;
};

[[noreturn]] void Usage()
{
    std::fputs("usage: runovnik_screenshots [--scale N] [--check] [OUTPUT_FOLDER]\n"
               "  renders every scene to OUTPUT_FOLDER/NAME.png (NAME@Nx.png when N is not 1);\n"
               "  --check lists each label and button whose text does not fit and fails if any\n",
               stderr);
    // Status 2 tells a wrong command line apart from a run that failed, which ends with 1.
    std::exit(2);
}

Options ParseArguments(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // When "--scale" comes last without a value, this test fails, the leading dash keeps it
        // from being taken as the folder, and it ends in Usage.
        if (argument == "--scale" && i + 1 < argc) {
            options.Scale = argv[++i];
            char* end = nullptr;
            const double scale = std::strtod(options.Scale.c_str(), &end);
            // "1.5" passes; "2x" stops at the x and is refused. An empty value reads as 0 and
            // fails the range. The range is written as a negated condition so that "nan", for
            // which both comparisons are false, is refused too.
            if (*end != '\0' || !(scale > 0.0 && scale <= 8.0))
                Usage();
        } else if (argument == "--check") {
            options.Check = true;
        } else if (!argument.starts_with('-') && options.Folder.isEmpty()) {
            options.Folder = QString::fromLocal8Bit(argv[i]);
        } else {
            Usage();
        }
    }
    if (options.Folder.isEmpty() && !options.Check)
        Usage();
    return options;
}

// The offscreen platform warns of every dialog that it cannot pass on size
// hints or a raise to a window system it does not have.
QtMessageHandler standardHandler = nullptr;

// Drops messages by their opening words alone and hands everything else to the handler that was
// installed before, or prints it when there was none.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

void Print(FILE* stream, const QString& line) { std::fprintf(stream, "%s\n", line.toUtf8().constData()); }

// Goes on to the next scene after a failure, so one run reports them all, and returns the exit
// status. Steps that could not be taken, a window not shown, a picture not written and, with
// Check, any clipped text make it 1; texts from the error display are only printed.
int Run(const Options& options)
{
    const QString suffix = options.Scale == "1" ? QString() : QStringLiteral("@%1x").arg(S(options.Scale.c_str()));
    if (!options.Folder.isEmpty() && !QDir().mkpath(options.Folder)) {
        Print(stderr, QStringLiteral("cannot create %1").arg(options.Folder));
        return 1;
    }

    bool failed = false;
    // Each finding once, with the scenes that show it.
    std::vector<std::pair<QString, QStringList>> clipped;
    for (const Scene& scene : kScenes) {
        const QString name = S(scene.Name);
        // Declared inside the loop so that each scene's program is destroyed before the next one
        // starts, also on continue. The window found below must not be used beyond this iteration.
        Stage stage;
        scene.Play(stage);
        for (const QString& error : stage.errors)
            Print(stderr, QStringLiteral("%1: the error display showed: %2").arg(name, error));
        // A scene that cannot be played as written shows something else.
        for (const QString& problem : stage.problems)
            Print(stderr, QStringLiteral("%1: %2").arg(name, problem));
        failed = failed || !stage.problems.isEmpty();

        QWidget* window = Stage::Window(S(scene.Window));
        if (!window) {
            Print(stderr, QStringLiteral("%1: window %2 is not shown").arg(name, S(scene.Window)));
            failed = true;
            continue;
        }
        if (!options.Folder.isEmpty()) {
            const QString file = QDir(options.Folder).filePath(name + suffix + QStringLiteral(".png"));
            // The picture is in device pixels: at scale 2, a window of 400 x 300 is saved as 800 x
            // 600.
            if (!window->grab().save(file)) {
                Print(stderr, QStringLiteral("%1: cannot write %2").arg(name, file));
                failed = true;
            }
        }
        if (options.Check) {
            for (const QString& finding : FindClippedText(*window)) {
                // Findings are compared as whole texts, sizes included. A label clipped alike in
                // "main-start" and "main-log" makes one entry with both names, while a different
                // needed size makes a second entry. The linear search keeps them in the order they
                // were first met.
                auto known = std::find_if(clipped.begin(), clipped.end(),
                                          [&](const auto& entry) { return entry.first == finding; });
                if (known == clipped.end())
                    clipped.emplace_back(finding, QStringList{name});
                else
                    known->second << name;
            }
        }
    }

    if (options.Check) {
        // Findings go to standard output and failures to standard error, so the list can be
        // redirected on its own.
        for (const auto& [finding, scenes] : clipped)
            Print(stdout, QStringLiteral("clipped: %1 [%2]").arg(finding, scenes.join(QStringLiteral(", "))));
        Print(stdout, QStringLiteral("%1 clipped at scale %2").arg(clipped.size()).arg(S(options.Scale.c_str())));
        failed = failed || !clipped.empty();
    }
    return failed ? 1 : 0;
}

} // namespace

} // namespace runovnik::screenshots

int main(int argc, char* argv[])
{
    using namespace runovnik::screenshots;
    // A wrong command line ends the process here, before any file or application object is made.
    const Options options = ParseArguments(argc, argv);

    // The offscreen screen is 800 x 600 device pixels unless told otherwise;
    // scaled, that is too small for the windows, and message boxes wrap their
    // text to it. Give it a full-HD logical size at every scale.
    QTemporaryFile screens;
    // At scale 1.5 this gives 2880 x 1620 device pixels, which is 1920 x 1080 logical ones. The
    // conversion has to stay ahead of the application object: on Unix, Qt's adopts the user's
    // locale, and with a decimal comma "1.5" would then be read as 1.
    const int width = static_cast<int>(std::lround(1920 * std::stod(options.Scale)));
    const int height = static_cast<int>(std::lround(1080 * std::stod(options.Scale)));
    if (!screens.open()
        || screens.write(QStringLiteral(R"({"screens": [{"name": "screenshots", "x": 0, "y": 0, )"
                                        R"("width": %1, "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                             .arg(width)
                             .arg(height)
                             .toUtf8())
               < 0
        || !screens.flush()) {
        std::fputs("cannot write the screen configuration\n", stderr);
        return 1;
    }
    // Both must be in place before the application object reads them.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(screens.fileName()));
    qputenv("QT_SCALE_FACTOR", options.Scale.c_str());

    // Installed before the application object, so that messages from its construction pass through
    // the filter as well.
    standardHandler = qInstallMessageHandler(QuietHandler);
    runovnik::OffscreenApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("runovnik"));
    return Run(options);
}
