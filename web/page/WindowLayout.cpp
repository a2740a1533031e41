#include "web/page/PageWindow.h"
#include "web/page/PhoneOrder.h"

namespace runovnik::web {

namespace {

std::string Scaled(int pixels)
{
    return "calc(" + std::to_string(pixels) + " * var(--u))";
}

// Without weight, so that the narrow screen's own rules win over the places.
std::string Selector(std::string_view form, std::string_view name)
{
    return ":where(#" + std::string(form) + " [data-name=\"" + std::string(name) + "\"])";
}

// A label that follows its text keeps only its height; every other control
// its whole box.
bool KeepsWidth(const ControlDesign& control)
{
    return control.Kind != ControlKind::Label || control.FixedSize;
}

} // namespace

std::string WindowLayout(const PageWindow& window)
{
    const WindowDesign& design = *window.Entry->Window;
    const std::string_view form = design.Name;
    const Size client = design.Client;
    std::string css;
    // Every window is drawn at the main window's scale, or smaller where it would not fit.
    if (form == "Form1")
        css += ":root { --main-width: " + std::to_string(client.Width) + "; --main-height: "
               + std::to_string(client.Height) + "; }\n";
    css += "#" + std::string(form) + " { --client-width: " + std::to_string(client.Width)
           + "; --client-height: " + std::to_string(client.Height)
           + "; --font: " + std::to_string(design.FontPixelHeight) + "; }\n";
    for (const ControlDesign& control : window.Entry->Controls) {
        const Box& box = control.Place;
        css += Selector(form, control.Name.View()) + " { left: " + Scaled(box.Left) + "; top: " + Scaled(box.Top);
        if (KeepsWidth(control))
            css += "; width: " + Scaled(box.Width);
        css += "; height: " + Scaled(box.Height) + "; --px: " + std::to_string(control.Font.PixelHeight);
        if (control.Kind == ControlKind::Edit)
            css += "; --width: " + std::to_string(box.Width);
        if (control.Kind == ControlKind::Memo)
            css += "; --height: " + std::to_string(box.Height);
        if (control.Font.Bold)
            css += "; font-weight: bold";
        css += "; }\n";
    }
    css += std::string("@media ") + kTouchScreen + " {\n";
    for (std::size_t i = 0; i < window.Areas.size(); ++i) {
        const AreaOrder order = OrderArea(window, i);
        if (order.Phone.empty())
            continue;
        css += "#" + std::string(form) + " [data-area=\"" + std::string(window.Areas[i].Name)
               + "\"] { grid-template-columns: repeat(" + std::to_string(order.Columns) + ", auto) 1fr; }\n";
        for (const GridPlace& place : order.Phone)
            css += Selector(form, place.Control->Name.View()) + " { grid-area: " + std::to_string(place.Row) + " / "
                   + std::to_string(place.Column) + (place.Across ? " / auto / -1" : "") + "; }\n";
    }
    css += "}\n";
    return css;
}

} // namespace runovnik::web
