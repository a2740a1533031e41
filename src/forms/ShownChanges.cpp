#include "forms/ShownChanges.h"

#include "forms/MainWindowDesign.h"
#include "forms/Session.h"
#include "forms/Windows.h"

#include <optional>

namespace runovnik {

void ShownChanges::Forget()
{
    for (Slot& slot : slots_)
        slot.Reported = false;
}

void ShownChanges::Resolve(const Session& session)
{
    session_ = &session;
    slots_.clear();
    const auto add = [&](std::string_view window, std::string_view control, Facet what) {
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
        slots_.push_back(std::move(slot));
    };
    for (const WindowEntry& entry : Windows()) {
        const std::string_view window = entry.Window->Name;
        add(window, {}, Facet::Shown);
        for (const ControlDesign& design : entry.Controls) {
            switch (design.Kind) {
            case ControlKind::CheckBox:
                add(window, design.Name.View(), Facet::Enabled);
                add(window, design.Name.View(), Facet::Ticked);
                break;
            case ControlKind::Button: add(window, design.Name.View(), Facet::Enabled); break;
            case ControlKind::Label:
            case ControlKind::Edit:
            case ControlKind::Memo:
            case ControlKind::Link:
            case ControlKind::Monogram: add(window, design.Name.View(), Facet::Text); break;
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

std::vector<ShownChange> ShownChanges::Since(const Session& session)
{
    if (session_ != &session)
        Resolve(session);
    std::vector<ShownChange> changes;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        ShownChange change;
        change.Window = slot.Window;
        change.Control = slot.Control;
        change.What = slot.What;
        change.Slot = i;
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
