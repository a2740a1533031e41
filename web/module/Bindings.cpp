// The page's way into the rules: the program's session, events in by the
// controls' names, and back what the page is to change, as plain JavaScript.
#include "converter/Utf8Encode.h"
#include "forms/Session.h"
#include "forms/ShownChanges.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using emscripten::val;

// A cell's text as the page holds it, UTF-16, into the rules' UTF-8. A
// surrogate without its partner becomes U+FFFD on its own: taken as half of
// a pair it would swallow the character after it.
std::string Utf8Of(const std::u16string& text, bool& replaced)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        const bool low = code >= 0xDC00 && code <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (high || low) {
            code = 0xFFFD;
            replaced = true;
        }
        runovnik::AppendUtf8(out, code);
    }
    return out;
}

// How long well-formed UTF-8 is in JavaScript's UTF-16 units.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        if ((lead & 0xC0U) != 0x80U)
            units += (lead & 0xF8U) == 0xF0U ? 2 : 1;
    }
    return units;
}

class Page {
public:
    val Click(const std::string& window, const std::string& control)
    {
        val answer = Answer(session_.Click(window, control));
        // A button that disabled itself hands the focus to its row's other
        // one, as on the desktop: the browser would drop it to the page.
        if (!session_.Enabled(window, control)) {
            const std::string near = session_.FocusAfterDisabling(window, control);
            if (!near.empty() && session_.Enabled(window, near))
                answer.set("focus", window + "." + near);
        }
        return answer;
    }
    val Type(const std::string& window, const std::string& control, const std::u16string& text)
    {
        bool replaced = false;
        const std::string typed = Utf8Of(text, replaced);
        const runovnik::Outcome outcome = session_.Type(window, control, typed);
        // The cell now holds another text than the page's: it is news to the page.
        if (replaced)
            shown_.Forget(window, control);
        return Answer(outcome);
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
        val quotes = val::array();
        for (std::size_t i = 0; i < outcome.Errors.size(); ++i) {
            const std::string_view text = outcome.Errors[i];
            errors.call<void>("push", outcome.Errors[i]);
            // The quote as [start, end) of the text the page holds.
            const auto [begin, size] = outcome.ErrorQuotes[i];
            const std::size_t start = Utf16Length(text.substr(0, begin));
            val quote = val::array();
            quote.call<void>("push", start);
            quote.call<void>("push", start + Utf16Length(text.substr(begin, size)));
            quotes.call<void>("push", quote);
        }
        val answer = val::object();
        answer.set("changes", changes);
        answer.set("errors", errors);
        answer.set("quotes", quotes);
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
