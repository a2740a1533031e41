#pragma once

#include <QHash>
#include <QString>

#include <string_view>

class QObject;
class QPlainTextEdit;
class QWidget;

namespace runovnik {

struct WindowEntry;

// Where a window's widgets hand the user's events, by window and control name.
class UserEvents {
public:
    virtual ~UserEvents() = default;
    // A button, a check box, a link or a menu item.
    virtual void Click(std::string_view window, std::string_view control) = 0;
    // An edit box's new text, whoever changed it: typing, paste, undo, an input method.
    virtual void Type(std::string_view window, std::string_view control, const QString& text) = 0;
    // A memo edited; its text is read once the session needs it, not at every key.
    virtual void Edited(std::string_view window, std::string_view control, const QPlainTextEdit& memo) = 0;
    // The window's frame closed, or Escape pressed in it.
    virtual void Close(std::string_view window) = 0;
};

// A window's own controls and menu items by their object names, found in one
// walk: the dialogs, the main window's children, keep theirs. Where a
// submenu and its item in the bar share a name, the item.
[[nodiscard]] QHash<QString, QObject*> OwnControls(QWidget& window);

// Connects every control of the window's design, its menu items and its
// closing to the events; `named` are the window's OwnControls.
void Bind(QWidget& window, const WindowEntry& design, const QHash<QString, QObject*>& named, UserEvents& events);

} // namespace runovnik
