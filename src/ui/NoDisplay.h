#pragma once

namespace runovnik {

// While it lives, a failure of Qt to open its display platform ends the
// program with one line saying why and exit code 1, instead of Qt's advice
// to reinstall and an abort. Create it before the application object.
class NoDisplayExit final {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace runovnik
