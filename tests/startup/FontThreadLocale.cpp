// Preloaded into the program: a thread other than the main one that sets
// fontconfig up is the font thread. Every reading of the locale there, by
// fontconfig or the C library under it, is logged to the file named by
// RUNOVNIK_LOCALE_LOG as "own" when the thread works in a locale of its
// own, as "global" when in the process's one, which the main thread sets
// meanwhile; every setting of that locale is logged too. Once the main
// thread has joined the font thread, the program ends.
#include <dlfcn.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace {

thread_local bool onFontThread = false;
std::atomic<pthread_t> fontThread{};

void Log(const std::string& line)
{
    static const int log = [] {
        const char* path = std::getenv("RUNOVNIK_LOCALE_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    // A line that cannot be written shows as a missing event.
    if (log >= 0 && write(log, line.data(), line.size()) < 0)
        return;
}

void Reading(const char* function)
{
    if (onFontThread)
        Log(std::string(uselocale(static_cast<locale_t>(nullptr)) == LC_GLOBAL_LOCALE ? "global " : "own ") + function
            + "\n");
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int FcInit()
{
    static const auto real = Next<int (*)()>("FcInit");
    if (syscall(SYS_gettid) != getpid()) {
        onFontThread = true;
        fontThread = pthread_self();
    }
    return real();
}

int pthread_join(pthread_t thread, void** result)
{
    static const auto real = Next<int (*)(pthread_t, void**)>("pthread_join");
    const int joined = real(thread, result);
    if (joined == 0 && !onFontThread && pthread_equal(thread, fontThread.load()) != 0) {
        Log("joined\n");
        _exit(0);
    }
    return joined;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
char* setlocale(int category, const char* locale) noexcept
{
    static const auto real = Next<char* (*)(int, const char*)>("setlocale");
    if (locale)
        Log("setlocale " + std::to_string(category) + " '" + locale + "'\n");
    else
        Reading("setlocale");
    return real(category, locale);
}

struct lconv* localeconv() noexcept
{
    static const auto real = Next<struct lconv* (*)()>("localeconv");
    Reading("localeconv");
    return real();
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
double strtod(const char* text, char** end) noexcept
{
    static const auto real = Next<double (*)(const char*, char**)>("strtod");
    Reading("strtod");
    return real(text, end);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
char* nl_langinfo(nl_item item) noexcept
{
    static const auto real = Next<char* (*)(nl_item)>("nl_langinfo");
    Reading("nl_langinfo");
    return real(item);
}
}
