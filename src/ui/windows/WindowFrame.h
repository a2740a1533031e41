#pragma once

// For any of the five windows: the size of its client area, as its design has it.

#include "forms/Design.h"

#include <QSize>

namespace runovnik {

[[nodiscard]] constexpr QSize ClientSizeOf(const WindowDesign& window)
{
    return {window.Client.Width, window.Client.Height};
}

} // namespace runovnik
