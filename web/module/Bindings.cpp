// The page's way into the rules: one session, events in by the controls'
// names, and back what the page is to show, as plain JavaScript objects.
#include "web/module/WebSession.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

using emscripten::val;
using runovnik::web::SessionView;
using runovnik::web::WebSession;

val FlagsOf(const std::vector<runovnik::web::ControlFlag>& flags)
{
    val list = val::array();
    for (const auto& flag : flags) {
        val item = val::object();
        item.set("form", flag.Form);
        item.set("name", flag.Name);
        item.set("on", flag.On);
        list.call<void>("push", item);
    }
    return list;
}

val ToJs(const SessionView& view)
{
    val texts = val::array();
    for (const auto& text : view.Texts) {
        val item = val::object();
        item.set("form", text.Form);
        item.set("name", text.Name);
        item.set("text", text.Text);
        texts.call<void>("push", item);
    }
    val appended = val::array();
    for (const auto& line : view.Log.Appended)
        appended.call<void>("push", line);
    val log = val::object();
    log.set("cleared", view.Log.Cleared);
    log.set("appended", appended);

    val result = val::object();
    result.set("texts", texts);
    result.set("enabled", FlagsOf(view.Enabled));
    result.set("ticked", FlagsOf(view.Ticked));
    result.set("log", log);
    result.set("opens", view.Opens);
    result.set("closes", view.Closes);
    result.set("sentence", view.Sentence);
    result.set("error", view.Error);
    return result;
}

class Session {
public:
    val Click(const std::string& form, const std::string& name) { return ToJs(session_.Click(form, name)); }
    void SetText(const std::string& form, const std::string& name, const std::string& text)
    {
        session_.SetText(form, name, text);
    }
    val Closed(const std::string& form) { return ToJs(session_.Closed(form)); }
    val View() { return ToJs(session_.View()); }
    void SetDecimalSeparator(const std::string& separator) { session_.SetDecimalSeparator(separator); }

private:
    WebSession session_;
};

} // namespace

EMSCRIPTEN_BINDINGS(runovnik)
{
    emscripten::class_<Session>("Session")
        .constructor<>()
        .function("click", &Session::Click)
        .function("setText", &Session::SetText)
        .function("closed", &Session::Closed)
        .function("view", &Session::View)
        .function("setDecimalSeparator", &Session::SetDecimalSeparator);
}
