// Starts the program again and again against a display that accepts its
// connection and closes it at a random moment, with fontconfig's cache cold
// in a folder of its own. The moment is at once, or when fontconfig locks a
// cache file to write it, the first, the second or a later one, drawn at
// random: the display goes away while fontconfig writes. Every run must end with exit
// code 1 and the one line, and leave no lock or half-written file behind.
//
//     closing_display PROGRAM FONT_FOLDER WORK RUNS [SEED]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// libxcb tries the abstract socket of a display first, so no file is needed.
struct Display {
    int Number = -1;
    int Socket = -1;
};

Display ListenOnAFreeDisplay()
{
    for (int number = 600; number < 1000; ++number) {
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0)
            break;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(listener, 4) == 0)
            return {number, listener};
        close(listener);
    }
    return {};
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int ExitCode = -1;
    bool Connected = false;
    int Locks = 0; // the cache files fontconfig locked before the display closed
    int Signal = 0;
};

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Waits until fontconfig has locked its `lock`th cache file, or until it
// has locked none for a while, which is when it has written them all.
// Returns how many it locked.
int WaitForLock(int cacheWatch, int lock)
{
    std::vector<char> events(64 * 1024);
    int locks = 0;
    pollfd waiting{cacheWatch, POLLIN, 0};
    while (locks < lock && poll(&waiting, 1, 500) > 0) {
        const ssize_t got = read(cacheWatch, events.data(), events.size());
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            inotify_event event{};
            std::memcpy(&event, events.data() + at, sizeof event);
            const std::string name(events.data() + at + sizeof event);
            if (event.len > 0 && EndsWith(name, ".LCK"))
                ++locks;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return locks;
}

// Runs the program once; the display closes its connection when fontconfig
// locks its `lock`th cache file, or when it has written them all.
Outcome RunOnce(const char* program, const Display& display, const fs::path& work, int lock)
{
    const int cacheWatch = inotify_init1(IN_CLOEXEC);
    if (cacheWatch < 0 || inotify_add_watch(cacheWatch, (work / "cache").c_str(), IN_CREATE) < 0) {
        std::fprintf(stderr, "cannot watch the cache folder\n");
        std::exit(1);
    }
    const pid_t child = fork();
    if (child == 0) {
        const int errors = open((work / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errors < 0 || dup2(errors, STDERR_FILENO) < 0)
            _exit(127);
        setenv("DISPLAY", (":" + std::to_string(display.Number)).c_str(), 1);
        setenv("FONTCONFIG_FILE", (work / "fonts.conf").c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("XDG_SESSION_TYPE");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Outcome outcome;
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return outcome;
        }
        pollfd waiting{display.Socket, POLLIN, 0};
        if (outcome.Connected || poll(&waiting, 1, 10) <= 0)
            continue;
        const int connection = accept4(display.Socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        outcome.Connected = true;
        // Closing at once can make libxcb write to a closed socket: the
        // broken pipe it then meets is sent here, not left to chance.
        if (lock == 0)
            kill(child, SIGPIPE);
        outcome.Locks = WaitForLock(cacheWatch, lock);
        close(connection);
    }
    close(cacheWatch);
    if (WIFEXITED(status))
        outcome.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        outcome.Signal = WTERMSIG(status);
    return outcome;
}

// What fontconfig leaves when it is stopped while writing a cache file.
std::vector<std::string> Leftovers(const fs::path& cache)
{
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(cache)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".LCK") != std::string::npos || name.find(".NEW") != std::string::npos
            || name.find(".TMP") != std::string::npos)
            left.push_back(name);
    }
    return left;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM FONT_FOLDER WORK RUNS [SEED]\n", argv[0]);
        return 2;
    }
    const char* program = argv[1];
    const fs::path work = fs::absolute(argv[3]);
    const int runs = std::atoi(argv[4]);
    const auto seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : std::random_device()();
    std::mt19937 random(seed);

    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path cache = work / "cache";
    std::ofstream(work / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << argv[2]
                                       << "</dir><cachedir>" << cache.string() << "</cachedir></fontconfig>\n";
    const Display display = ListenOnAFreeDisplay();
    if (display.Socket < 0) {
        std::fprintf(stderr, "no free display number to listen on\n");
        return 1;
    }
    const std::string expected =
        "runovnik: no display to open the window on (could not connect to display :" + std::to_string(display.Number)
        + ")\n";

    int failures = 0;
    // The first run counts the cache files, closing once all are written.
    std::uniform_int_distribution<int> lockToCloseOn(1, 1);
    for (int run = 1; run <= runs; ++run) {
        fs::remove_all(cache);
        fs::create_directories(cache);
        const int lock = run == 1 ? std::numeric_limits<int>::max() : lockToCloseOn(random);
        const Outcome outcome = RunOnce(program, display, work, lock);
        if (run == 1) {
            std::printf("a cold cache is %d files\n", outcome.Locks);
            // 0: at once, maybe before the program has sent a byte.
            lockToCloseOn = std::uniform_int_distribution<int>(0, outcome.Locks);
        }
        const std::string said = Read(work / "stderr");
        const std::vector<std::string> left = Leftovers(cache);
        std::ostringstream problems;
        if (!outcome.Connected)
            problems << " never connected;";
        if (outcome.Signal != 0)
            problems << " killed by signal " << outcome.Signal << ";";
        else if (outcome.ExitCode != 1)
            problems << " exit code " << outcome.ExitCode << ";";
        if (said != expected)
            problems << " it said \"" << said << "\";";
        for (const std::string& name : left)
            problems << " left " << name << ";";
        if (!problems.str().empty()) {
            ++failures;
            std::printf("run %d, closed at lock %d:%s\n", run, lock, problems.str().c_str());
        }
    }
    std::printf("%d of %d runs failed (seed %u)\n", failures, runs, seed);
    return failures == 0 ? 0 : 1;
}
