#pragma once

namespace runovnik {

// The other windows, as the main window's menu and buttons open them. Each
// is shown modally; what follows its closing is the host's to run.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void ShowModifiers() = 0;
    virtual void ShowTraits() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowHelp() = 0;
};

} // namespace runovnik
