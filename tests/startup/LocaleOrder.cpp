// Preloaded into the program: logs every setting of the locale and every
// thread started, in order, to the file named by RUNOVNIK_LOCALE_ORDER_LOG,
// so that a test can tell whether the locale changed under a running thread.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Log(const std::string& line)
{
    static const int log = [] {
        const char* path = std::getenv("RUNOVNIK_LOCALE_ORDER_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    // A line that cannot be written shows as a missing event.
    if (log >= 0 && write(log, line.data(), line.size()) < 0)
        return;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
char* setlocale(int category, const char* locale) noexcept
{
    using SetLocale = char* (*)(int, const char*);
    static const auto real = Next<SetLocale>("setlocale");
    // Only a setting counts; a query changes nothing.
    if (locale)
        Log("setlocale " + std::to_string(category) + " '" + locale + "'\n");
    return real(category, locale);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto real = Next<Create>("pthread_create");
    Log("thread\n");
    return real(thread, attributes, start, argument);
}
}
