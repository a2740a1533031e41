#pragma once

#include "forms/Design.h"

#include <QSize>

namespace runovnik {

[[nodiscard]] constexpr QSize ClientSizeOf(const WindowDesign& window)
{
    return {window.Client.Width, window.Client.Height};
}

} // namespace runovnik
