#pragma once

#include "sheet/FormulaSheet.h"

namespace runovnik {

// The other windows, as the main window's menu and buttons open them.
class WindowHost : public ModalHost {
public:
    virtual void ShowAbout() = 0;
    virtual void ShowHelp() = 0;
};

} // namespace runovnik
