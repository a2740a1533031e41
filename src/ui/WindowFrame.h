#pragma once

#include <QSize>

namespace runovnik {

// The designs give outer sizes with a classic frame: 4 pixels on every side
// and a 19-pixel title bar, and a 19-pixel menu bar where there is one. The
// client area is what is left; a window's real menu bar is added on top.
[[nodiscard]] constexpr QSize DesignedClientSize(int outerWidth, int outerHeight, bool hasMenu)
{
    return {outerWidth - 8, outerHeight - 27 - (hasMenu ? 19 : 0)};
}

} // namespace runovnik
