#include "forms/ShownChanges.h"

#include "forms/MainWindowDesign.h"
#include "forms/Session.h"
#include "forms/Windows.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <span>

namespace runovnik {

void ShownChanges::Forget(std::string_view window)
{
    // A window's slots lie together, from its ":shown" on.
    bool in = false;
    for (Slot& slot : slots_) {
        if (slot.What == Facet::Shown) {
            if (in && !window.empty())
                return;
            in = window.empty() || slot.Window == window;
        }
        if (in)
            slot.Reported = false;
    }
}

void ShownChanges::Forget(std::string_view window, std::string_view control)
{
    for (Slot& slot : slots_)
        if (slot.Window == window && slot.Control == control)
            slot.Reported = false;
}

void ShownChanges::Resolve()
{
    const Session& session = session_;
    // A control of the design, or a menu item, which is made enabled.
    const auto add = [&](std::string_view window, std::string_view control, Facet what,
                         const ControlDesign* design = nullptr) {
        Slot slot;
        slot.Window = window;
        slot.Control = std::string(control);
        slot.What = what;
        switch (what) {
        case Facet::Shown: break;
        case Facet::Text:
            slot.IsLog = window == kMainWindow.Name && control == "Memo1";
            slot.LiveText = session.LiveText(window, control);
            if (!slot.IsLog && !slot.LiveText)
                slot.Text = session.Text(window, control);
            break;
        case Facet::Enabled:
            slot.LiveFlag = session.LiveEnabled(window, control);
            slot.On = session.Enabled(window, control);
            break;
        case Facet::Ticked:
            slot.LiveFlag = session.LiveTicked(window, control);
            slot.On = session.Ticked(window, control);
            break;
        }
        const bool fixed = what != Facet::Shown && !slot.IsLog && !slot.LiveText && !slot.LiveFlag;
        if (fixed && what == Facet::Text) {
            const bool captioned = design && (design->Kind == ControlKind::Label || design->Kind == ControlKind::Monogram);
            slot.AsBuilt = slot.Text == (captioned ? design->Caption : std::string_view());
        } else if (fixed && what == Facet::Enabled) {
            slot.AsBuilt = slot.On == (design ? design->Enabled : true);
        }
        if (what == Facet::Enabled && !slot.AsBuilt) {
            const std::span<const ControlName> order = WindowNamed(window)->TabOrder;
            const auto at = std::find(order.begin(), order.end(), control);
            slot.TabPosition = at == order.end() ? INT_MAX : static_cast<int>(at - order.begin());
        }
        slots_.push_back(std::move(slot));
    };
    for (const WindowEntry& entry : Windows()) {
        const std::string_view window = entry.Window->Name;
        add(window, {}, Facet::Shown);
        for (const ControlDesign& design : entry.Controls) {
            switch (design.Kind) {
            case ControlKind::CheckBox:
                add(window, design.Name.View(), Facet::Enabled, &design);
                add(window, design.Name.View(), Facet::Ticked, &design);
                break;
            case ControlKind::Button: add(window, design.Name.View(), Facet::Enabled, &design); break;
            case ControlKind::Label:
            case ControlKind::Edit:
            case ControlKind::Memo:
            case ControlKind::Link:
            case ControlKind::Monogram: add(window, design.Name.View(), Facet::Text, &design); break;
            }
        }
        if (const std::optional<MenuDesign> menu = MenuOf(window)) {
            add(window, menu->Submenu.Name.View(), Facet::Enabled);
            for (const auto* items : {&menu->Items, &menu->Commands})
                for (const MenuItemDesign& item : *items)
                    add(window, item.Name.View(), Facet::Enabled);
        }
    }
}

std::vector<ShownChange> ShownChanges::Since()
{
    if (slots_.empty())
        Resolve();
    const Session& session = session_;
    std::vector<ShownChange> changes;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        ShownChange change;
        change.Window = slot.Window;
        change.Control = slot.Control;
        change.What = slot.What;
        change.Slot = i;
        change.AsBuilt = slot.AsBuilt;
        change.TabPosition = slot.TabPosition;
        bool changed = !slot.Reported;
        switch (slot.What) {
        case Facet::Shown:
        case Facet::Enabled:
        case Facet::Ticked: {
            bool on = slot.On;
            if (slot.What == Facet::Shown)
                on = session.Shown(slot.Window);
            else if (slot.LiveFlag)
                on = *slot.LiveFlag;
            changed = changed || on != slot.On;
            slot.On = change.On = on;
            break;
        }
        case Facet::Text:
            if (slot.IsLog) {
                const MemoText& log = session.Log();
                const std::string& text = log.Text();
                if (changed || log.Rewrites() != slot.Rewrites || text.size() < slot.Size) {
                    changed = true;
                    change.Text = text;
                } else if (text.size() > slot.Size) {
                    changed = true;
                    change.Appended = true;
                    change.Text = text.substr(slot.Size);
                }
                slot.Rewrites = log.Rewrites();
                slot.Size = text.size();
            } else if (slot.LiveText) {
                changed = changed || *slot.LiveText != slot.Text;
                if (changed)
                    slot.Text = change.Text = *slot.LiveText;
            } else if (changed) {
                change.Text = slot.Text;
            }
            break;
        }
        slot.Reported = true;
        if (changed)
            changes.push_back(std::move(change));
    }
    return changes;
}

std::string KeyOf(const ShownChange& change)
{
    std::string key(change.Window);
    if (change.What == Facet::Shown)
        return key + ":shown";
    key += '.';
    key += change.Control;
    if (change.What == Facet::Enabled)
        key += ":enabled";
    else if (change.What == Facet::Ticked)
        key += ":checked";
    return key;
}

std::string ValueOf(const ShownChange& change)
{
    if (change.What == Facet::Text)
        return change.Text;
    return change.On ? "on" : "off";
}

} // namespace runovnik
