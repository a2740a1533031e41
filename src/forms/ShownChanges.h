#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace runovnik {

class Session;

// What of a window a change is about.
enum class Facet {
    Shown,   // the window itself
    Text,    // a label's, an edit box's or a memo's
    Enabled, // a control's or a menu item's
    Ticked,  // a check box's
};

struct ShownChange {
    std::string_view Window;
    std::string_view Control; // empty for Facet::Shown
    Facet What = Facet::Text;
    bool On = false;          // all but Facet::Text
    std::string Text;         // Facet::Text
    bool Appended = false;    // Text is what grew at the end of the text shown before
    // Never changes, and a window built from its design shows it already;
    // reported only the first time, or after Forget().
    bool AsBuilt = false;
    std::size_t Slot = 0;     // the same for a control's facet in every call, in the order of the designs
    // Where an enabled flag's control stands in its window's tab order, as
    // flags are best applied in it: a focused control that is disabled
    // hands the focus on to the next one. Those outside it come after.
    int TabPosition = 0;
};

// What the windows show that changed since a front end last looked, for it
// to change only that. The log memo, which may hold a long log, is compared
// and reported by what grew at its end, not copied whole at each event.
class ShownChanges {
public:
    explicit ShownChanges(const Session& session) : session_(session) {}

    // Everything at the first call, and at the first after Forget().
    [[nodiscard]] std::vector<ShownChange> Since();
    // All windows; one for a name.
    void Forget(std::string_view window = {});
    // One control, whose text the front end holds otherwise than the session.
    void Forget(std::string_view window, std::string_view control);

private:
    struct Slot {
        std::string_view Window;
        std::string Control; // the menus' names are made, not constants
        Facet What = Facet::Text;
        const std::string* LiveText = nullptr; // null: never changes, or the log
        const bool* LiveFlag = nullptr;        // null: never changes
        bool IsLog = false;
        bool AsBuilt = false;
        int TabPosition = 0;
        bool On = false;
        std::string Text;
        std::uint64_t Rewrites = 0; // the log's
        std::size_t Size = 0;       // the log's
        bool Reported = false;
    };
    void Resolve();

    const Session& session_;
    std::vector<Slot> slots_; // resolved at the first call
};

// "Form1:shown", "Form1.Label15", "Form1.Button6:enabled", "Form4.CheckBox1:checked".
[[nodiscard]] std::string KeyOf(const ShownChange& change);
// "on" or "off", or the text; the log's whole text is the session's to give.
[[nodiscard]] std::string ValueOf(const ShownChange& change);

} // namespace runovnik
