#include "ui/NoDisplay.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace runovnik {

namespace {

QtMessageHandler previousHandler = nullptr;

// What the platform plugin says while it starts, held back: if it gives up,
// its first complaint (the display it could not connect to) is the reason.
struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::vector<HeldMessage> heldMessages;

QString Reason()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform.startsWith(QStringLiteral("xcb"))) && qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("DISPLAY is not set");
    // The plugin loader only repeats that the platform failed; its plugin says why.
    for (const HeldMessage& held : heldMessages)
        if (held.Category != "qt.qpa.plugin")
            return held.Text.trimmed();
    return QStringLiteral("the platform \"%1\" could not be started").arg(platform.isEmpty() ? QStringLiteral("xcb") : platform);
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromPlatform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
        const QByteArray line = QStringLiteral("runovnik: no display to open the window on (%1)\n").arg(Reason()).toLocal8Bit();
        // Nothing is left to tell if even this line cannot be written.
        (void)std::fputs(line.constData(), stderr);
        // No abort, so no core dump: nothing went wrong in the program.
        std::_Exit(EXIT_FAILURE);
    }
    if (fromPlatform) {
        heldMessages.push_back({type, QByteArray(context.category), message});
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

NoDisplayExit::NoDisplayExit() { previousHandler = qInstallMessageHandler(&Handler); }

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previousHandler);
    // The start went on, so what the platform said is told after all.
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.constData());
        previousHandler(held.Type, context, held.Text);
    }
    heldMessages.clear();
}

} // namespace runovnik
