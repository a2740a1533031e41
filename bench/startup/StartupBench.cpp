// Start-up cost measured from outside: the wall time from starting a program
// until its first top-level window has been mapped and drawn, and the peak
// resident memory of the process up to then. Runs under a private Xvfb so the
// measured programs keep their no-arguments contract; alternates the two
// programs so that drift of the machine hits both alike.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double Milliseconds;
    long PeakKiB;
};

// Display has the form ":N" and serves both for this process's own connection and as DISPLAY for
// the measured programs.
struct Server {
    pid_t Pid = -1;
    std::string Display;
};

// Xvfb picks a free display number itself and writes it to the descriptor named by -displayfd.
// Reading that pipe both learns the number and waits until the server has come up. The caller has
// to end the process through Pid.
Server StartXvfb()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(2);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // Descriptors from pipe() stay open across exec, so the number alone is enough for Xvfb to
        // find the write end.
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
               static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and the stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent has to give up its own write end, otherwise the read below would never see end of
    // file if the child died.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    // Collects digits up to the newline: "99" and a newline give ":99". An early end of file
    // leaves the text empty, which means a failed start.
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::exit(2);
    }
    return {pid, ":" + number};
}

// Starts the program once and follows its windows through X events until one that is mapped
// reports damage. The program is then killed and its peak memory read. Returns nothing if no
// window was drawn before the timeout.
std::optional<Sample> MeasureOnce(Display* display, int damageEvent, const std::string& displayName,
                                  const char* program, double timeoutSeconds)
{
    const Window root = DefaultRootWindow(display);
    // On the root window this mask reports the creation and mapping of its direct children, which
    // are the top-level windows.
    XSelectInput(display, root, SubstructureNotifyMask);
    // Passing True throws away events still queued, so that windows of an earlier run are not
    // taken for this one's.
    XSync(display, True);

    // The clock starts before fork, so process creation and loading are part of the result.
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", displayName.c_str(), 1);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    std::set<Window> mapped;
    std::optional<Clock::time_point> drawn;
    const int fd = ConnectionNumber(display);
    while (!drawn) {
        // Xlib may already have read events into its own queue, and poll would not wake for those.
        // It is therefore called only when the queue is empty, for at most 100 ms, so that the
        // timeout is checked regularly.
        if (XPending(display) == 0) {
            pollfd waitFor{fd, POLLIN, 0};
            const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed > timeoutSeconds)
                break;
            poll(&waitFor, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watch from creation on, so no drawing slips by before the map.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            // The server assigns extension event numbers at run time, which is why the damage type
            // is compared as a base plus an offset.
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Damage on a window that has not been mapped does not count as a first drawing.
            if (mapped.count(damage.drawable) != 0)
                drawn = Clock::now();
        }
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 reaps this very child and returns its own usage. The total for all children would
    // carry the largest peak over from one run to the next.
    wait4(child, &status, 0, &usage);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    if (!drawn)
        return std::nullopt;
    // On Linux ru_maxrss is given in KiB, so it needs no conversion.
    return Sample{std::chrono::duration<double, std::milli>(*drawn - start).count(), usage.ru_maxrss};
}

// Sorts its own copy, so the caller keeps the order of the pairs. The list must not be empty. For
// 1, 2, 3, 4 the result is 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Interval {
    double Low, High;
    double Confidence; // what the order statistics give: at least 0.95 where there are enough pairs
};

// A distribution-free interval for the median: the k-th smallest and the
// k-th largest value, with k the largest rank that a binomial count of
// values below the median stays under with probability 2.5 % or less.
Interval MedianInterval(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // P(X <= j) for X ~ Binomial(n, 1/2), summed term by term.
    double term = std::pow(0.5, static_cast<double>(n));
    // With 31 values the sum reaches about 0.0147 at j = 9, and the next term would lift it to
    // 0.035, so k stays 10. The interval then runs from the 10th smallest to the 10th largest
    // value with about 97.1 % confidence.
    double below = 0;
    std::size_t k = 0;
    for (std::size_t j = 0; j < n / 2; ++j) {
        if (below + term > 0.025)
            break;
        below += term;
        k = j + 1;
        // Steps from one binomial term to the next without factorials: for n = 6 the terms go
        // 1/64, 6/64, 15/64.
        term = term * static_cast<double>(n - j) / static_cast<double>(j + 1);
    }
    // Five values or fewer cannot reach 95 %, so the whole range is returned with the confidence
    // it really has: 1 - 2/32 = 0.9375 for five, and 0 for one.
    if (k == 0)
        return {values.front(), values.back(), 1 - 2 * std::pow(0.5, static_cast<double>(n))};
    return {values[k - 1], values[n - k], 1 - 2 * below};
}

} // namespace

