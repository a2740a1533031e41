/*
 * Serialises the window tables into one compact JSON text. DesignsAsJson walks the windows,
 * WindowJson writes one object for each, and small helpers turn the nested records into fragments.
 * AppendArray supplies the brackets and commas for lists, while names and captions pass through
 * JsonString for quoting and escaping. The fragments are joined by hand, so each helper has to
 * return a complete JSON value and each key written here has to bring its own comma.
 */
#include "forms/DesignJson.h"

#include "forms/Windows.h"

#include <array>
#include <span>

namespace runovnik {

namespace {

std::string_view KindName(ControlKind kind)
{
    // With no default case, a compiler that warns about unhandled enumerators can point here when
    // a kind is added. The empty string after the switch serves only values outside the
    // enumeration.
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Edit: return "edit";
    case ControlKind::Button: return "button";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::Memo: return "memo";
    case ControlKind::Link: return "link";
    case ControlKind::Monogram: return "monogram";
    }
    return "";
}

std::string Number(int value) { return std::to_string(value); }
std::string_view Bool(bool value) { return value ? "true" : "false"; }

std::string BoxJson(const Box& box)
{
    return "{\"left\":" + Number(box.Left) + ",\"top\":" + Number(box.Top) + ",\"width\":" + Number(box.Width)
           + ",\"height\":" + Number(box.Height) + '}';
}

std::string PointJson(const Point& point)
{
    return "{\"x\":" + Number(point.X) + ",\"y\":" + Number(point.Y) + '}';
}

// Adds "[a,b,...]" of what `each` makes of the items.
template <typename Items, typename Each>
void AppendArray(std::string& json, const Items& items, Each each)
{
    json += '[';
    // The comma goes before every item but the first, so an empty list gives "[]" and no list ends
    // in a comma.
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            json += ',';
        first = false;
        json += each(item);
    }
    json += ']';
}

std::string ControlJson(const ControlDesign& control)
{
    std::string json = "{\"kind\":" + JsonString(KindName(control.Kind)) + ",\"name\":" + JsonString(control.Name.View())
                       + ",\"caption\":" + JsonString(control.Caption) + ",\"place\":" + BoxJson(control.Place);
    // Bool returns a string_view, which operator+ does not join to a std::string up to C++23, so
    // the booleans are appended in steps of their own.
    json += ",\"font\":{\"pixelHeight\":" + Number(control.Font.PixelHeight) + ",\"bold\":";
    json += Bool(control.Font.Bold);
    json += ",\"face\":";
    json += JsonString(control.Font.Face == FontFace::Blackletter ? "blackletter" : "sans");
    json += "},\"enabled\":";
    json += Bool(control.Enabled);
    json += ",\"fixedSize\":";
    json += Bool(control.FixedSize);
    json += '}';
    return json;
}

std::string ItemJson(const MenuItemDesign& item)
{
    return "{\"name\":" + JsonString(item.Name.View()) + ",\"caption\":" + JsonString(item.Caption) + '}';
}

std::string WindowJson(const WindowEntry& entry)
{
    // The entry's window pointer is dereferenced unchecked, so every entry has to point at a
    // design.
    const WindowDesign& window = *entry.Window;
    std::string json = "{\"name\":" + JsonString(window.Name) + ",\"title\":" + JsonString(window.Title)
                       + ",\"position\":" + PointJson(window.Position) + ",\"client\":{\"width\":"
                       + Number(window.Client.Width) + ",\"height\":" + Number(window.Client.Height)
                       + "},\"fontPixelHeight\":" + Number(window.FontPixelHeight) + ",\"controls\":";
    // The table's order is kept in the array, and it carries meaning: controls stack in the order
    // they are listed.
    AppendArray(json, entry.Controls, ControlJson);
    json += ",\"tabOrder\":";
    AppendArray(json, entry.TabOrder, [](const ControlName& name) { return JsonString(name.View()); });
    json += ",\"accessible\":";
    AppendArray(json, entry.Accessible, [](const AccessibleText& text) {
        return "{\"control\":" + JsonString(text.Control.View()) + ",\"name\":" + JsonString(text.Name)
               + ",\"description\":" + JsonString(text.Description) + '}';
    });
    json += ",\"lines\":";
    AppendArray(json, entry.Lines, [](const LineDesign& line) {
        return "{\"from\":" + PointJson(line.From) + ",\"to\":" + PointJson(line.To) + ",\"width\":" + Number(line.Width)
               + '}';
    });
    json += ",\"headings\":";
    // Headings are full control records, but only their names are written; a reader finds the rest
    // under "controls".
    AppendArray(json, entry.Headings, [](const ControlDesign& heading) { return JsonString(heading.Name.View()); });
    json += ",\"readWithCaption\":";
    AppendArray(json, entry.ReadWithCaption, [](const ReadTogether& pair) {
        return "{\"caption\":" + JsonString(pair.Caption.View()) + ",\"text\":" + JsonString(pair.Text.View()) + '}';
    });
    json += ",\"menu\":";
    // The menu is looked up by the window's name, not taken from the entry. A window without one
    // still gets the key, with null, so every window object has the same set of keys.
    if (const std::optional<MenuDesign> menu = MenuOf(window.Name)) {
        json += "{\"bar\":" + JsonString(menu->Bar) + ",\"submenu\":" + ItemJson(menu->Submenu) + ",\"items\":";
        AppendArray(json, menu->Items, ItemJson);
        json += ",\"commands\":";
        AppendArray(json, menu->Commands, ItemJson);
        json += '}';
    } else {
        json += "null";
    }
    json += '}';
    return json;
}

} // namespace

std::string JsonString(std::string_view text)
{
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the test for control characters below. As unsigned they are 0x80 or more and are
        // copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex.at(byte >> 4U);
            json += kHex.at(byte & 0xFU);
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

std::string DesignsAsJson()
{
    std::string json;
    // The outermost value is the array itself, so the windows appear in the order Windows() lists
    // them.
    AppendArray(json, Windows(), WindowJson);
    return json;
}

} // namespace runovnik
