#pragma once

#include <functional>

namespace runovnik {

// While it lives, a failure of Qt to open its display platform ends the
// program with exit code 1 and one line that names the cause, instead of
// Qt's advice to reinstall and an abort. Until then what Qt and the
// libraries under it say is held back, and told after all once the start
// has gone on. Create it before the application object and before any
// thread, since it takes over the standard error stream meanwhile.
class NoDisplayExit final {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

    // Runs before the program leaves, to let work end that must not be cut
    // short (fontconfig writing its cache).
    void FinishFirst(std::function<void()> work);
};

} // namespace runovnik