// Exit code 2 stands for wrong usage or a display that could not be set up, 1 for a pair that
// failed, and 0 for a complete run.
int main(int argc, char* argv[])
{
    int pairs = 31;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        // A count that is not a number reads as 0 and is raised to 1.
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--pairs N] PROGRAM FLOOR\n", argv[0]);
        return 2;
    }

    const Server server = StartXvfb();
    Display* display = nullptr;
    // Tries for about five seconds: 50 attempts with 100 ms between them.
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
        display = XOpenDisplay(server.Display.c_str());
        if (!display)
            usleep(100'000);
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the Damage extension\n");
        kill(server.Pid, SIGTERM);
        return 2;
    }

    // One unmeasured run each fills the file caches.
    for (const char* program : programs)
        (void)MeasureOnce(display, damageEvent, server.Display, program, 20);

    // Index 0 is the program and 1 the floor throughout, whichever of them ran first.
    std::vector<double> timeRatios, memoryRatios, times[2], memories[2];
    std::printf("%5s %12s %12s %12s %12s\n", "pair", "program ms", "floor ms", "program KiB", "floor KiB");
    int failures = 0;
    for (int pair = 1; pair <= pairs; ++pair) {
        std::optional<Sample> samples[2];
        // Alternate which of the two starts first.
        for (int k = 0; k < 2; ++k) {
            // Odd pairs start with the program and even pairs with the floor. The sample is stored
            // under its program's index, not under the order of running.
            const int which = (pair % 2 == 0) ? 1 - k : k;
            samples[which] = MeasureOnce(display, damageEvent, server.Display, programs[which], 20);
        }
        // If either side fails the whole pair is dropped, which keeps the lists equally long. The
        // failure still shows in the exit code.
        if (!samples[0] || !samples[1]) {
            std::printf("%5d did not draw a window in time\n", pair);
            ++failures;
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            times[k].push_back(samples[k]->Milliseconds);
            memories[k].push_back(static_cast<double>(samples[k]->PeakKiB));
        }
        // The ratio is taken within each pair, where both runs saw nearly the same machine load,
        // and the median is formed afterwards.
        timeRatios.push_back(samples[0]->Milliseconds / samples[1]->Milliseconds);
        memoryRatios.push_back(static_cast<double>(samples[0]->PeakKiB) / static_cast<double>(samples[1]->PeakKiB));
        std::printf("%5d %12.1f %12.1f %12ld %12ld\n", pair, samples[0]->Milliseconds, samples[1]->Milliseconds,
                    samples[0]->PeakKiB, samples[1]->PeakKiB);
    }
    XCloseDisplay(display);
    kill(server.Pid, SIGTERM);
    waitpid(server.Pid, nullptr, 0);

    if (timeRatios.empty())
        return 1;
    std::printf("median time to first draw: program %.1f ms, floor %.1f ms\n", Median(times[0]), Median(times[1]));
    std::printf("median peak memory: program %.0f KiB, floor %.0f KiB\n", Median(memories[0]), Median(memories[1]));
    // Both ratio lists have the same length, so the one confidence printed below holds for both
    // intervals.
    const Interval time = MedianInterval(timeRatios);
    const Interval memory = MedianInterval(memoryRatios);
    std::printf("median ratio over %zu pairs: time %.3f [%.3f, %.3f], memory %.3f [%.3f, %.3f] "
                "(%.1f %% intervals; targets <= 1.05)\n",
                timeRatios.size(), Median(timeRatios), time.Low, time.High, Median(memoryRatios), memory.Low,
                memory.High, 100 * time.Confidence);
    return failures == 0 ? 0 : 1;
}
