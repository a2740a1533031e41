#pragma once

#include "converter/ConverterCells.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "sheet/Log.h"
#include "traits/ApplyTraits.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runovnik::web {

// What the log went through since the page last looked: emptied, then lines appended.
struct LogChanges {
    bool Cleared = false;
    std::vector<std::string> Appended;
};

class PendingLog final : public LogSink {
public:
    void Clear() override { changes_ = {true, {}}; }
    void AppendLine(std::string_view line) override { changes_.Appended.emplace_back(line); }
    [[nodiscard]] LogChanges Take() { return std::exchange(changes_, {}); }

private:
    LogChanges changes_;
};

// A control of a window, by the design's names.
struct ControlText {
    std::string Form, Name, Text;
};
struct ControlFlag {
    std::string Form, Name;
    bool On;
};

// Everything a page shows after an event: the texts of the cells, which
// controls are enabled and ticked, what happened to the log, which window
// opens or closes, the sentence a reader hears and the error box's text.
struct SessionView {
    std::vector<ControlText> Texts;
    std::vector<ControlFlag> Enabled;
    std::vector<ControlFlag> Ticked;
    LogChanges Log;
    std::string Opens;  // a window to show modally
    std::string Closes; // a window to hide
    std::string Sentence;
    std::string Error; // the error box's text, full stop included
};

// The five windows' rules for one user, driven by the names of the controls
// a page forwards its events from.
class WebSession {
public:
    WebSession();

    SessionView Click(std::string_view form, std::string_view name);
    // A cell the user typed into; the converter reads it at its next click.
    void SetText(std::string_view form, std::string_view name, std::string_view text);
    // A window closed by its frame or the Escape key.
    SessionView Closed(std::string_view form);
    SessionView View();
    void SetDecimalSeparator(std::string_view separator) { separator_ = separator; }

private:
    void Run(SessionView& view, void (WebSession::*action)(std::string_view, std::string_view, SessionView&),
             std::string_view form, std::string_view name);
    void MainWindow(std::string_view form, std::string_view name, SessionView& view);
    void ModifierWindow(std::string_view form, std::string_view name, SessionView& view);
    void TraitsWindow(std::string_view form, std::string_view name, SessionView& view);
    void Fill(SessionView& view);

    PendingLog log_;
    FormulaSheet sheet_{log_};
    ModifierSheet modifiers_{sheet_};
    ConverterCells converter_;
    TraitTicks traitTicks_{};
    std::string separator_ = ".";
};

} // namespace runovnik::web
