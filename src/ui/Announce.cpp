/*
 * Speaks a sentence after a button or menu action, built from what the windows show at that
 * moment. A click leads to SayAfter, which stays silent after a failure and otherwise passes the
 * core a reader that looks up texts through ShownText. The opening sentence uses the same reader
 * but is returned to the caller instead of spoken.
 */
#include "ui/Announce.h"

#include "forms/Spoken.h"
#include "sheet/FormulaSheet.h"
#include "ui/ActionRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace runovnik {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialogs are the main window's children.
QWidget& MainWindowOf(QWidget& window)
{
    // A dialog counts as its own window, so window() stops there; climbing on through the parents
    // reaches the main one.
    QWidget* main = window.window();
    while (main->parentWidget())
        main = main->parentWidget()->window();
    return *main;
}

} // namespace

Announcer::Announcer(QWidget& window, const ActionRunner& actions, const FormulaSheet& sheet)
    : QObject(&window), window_(window), actions_(actions), sheet_(sheet), speech_(NotificationSpeech(window))
{
}

void Announcer::After(QAbstractButton* control)
{
    connect(control, &QAbstractButton::clicked, this, [this, control] { SayAfter(control->objectName()); });
}

void Announcer::After(QAction* item)
{
    connect(item, &QAction::triggered, this, [this, item] { SayAfter(item->objectName()); });
}

void Announcer::SayAfter(const QString& control)
{
    // The flag describes the run that ended last, so this must follow the control's own action
    // directly.
    if (actions_.LastActionFailed())
        return;
    const std::string window = window_.objectName().toStdString();
    const CellReader read = [this](std::string_view w, std::string_view c) { return ShownText(window_, w, c); };
    // ActionRunner emits Changed before its run returns, so windows refreshed by that signal
    // already show the new values here.
    speech_->Say(FromUtf8(SentenceAfter(window, control.toStdString(), read, sheet_.LastLogged())));
}

QString Announcer::OnOpening() const
{
    const CellReader read = [this](std::string_view w, std::string_view c) { return ShownText(window_, w, c); };
    return FromUtf8(SentenceOnOpening(window_.objectName().toStdString(), read));
}

std::string ShownText(QWidget& anyWindow, std::string_view window, std::string_view control)
{
    QWidget& main = MainWindowOf(anyWindow);
    QWidget* shown = &main;
    // The main window is not its own child, so its name is compared first; the others are sought
    // among its direct children.
    if (main.objectName() != FromUtf8(window))
        shown = main.findChild<QWidget*>(FromUtf8(window), Qt::FindDirectChildrenOnly);
    if (!shown)
        return {};
    // A window's own control, not one of the same name in a window it holds.
    for (QWidget* widget : shown->findChildren<QWidget*>(FromUtf8(control))) {
        if (widget->window() != shown)
            continue;
        // Widgets of other types are passed over and the search goes on.
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit->text().toStdString();
    }
    return {};
}

} // namespace runovnik
