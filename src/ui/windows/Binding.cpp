// Every window's widgets, bound to the session's events by their names.
#include "ui/windows/Binding.h"

#include "forms/WindowActions.h"
#include "forms/Windows.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>
#include <string>

namespace runovnik {

namespace {

void CollectOwn(const QObject& parent, QHash<QString, QObject*>& named)
{
    for (QObject* child : parent.children()) {
        // The dialogs are windows of their own, the main window's children.
        if (qobject_cast<QDialog*>(child))
            continue;
        const QString name = child->objectName();
        if (!name.isEmpty() && (!named.contains(name) || qobject_cast<QAction*>(child)))
            named.insert(name, child);
        CollectOwn(*child, named);
    }
}

} // namespace

QHash<QString, QObject*> OwnControls(QWidget& window)
{
    QHash<QString, QObject*> named;
    CollectOwn(window, named);
    return named;
}

void Bind(QWidget& window, const WindowEntry& design, const QHash<QString, QObject*>& named, UserEvents& events)
{
    const std::string_view name = design.Window->Name;
    const auto own = [&named](std::string_view control) { return named.value(ToQString(control)); };
    for (const ControlDesign& control : design.Controls) {
        const std::string_view controlName = control.Name.View();
        switch (control.Kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
            if (ActionOf(name, controlName))
                QObject::connect(qobject_cast<QAbstractButton*>(own(controlName)), &QAbstractButton::clicked, &window,
                                 [&events, name, controlName] { events.Click(name, controlName); });
            break;
        case ControlKind::Link:
            QObject::connect(qobject_cast<LinkLabel*>(own(controlName)), &LinkLabel::clicked, &window,
                             [&events, name, controlName] { events.Click(name, controlName); });
            break;
        case ControlKind::Edit:
            if (control.Enabled) {
                auto* edit = qobject_cast<QLineEdit*>(own(controlName));
                QObject::connect(edit, &QLineEdit::textChanged, &window,
                                 [&events, name, controlName](const QString& text) { events.Type(name, controlName, text); });
            }
            break;
        case ControlKind::Memo: {
            auto* memo = qobject_cast<QPlainTextEdit*>(own(controlName));
            if (!memo->isReadOnly())
                QObject::connect(memo->document(), &QTextDocument::contentsChanged, &window,
                                 [&events, name, controlName, memo] { events.Edited(name, controlName, *memo); });
            break;
        }
        case ControlKind::Label:
        case ControlKind::Monogram: break;
        }
    }
    if (const std::optional<MenuDesign> menu = MenuOf(name)) {
        for (const auto* items : {&menu->Items, &menu->Commands})
            for (const MenuItemDesign& item : *items)
                if (auto* action = qobject_cast<QAction*>(own(item.Name.View())))
                    QObject::connect(action, &QAction::triggered, &window,
                                     [&events, name, itemName = std::string(item.Name.View())] {
                                         events.Click(name, itemName);
                                     });
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        QObject::connect(dialog, &QDialog::finished, &window, [&events, name] { events.Close(name); });
}

} // namespace runovnik
