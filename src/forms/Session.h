#pragma once

#include "converter/ConverterCells.h"
#include "forms/ControlRef.h"
#include "forms/MemoText.h"
#include "forms/WindowActions.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "traits/ApplyTraits.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runovnik {

// What a front end does after one user event.
struct Outcome {
    bool Handled = false;  // false: no such control, a disabled one, or one behind the open window
    // The error boxes' texts in order, full stops included and long quotes
    // shortened; empty: no failure.
    // Each box is titled kProgramTitle and has one "OK".
    std::vector<std::string> Errors;
    // Where each box's quote of a cell lies in its text: first byte, bytes.
    std::vector<std::pair<std::size_t, std::size_t>> ErrorQuotes;
    // What a screen reader hears of the result, or after the title of the
    // window the event opened; empty: nothing, also after any failure.
    std::string Sentence;
    std::string Opened;    // a window to show modally over the others
    std::string Closed;    // a window to hide
    std::string Address;   // a web address to open in a browser
};

// The whole program without a window toolkit: the five windows' controls by
// their names, fed with the user's events, and what each control shows. The
// main window, Form1, is always shown; at most one of the others is open
// over it and takes every event while it is.
class Session {
public:
    explicit Session(std::string_view decimalSeparator = ".");
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() = default;

    // The user's decimal symbol, as the locale gives it; "." when it gives none.
    void SetDecimalSeparator(std::string_view separator);

    // A click of a button or a check box, or a choice of a menu item.
    Outcome Click(std::string_view window, std::string_view control);
    // The text of an edit box the user may type into (the converter's cells
    // and the log, Form1's Memo1) as the user left it.
    Outcome Type(std::string_view window, std::string_view control, std::string_view text);
    // The open window's frame closed, or Escape pressed in it.
    Outcome Close(std::string_view window);

    // The window that takes the user's events.
    [[nodiscard]] std::string_view ActiveWindow() const;
    [[nodiscard]] bool Shown(std::string_view window) const;
    // A label's, an edit box's or a memo's text; empty for any other name.
    [[nodiscard]] std::string Text(std::string_view window, std::string_view control) const;
    // A control's or a menu item's; false for a name that is not there.
    [[nodiscard]] bool Enabled(std::string_view window, std::string_view control) const;
    [[nodiscard]] bool Ticked(std::string_view window, std::string_view control) const;
    // The log's lines as the main window shows them, the user's edits included.
    [[nodiscard]] std::vector<std::string> LogLines() const;
    // Where the focus goes from a step button that its own click disabled:
    // the other button of its row, so that the next press cannot step
    // another row unheard; empty for any other control.
    [[nodiscard]] std::string FocusAfterDisabling(std::string_view window, std::string_view control) const;

    // Everything the windows show that an event may change, keyed by window
    // and control: "Form1:shown", "Form1.Label15" (a text),
    // "Form1.Button6:enabled" and "Form4.CheckBox1:checked" ("on" or "off").
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Snapshot() const;

    // Where the rules keep what a control shows, for a front end to read at
    // every event without looking the name up again; null: the text or flag
    // never changes (Text, Enabled and Ticked give it), or the name is not there.
    // The log memo is Log().
    [[nodiscard]] const std::string* LiveText(std::string_view window, std::string_view control) const;
    [[nodiscard]] const bool* LiveEnabled(std::string_view window, std::string_view control) const;
    [[nodiscard]] const bool* LiveTicked(std::string_view window, std::string_view control) const;
    [[nodiscard]] const MemoText& Log() const { return memo_; }

    [[nodiscard]] const FormulaSheet& Sheet() const { return sheet_; }
    // For tests of states that no user event reaches.
    [[nodiscard]] FormulaSheet& Sheet() { return sheet_; }
    [[nodiscard]] const ModifierSheet& Modifiers() const { return modifiers_; }
    [[nodiscard]] const ConverterCells& Converter() const { return converter_; }

private:
    [[nodiscard]] const bool* LiveEnabled(const ControlRef& ref) const;
    [[nodiscard]] bool Enabled(const ControlRef& control) const;
    void Open(std::string_view window, Outcome& outcome);
    void CloseOpenWindow(Outcome& outcome);
    // Runs one rule to its end or its first failure, whose message it adds to the outcome.
    static bool Run(const std::function<void()>& rule, Outcome& outcome);

    MemoText memo_;
    FormulaSheet sheet_{memo_};
    ModifierSheet modifiers_{sheet_};
    ConverterCells converter_;
    TraitTicks ticks_{};
    Models models_{sheet_, modifiers_, converter_, ticks_};
    std::string_view open_; // the window over the main one; empty: none
};

} // namespace runovnik
