#include "web/page/Html.h"
#include "web/page/PageWindow.h"
#include "web/page/PhoneOrder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace runovnik::web {

// Form1 keeps bare control names; elsewhere the form's name goes in front, so that equal names in
// two windows give different ids: Form2 and Edit1 become Form2-Edit1. The result is not escaped
// yet.
std::string ElementId(std::string_view form, std::string_view name)
{
    if (form == "Form1")
        return std::string(name);
    return std::string(form) + "-" + std::string(name);
}

namespace {

constexpr std::string_view kAlphanumerics = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class Writer {
public:
    Writer(const PageWindow& window, const StartState& start, std::string_view link)
        : window_(window), form_(window.Entry->Window->Name), start_(start), link_(link)
    {
    }

    std::string Window();

private:
    void Menubar();
    void MenuItem(const MenuItemDesign& item);
    void Area(const PageArea& area, std::size_t index);
    void Control(const ControlDesign& control, std::string_view labelTag = {});
    void Rules();
    [[nodiscard]] std::string Id(std::string_view name) const { return Escaped(ElementId(form_, name)); }
    [[nodiscard]] const AccessibleText* TextOf(std::string_view name) const;
    [[nodiscard]] std::string AccessibleAttributes(std::string_view name, std::string_view caption) const;
    [[nodiscard]] std::string CaptionOf(const ControlDesign& control) const;

    [[nodiscard]] bool EnabledAtStart(std::string_view name, bool designed) const;
    [[nodiscard]] std::optional<std::string> TextAtStart(std::string_view name) const;

    const PageWindow& window_;
    std::string_view form_;
    const StartState& start_;
    std::string_view link_;
    std::string out_;
};

// The first entry for the control wins; null means it has none.
const AccessibleText* Writer::TextOf(std::string_view name) const
{
    const auto texts = window_.Entry->Accessible;
    const auto found = std::ranges::find(texts, name, &AccessibleText::Control);
    return found == texts.end() ? nullptr : &*found;
}

// Takes the caption unescaped, since it is compared with the raw name, case included. With caption
// "OK", name "Confirm" and description "Saves", the name lacks the caption, so no label is written
// and the description becomes "Confirm, Saves". With the name "OK, confirm" it becomes the label
// and "Saves" stays alone. A caption without ASCII letters or digits, such as "..." or an empty
// one, lets the name through.
std::string Writer::AccessibleAttributes(std::string_view name, std::string_view caption) const
{
    std::string attributes;
    if (const AccessibleText* text = TextOf(name)) {
        // A name that leaves out the words on the control would not answer to
        // them in speech input: the words stay its name and say the rest.
        const bool nameHoldsWords = caption.find_first_of(kAlphanumerics) == std::string_view::npos
                             || text->Name.find(caption) != std::string_view::npos;
        std::string description(text->Description);
        if (!text->Name.empty() && nameHoldsWords)
            attributes += " aria-label=\"" + Escaped(text->Name) + "\"";
        else if (!text->Name.empty())
            description = std::string(text->Name) + (description.empty() ? "" : ", ") + description;
        if (!description.empty())
            attributes += " aria-description=\"" + Escaped(description) + "\"";
    }
    return attributes;
}

// Looks up a key such as "Form2.Edit1:enabled". Only the value "on" enables; another value
// disables, and a missing key leaves the design's setting.
bool Writer::EnabledAtStart(std::string_view name, bool designed) const
{
    const auto found = start_.find(std::string(form_) + "." + std::string(name) + ":enabled");
    return found == start_.end() ? designed : found->second == "on";
}

// An entry with empty text differs from no entry: the first blanks the caption in CaptionOf, the
// second keeps the designed one.
std::optional<std::string> Writer::TextAtStart(std::string_view name) const
{
    const auto found = start_.find(std::string(form_) + "." + std::string(name));
    if (found == start_.end())
        return std::nullopt;
    return found->second;
}

std::string Writer::CaptionOf(const ControlDesign& control) const
{
    return TextAtStart(control.Name.View()).value_or(std::string(control.Caption));
}

std::string Writer::Window()
{
    const bool main = form_ == "Form1";
    const std::string caption = Escaped(window_.Entry->Window->Title);
    if (main) {
        out_ += "<main id=\"Form1\" class=\"window\" data-form=\"Form1\" aria-labelledby=\"Form1-caption\">\n";
        out_ += "<h1 id=\"Form1-caption\" class=\"caption\">" + caption + "</h1>\n";
    } else {
        // What the window shows first is its description, written as it opens.
        out_ += "<dialog id=\"" + std::string(form_) + "\" class=\"window\" data-form=\"" + std::string(form_)
                + "\" aria-labelledby=\"" + std::string(form_) + "-caption\" aria-describedby=\"" + std::string(form_)
                + "-description\">\n";
        out_ += "<div class=\"titlebar\"><h2 id=\"" + std::string(form_) + "-caption\" class=\"caption\">" + caption
                + "</h2><button type=\"button\" class=\"closebox\" data-closebox tabindex=\"-1\" "
                  "aria-label=\"Zavřít\">×</button></div>\n";
    }
    Menubar();
    out_ += "<div class=\"client\">\n";
    for (std::size_t i = 0; i < window_.Areas.size(); ++i)
        Area(window_.Areas[i], i);
    Rules();
    out_ += "</div>\n";
    // A modal dialog makes everything outside it inert, a live region too: each window speaks through its own.
    if (!main)
        out_ += "<p id=\"" + std::string(form_) + "-description\" hidden></p>\n<div id=\"" + std::string(form_)
                + "-Announcer\" class=\"spoken\" aria-live=\"polite\"></div>\n";
    out_ += main ? "</main>\n" : "</dialog>\n";
    return std::move(out_);
}

void Writer::MenuItem(const MenuItemDesign& item)
{
    // The design's side is given as enabled here, so only the start state can turn an item off.
    // The mark is aria-disabled, which leaves the button focusable and does not by itself stop a
    // click.
    const bool enabled = EnabledAtStart(item.Name.View(), true);
    out_ += "<button type=\"button\" role=\"menuitem\" id=\"" + Id(item.Name.View()) + "\" data-name=\""
            + Escaped(item.Name.View()) + "\"" + (enabled ? "" : " aria-disabled=\"true\"") + " tabindex=\"-1\">"
            + Escaped(item.Caption) + "</button>\n";
}

void Writer::Menubar()
{
    if (!window_.Menu)
        return;
    const MenuDesign& menu = *window_.Menu;
    const std::string id = Id(menu.Submenu.Name.View());
    const std::string caption = Escaped(menu.Submenu.Caption);
    out_ += "<div role=\"menubar\" id=\"" + Id(menu.Bar) + "\" class=\"menubar\" aria-label=\"Nabídka\">\n";
    // The bar's first item is its tab stop. The main window opens on it, as
    // a game starts with a formula: a screen reader then says that item,
    // ready for the arrows, instead of reading the whole page out first.
    const std::string autofocus = form_ == "Form1" ? " autofocus" : "";
    out_ += "<div role=\"none\" class=\"submenu\"><button type=\"button\" role=\"menuitem\" id=\"" + id
            + "\" aria-haspopup=\"menu\" aria-expanded=\"false\" aria-controls=\"" + id + "-items\" tabindex=\"0\""
            + autofocus + ">" + caption + "</button>\n";
    out_ += "<div role=\"menu\" id=\"" + id + "-items\" class=\"menu\" aria-label=\"" + caption + "\" hidden>\n";
    for (const MenuItemDesign& item : menu.Items)
        MenuItem(item);
    out_ += "</div></div>\n";
    for (const MenuItemDesign& command : menu.Commands)
        MenuItem(command);
    out_ += "</div>\n";
}

// A heading's group stands in one piece: its heading first, then its
// controls, which the tab order must keep together.
void Writer::Area(const PageArea& area, std::size_t index)
{
    const AreaOrder order = OrderArea(window_, index);
    const std::vector<HeadedGroup> groups = GroupsOf(*window_.Entry);
    const auto groupOf = [&groups](const ControlDesign* control) {
        return std::ranges::find_if(
            groups, [&](const HeadedGroup& g) { return std::ranges::find(g.Members, control) != g.Members.end(); });
    };
    out_ += "<div class=\"area" + std::string(order.Phone.empty() ? " groups" : "") + "\" data-area=\""
            + Escaped(area.Name) + "\"" + (area.RuleAbove ? " data-rule" : "") + (area.Beside ? " data-beside" : "")
            + ">\n";
    std::vector<const HeadedGroup*> done;
    const HeadedGroup* open = nullptr;
    for (const ControlDesign* control : order.Markup) {
        if (std::ranges::find(groups, control, &HeadedGroup::Heading) != groups.end())
            continue;
        const auto group = groupOf(control);
        const HeadedGroup* home = group == groups.end() ? nullptr : &*group;
        if (home != open && open != nullptr) {
            out_ += "</fieldset>\n";
            done.push_back(open);
            open = nullptr;
        }
        if (home != nullptr && home != open) {
            if (std::ranges::find(done, home) != done.end())
                throw std::logic_error("the tab order splits the group of " + std::string(home->Heading->Name.View()));
            if (home->RuleAbove)
                out_ += "<hr class=\"part\">\n";
            out_ += "<fieldset class=\"group\">";
            Control(*home->Heading, "legend");
            open = home;
        }
        Control(*control);
    }
    if (open != nullptr)
        out_ += "</fieldset>\n";
    out_ += "</div>\n";
}

void Writer::Control(const ControlDesign& control, std::string_view labelTag)
{
    const std::string_view name = control.Name.View();
    const std::string id = Id(name);
    const std::string place = " data-name=\"" + Escaped(name) + "\"";
    const std::string caption = Escaped(CaptionOf(control));
    const std::string accessible = AccessibleAttributes(name, control.Caption);
    const std::string disabled = EnabledAtStart(name, control.Enabled) ? "" : " disabled";
    const auto tabOrder = window_.Entry->TabOrder;
    const bool first = !tabOrder.empty() && tabOrder.front() == name && form_ != "Form1";
    const std::string autofocus = first ? " autofocus" : "";
    const std::string readOnly = std::ranges::find(window_.ReadOnly, name) != window_.ReadOnly.end() ? " readonly" : "";
    const std::string face = control.Font.Face == FontFace::Blackletter ? " blackletter" : "";
    switch (control.Kind) {
    case ControlKind::Label: {
        const AccessibleText* text = TextOf(name);
        const bool value = text != nullptr && text->Name.empty() && !text->Description.empty();
        const std::string tag(!labelTag.empty() ? labelTag : value ? "output" : "span");
        // An output is a live region of its own; the window's sentence already says what changed in it.
        const char* quiet = tag == "output" ? " aria-live=\"off\"" : "";
        out_ += "<" + tag + " id=\"" + id + "\" class=\"control label" + face + "\"" + place + accessible + quiet
                + ">" + caption + "</" + tag + ">\n";
        break;
    }
    case ControlKind::Edit:
        out_ += "<input type=\"text\" id=\"" + id + "\" class=\"control edit\"" + place + accessible + disabled
                + " value=\"" + caption + "\""
                + autofocus + " inputmode=\"text\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">\n";
        break;
    case ControlKind::Button:
        out_ += "<button type=\"button\" id=\"" + id + "\" class=\"control button\"" + place + accessible + disabled
                + autofocus + ">" + caption + "</button>\n";
        break;
    case ControlKind::CheckBox:
        out_ += "<span class=\"control check\"" + place + "><input type=\"checkbox\" id=\"" + id + "\"" + accessible
                + disabled + autofocus + "><label for=\"" + id + "\">" + caption + "</label></span>\n";
        break;
    case ControlKind::Memo:
        out_ += "<textarea id=\"" + id + "\" class=\"control memo\"" + place + accessible + autofocus + readOnly
                + " spellcheck=\"false\">" + caption + "</textarea>\n";
        break;
    case ControlKind::Link:
        out_ += "<a id=\"" + id + "\" class=\"control link\"" + place + accessible + " href=\""
                + Escaped(link_) + "\" target=\"_blank\" rel=\"noopener\">" + caption + "</a>\n";
        break;
    case ControlKind::Monogram:
        out_ += "<span id=\"" + id + "\" class=\"control monogram" + face + "\"" + place
                + " aria-hidden=\"true\">" + caption + "</span>\n";
        break;
    }
}

// The viewBox has the client's design size, so line coordinates go in unscaled: in a client 400
// wide, x 200 is the middle at whatever width it is drawn. Without a fixed aspect ratio the
// drawing stretches with its box.
void Writer::Rules()
{
    if (window_.Entry->Lines.empty())
        return;
    const Size client = window_.Entry->Window->Client;
    out_ += "<svg class=\"rules\" viewBox=\"0 0 " + std::to_string(client.Width) + " " + std::to_string(client.Height)
            + "\" preserveAspectRatio=\"none\" aria-hidden=\"true\">";
    for (const LineDesign& line : window_.Entry->Lines)
        out_ += "<line x1=\"" + std::to_string(line.From.X) + "\" y1=\"" + std::to_string(line.From.Y) + "\" x2=\""
                + std::to_string(line.To.X) + "\" y2=\"" + std::to_string(line.To.Y) + "\" stroke-width=\""
                + std::to_string(line.Width) + "\"/>";
    out_ += "</svg>\n";
}

} // namespace

std::string WindowMarkup(const PageWindow& window, const StartState& start, std::string_view link)
{
    return Writer(window, start, link).Window();
}

} // namespace runovnik::web
