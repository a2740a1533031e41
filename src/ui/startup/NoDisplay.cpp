#include "ui/startup/NoDisplay.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace runovnik {

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<void()> finishFirst;

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;

// The standard error stream as it was, and the file that takes what is
// written to it meanwhile; -1 when not taken over.
int savedStandardError = -1;
int heldStandardError = -1;

// A display that closes the connection between libxcb's check of the socket
// and its write would end the program by SIGPIPE, in the middle of whatever
// the font thread is writing.
struct sigaction previousBrokenPipeAction {};

void RestoreStandardError()
{
    if (savedStandardError < 0)
        return;
    (void)std::fflush(stderr);
    (void)dup2(savedStandardError, STDERR_FILENO);
    (void)close(savedStandardError);
    savedStandardError = -1;
}

// The platforms Qt tried, in order, and whether it found their plugins.
struct Attempt {
    QString Platform;
    bool Found;
};

QList<Attempt> Attempts(const std::vector<HeldMessage>& held)
{
    static const QRegularExpression tried(QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    QList<Attempt> attempts;
    for (const HeldMessage& message : held) {
        if (message.Category != "qt.qpa.plugin")
            continue;
        const QRegularExpressionMatch match = tried.match(message.Text);
        if (match.hasMatch())
            attempts.append({match.captured(2), match.captured(1) == QStringLiteral("load")});
    }
    return attempts;
}

QStringList AvailablePlatforms(const QString& fatal)
{
    static const QRegularExpression list(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    const QRegularExpressionMatch match = list.match(fatal);
    QStringList platforms = match.hasMatch() ? match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts) : QStringList();
    platforms.sort();
    return platforms;
}

bool IsWayland(const QString& platform) { return platform.startsWith(QStringLiteral("wayland")); }

// Why a platform whose plugin was found could not start.
QString WhyNotStarted(const QString& platform, const std::vector<HeldMessage>& held)
{
    if (platform == QStringLiteral("xcb")) {
        for (const HeldMessage& message : held) {
            if (message.Category != "qt.qpa.xcb")
                continue;
            // With no display named, Qt names none either.
            const QString complaint = message.Text.trimmed();
            return complaint == QStringLiteral("could not connect to display") ? QStringLiteral("DISPLAY is not set")
                                                                                : complaint;
        }
    }
    if (IsWayland(platform)) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return QStringLiteral("could not connect to the Wayland display \"%1\"").arg(display);
    }
    return QStringLiteral("the platform \"%1\" could not be started").arg(platform);
}

QString OneLine(const QString& fatal, const std::vector<HeldMessage>& held)
{
    static const QString kWaylandPluginMissing =
        QStringLiteral("runovnik: cannot use the Wayland display: Qt's Wayland plugin is not installed "
                       "(install the package qt6-wayland)");
    const QList<Attempt> attempts = Attempts(held);
    const QStringList available = AvailablePlatforms(fatal);
    for (const Attempt& attempt : attempts) {
        if (attempt.Found)
            continue;
        if (IsWayland(attempt.Platform))
            return kWaylandPluginMissing;
        return QStringLiteral("runovnik: the platform \"%1\" is not available (available: %2)")
            .arg(attempt.Platform, available.join(QStringLiteral(", ")));
    }
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                || qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland");
    const bool waylandTried = std::any_of(attempts.begin(), attempts.end(),
                                          [](const Attempt& attempt) { return IsWayland(attempt.Platform); });
    if (waylandSession && !waylandTried && !available.isEmpty() && !available.contains(QStringLiteral("wayland")))
        return kWaylandPluginMissing;

    QStringList reasons;
    for (const Attempt& attempt : attempts) {
        const QString reason = WhyNotStarted(attempt.Platform, held);
        if (!reasons.contains(reason))
            reasons.append(reason);
    }
    if (reasons.isEmpty())
        reasons.append(QStringLiteral("the platform could not be started"));
    return QStringLiteral("runovnik: no display to open the window on (%1)").arg(reasons.join(QStringLiteral("; ")));
}

void TellWhatWasHeld()
{
    RestoreStandardError();
    if (heldStandardError >= 0) {
        std::array<char, 4096> chunk{};
        (void)lseek(heldStandardError, 0, SEEK_SET);
        for (ssize_t got = 0; (got = read(heldStandardError, chunk.data(), chunk.size())) > 0;)
            if (write(STDERR_FILENO, chunk.data(), static_cast<std::size_t>(got)) != got)
                break;
        (void)close(heldStandardError);
        heldStandardError = -1;
    }
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        if (previousHandler)
            previousHandler(message.Type, context, message.Text);
    }
}

[[noreturn]] void LeaveWithOneLine(const QString& fatal)
{
    if (finishFirst)
        finishFirst();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    const QByteArray line = (OneLine(fatal, held) + u'\n').toLocal8Bit();
    RestoreStandardError();
    // Nothing is left to tell if even this line cannot be written.
    (void)std::fputs(line.constData(), stderr);
    // No abort, so no core dump: nothing went wrong in the program.
    std::_Exit(EXIT_FAILURE);
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin")))
        LeaveWithOneLine(message);
    if (type == QtFatalMsg) {
        // Some other failure: all that led to it is told first.
        TellWhatWasHeld();
        if (previousHandler)
            previousHandler(type, context, message);
        std::abort();
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back({type, QByteArray(context.category), message});
}

} // namespace

NoDisplayExit::NoDisplayExit()
{
    // Libraries such as fontconfig and libwayland write straight to the
    // stream, so it is held in a file of its own, not only Qt's messages.
    // Without a standard error stream there is nothing to hold back.
    if (fcntl(STDERR_FILENO, F_GETFD) >= 0)
        heldStandardError = memfd_create("runovnik-held-stderr", MFD_CLOEXEC);
    if (heldStandardError >= 0) {
        (void)std::fflush(stderr);
        savedStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (savedStandardError < 0 || dup2(heldStandardError, STDERR_FILENO) < 0) {
            if (savedStandardError >= 0)
                (void)close(savedStandardError);
            savedStandardError = -1;
        }
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    (void)sigaction(SIGPIPE, &ignore, &previousBrokenPipeAction);
    previousHandler = qInstallMessageHandler(&Handler);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previousHandler);
    (void)sigaction(SIGPIPE, &previousBrokenPipeAction, nullptr);
    // The start went on, so what was said meanwhile is told after all.
    TellWhatWasHeld();
    finishFirst = nullptr;
}

void NoDisplayExit::FinishFirst(std::function<void()> work) { finishFirst = std::move(work); }

} // namespace runovnik
