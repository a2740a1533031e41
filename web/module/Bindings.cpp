// The page's way into the rules: the program's session, events in by the
// controls' names, and back what the page is to change, as plain JavaScript.
#include "forms/Session.h"
#include "forms/ShownChanges.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;

class Page {
public:
    val Click(const std::string& window, const std::string& control) { return Answer(session_.Click(window, control)); }
    val Type(const std::string& window, const std::string& control, const std::string& text)
    {
        return Answer(session_.Type(window, control, text));
    }
    val Close(const std::string& window) { return Answer(session_.Close(window)); }
    // Everything, as at the page's first look.
    val View()
    {
        shown_.Forget();
        return Answer({});
    }
    void SetDecimalSeparator(const std::string& separator) { session_.SetDecimalSeparator(separator); }

private:
    // The outcome, and of the snapshot only what changed since the page last saw it.
    val Answer(const runovnik::Outcome& outcome)
    {
        val changes = val::array();
        for (const runovnik::ShownChange& shown : shown_.Since()) {
            val change = val::array();
            change.call<void>("push", runovnik::KeyOf(shown));
            // The page sets a text whole, the log's too.
            change.call<void>("push", shown.Appended ? session_.Text(shown.Window, shown.Control) : runovnik::ValueOf(shown));
            changes.call<void>("push", change);
        }

        val errors = val::array();
        for (const std::string& error : outcome.Errors)
            errors.call<void>("push", error);
        val answer = val::object();
        answer.set("changes", changes);
        answer.set("errors", errors);
        answer.set("sentence", outcome.Sentence);
        answer.set("opened", outcome.Opened);
        answer.set("closed", outcome.Closed);
        return answer;
    }

    runovnik::Session session_;
    runovnik::ShownChanges shown_{session_};
};

} // namespace

EMSCRIPTEN_BINDINGS(runovnik)
{
    emscripten::class_<Page>("Page")
        .constructor<>()
        .function("click", &Page::Click)
        .function("type", &Page::Type)
        .function("close", &Page::Close)
        .function("view", &Page::View)
        .function("setDecimalSeparator", &Page::SetDecimalSeparator);
}
