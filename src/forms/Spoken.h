#pragma once

#include "forms/ControlRef.h"
#include "forms/Design.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace runovnik {

// The text a window's control shows now, as a front end reads it.
using CellReader = std::function<std::string(std::string_view window, std::string_view control)>;

// What a screen reader hears once a click of the control or menu item of a
// window has run to its end, the windows it closed closed: the values the
// action left, after the line it logged or what it did where that is more
// than the values tell. Empty when the action says nothing; a front end says
// nothing either after a failed action, whose error box is its result.
[[nodiscard]] std::string SentenceAfter(const ControlRef& control, const CellReader& read, std::string_view lastLogged);
[[nodiscard]] inline std::string SentenceAfter(std::string_view window, std::string_view control, const CellReader& read,
                                               std::string_view lastLogged)
{
    return SentenceAfter(ControlRefOf(window, control), read, lastLogged);
}

// What a reader hears after the window's title as it opens: "Vyberte
// Modifikátor, celková náročnost 5, celková sféra 1"; empty: the title alone.
[[nodiscard]] std::string SentenceOnOpening(std::string_view window, const CellReader& read);

struct SpokenText {
    std::string_view Name; // empty: the value alone
    std::string_view Value;
};

// "Poloměr 2, náročnost 4, sféra 1"; a value that is empty is left out.
[[nodiscard]] std::string Sentence(std::span<const SpokenText> parts);

// A line of the log as it was logged, without its closing comma, then the
// values it brought: "Filtr: Náročnost(2), Kvalita:(0). Náročnost 7, sféra 1".
[[nodiscard]] std::string LoggedThen(std::string_view line, std::string_view values);

// A value cell that the keyboard never reaches, an edit box made disabled,
// is read in a review of the window after its caption; while it is empty,
// its name says so instead of repeating the caption ("Jas: prázdné").
inline constexpr std::string_view kEmptyCellName = "prázdné";
[[nodiscard]] constexpr bool NamedEmptyWhileEmpty(const ControlDesign& design)
{
    return design.Kind == ControlKind::Edit && !design.Enabled;
}

// A reader reads a window's longer labels when it opens and leaves out the
// short captions, so such a label is named with the caption standing before
// it: "Autor: Správci ...".
[[nodiscard]] std::string ReadAfterCaption(std::string_view caption, std::string_view text);

} // namespace runovnik
