#pragma once

// forms/: the five windows' designs and what each window does with its
// controls, with no toolkit, so that every front end draws and runs the same.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace runovnik {

// Place and size of a control in its window's client area, as designed.
struct Box {
    int Left, Top, Width, Height;
};

struct Point {
    int X, Y;
};

struct Size {
    int Width, Height;
};

// A control's name, held in the record itself so that tables can build
// numbered names ("Button" and 25 make "Button25") at compile time.
class ControlName {
public:
    constexpr ControlName() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): tables spell names as literals
    constexpr ControlName(std::string_view text) { Append(text); }
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr ControlName(const char* text) : ControlName(std::string_view(text)) {}
    constexpr ControlName(std::string_view kind, int number)
    {
        Append(kind);
        std::array<char, 12> digits{};
        std::size_t count = 0;
        unsigned value = number < 0 ? 0U : static_cast<unsigned>(number);
        do {
            digits.at(count++) = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0)
            Append(std::string_view(&digits.at(--count), 1));
    }

    [[nodiscard]] constexpr std::string_view View() const { return {chars_.data(), length_}; }
    friend constexpr bool operator==(const ControlName& a, const ControlName& b) { return a.View() == b.View(); }
    friend constexpr bool operator==(const ControlName& a, std::string_view b) { return a.View() == b; }
    friend constexpr bool operator==(const ControlName& a, const char* b) { return a.View() == b; }

private:
    constexpr void Append(std::string_view text)
    {
        if (length_ + text.size() > chars_.size())
            throw std::length_error("control name too long");
        for (char c : text)
            chars_.at(length_++) = c;
    }

    std::array<char, 20> chars_{};
    std::size_t length_ = 0;
};

// The number of a numbered name of that kind ("Button25" is Button 25); 0
// for another kind or a name that is not the kind and a plain number.
[[nodiscard]] constexpr int NumberOf(std::string_view name, std::string_view kind)
{
    if (!name.starts_with(kind) || name.size() == kind.size() || name.size() > kind.size() + 6)
        return 0;
    const std::string_view digits = name.substr(kind.size());
    if (digits.front() == '0')
        return 0;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

enum class ControlKind {
    Label,
    Edit,     // single-line edit box
    Button,
    CheckBox,
    Memo,     // multi-line edit box with a vertical scroll bar, wrapping at its width
    Link,     // a web address the user can open, sized to its text
    Monogram, // the program's initial, yellow on black, centred in its box
};

enum class FontFace {
    Sans,        // the windows' own face
    Blackletter, // the program's name and monogram
};

struct FontDesign {
    int PixelHeight = 11;
    bool Bold = false;
    FontFace Face = FontFace::Sans;
};

// One control as the window is created with it. A window's controls are
// listed in the order they are made, which is the order they stack in.
struct ControlDesign {
    ControlKind Kind;
    ControlName Name;
    std::string_view Caption;
    Box Place;
    FontDesign Font{};
    bool Enabled = true;    // at start
    bool FixedSize = false; // a label that keeps its size; any other grows with its text
};

[[nodiscard]] constexpr ControlDesign Label(ControlName name, std::string_view caption, Box place,
                                            int pixelHeight = 11, bool bold = false, bool fixedSize = false)
{
    return {ControlKind::Label, name, caption, place, {pixelHeight, bold, FontFace::Sans}, true, fixedSize};
}

[[nodiscard]] constexpr ControlDesign Edit(ControlName name, Box place, bool enabled)
{
    return {ControlKind::Edit, name, {}, place, {}, enabled};
}

[[nodiscard]] constexpr ControlDesign Button(ControlName name, std::string_view caption, Box place, bool enabled)
{
    return {ControlKind::Button, name, caption, place, {}, enabled};
}

[[nodiscard]] constexpr ControlDesign CheckBox(ControlName name, std::string_view caption, Box place, bool enabled)
{
    return {ControlKind::CheckBox, name, caption, place, {}, enabled};
}

[[nodiscard]] constexpr ControlDesign Memo(ControlName name, Box place)
{
    return {ControlKind::Memo, name, {}, place};
}

[[nodiscard]] constexpr ControlDesign Monogram(ControlName name, Point at)
{
    return {ControlKind::Monogram, name, "R", {at.X, at.Y, 35, 57}, {48, false, FontFace::Blackletter}};
}

// A separating line that the window draws under its controls.
struct LineDesign {
    Point From, To;
    int Width = 3;
};

// A menu item: a formula or a modifier of a submenu, or a command of the bar.
struct MenuItemDesign {
    ControlName Name;
    std::string_view Caption;
};

// What a screen reader says for one control: buttons and boxes by what they
// do, edit boxes by the caption beside them, value labels by what they hold
// (their text stays their name, as that is how their value is read).
struct AccessibleText {
    ControlName Control;
    std::string_view Name;        // empty: keep the control's own
    std::string_view Description; // empty: none
};

// A short caption and the label it stands before ("Autor:" and the author's
// line), which a reader that leaves the short captions out when the window
// opens reads with the label.
struct ReadTogether {
    ControlName Caption;
    ControlName Text;
};

struct WindowDesign {
    std::string_view Name;  // Form1 ... Form5
    std::string_view Title; // the caption of its frame
    Point Position;         // on the screen
    Size Client;            // below the menu bar, where there is one
    int FontPixelHeight = 11;
};

// The designs give outer sizes with a classic frame: 4 pixels on every side
// and a 19-pixel title bar, and a 19-pixel menu bar where there is one. The
// client area is what is left; a window's real menu bar is added on top.
[[nodiscard]] constexpr Size DesignedClientSize(int outerWidth, int outerHeight, bool hasMenu)
{
    return {outerWidth - 8, outerHeight - 27 - (hasMenu ? 19 : 0)};
}

// The place of the named control in a window's list; a name that is not
// there fails to compile when asked for in a constant expression.
[[nodiscard]] constexpr std::size_t IndexOf(std::span<const ControlDesign> controls, std::string_view name)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Name == name)
            return i;
    throw std::invalid_argument("no control of that name");
}

[[nodiscard]] constexpr const ControlDesign& Named(std::span<const ControlDesign> controls, std::string_view name)
{
    return controls[IndexOf(controls, name)];
}

} // namespace runovnik
