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

template <typename Control>
Control* OwnControl(QWidget& window, std::string_view name)
{
    // The dialogs are the main window's children and repeat its names.
    for (Control* control : window.findChildren<Control*>(ToQString(name)))
        if (!qobject_cast<QWidget*>(control) || qobject_cast<QWidget*>(control)->window() == &window)
            return control;
    return nullptr;
}

} // namespace

void Bind(QWidget& window, const WindowEntry& design, UserEvents& events)
{
    const std::string_view name = design.Window->Name;
    for (const ControlDesign& control : design.Controls) {
        const std::string_view controlName = control.Name.View();
        switch (control.Kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
            if (ActionOf(name, controlName))
                QObject::connect(OwnControl<QAbstractButton>(window, controlName), &QAbstractButton::clicked, &window,
                                 [&events, name, controlName] { events.Click(name, controlName); });
            break;
        case ControlKind::Link:
            QObject::connect(OwnControl<LinkLabel>(window, controlName), &LinkLabel::clicked, &window,
                             [&events, name, controlName] { events.Click(name, controlName); });
            break;
        case ControlKind::Edit:
            if (control.Enabled) {
                auto* edit = OwnControl<QLineEdit>(window, controlName);
                QObject::connect(edit, &QLineEdit::textChanged, &window,
                                 [&events, name, controlName](const QString& text) { events.Type(name, controlName, text); });
            }
            break;
        case ControlKind::Memo: {
            auto* memo = OwnControl<QPlainTextEdit>(window, controlName);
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
                if (auto* action = window.findChild<QAction*>(ToQString(item.Name.View())))
                    QObject::connect(action, &QAction::triggered, &window,
                                     [&events, name, itemName = std::string(item.Name.View())] {
                                         events.Click(name, itemName);
                                     });
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        QObject::connect(dialog, &QDialog::finished, &window, [&events, name] { events.Close(name); });
}

} // namespace runovnik
