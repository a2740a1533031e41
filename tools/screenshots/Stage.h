#pragma once

#include "support/WindowDriver.h"
#include "ui/startup/Program.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace runovnik::screenshots {

// A fresh program with its main window shown, driven as a user would drive it.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // A menu item of the window on top; a disabled one cannot be chosen.
    void Trigger(const QString& item);
    // A button or box of the window on top; a disabled one takes no click.
    void Click(const QString& button);
    // Replaces an edit box's text key by key.
    void Type(const QString& edit, const QString& text);

    // The shown top-level window of that object name, or null.
    [[nodiscard]] static QWidget* Window(const QString& name);

    Program& program() { return *program_; }

    // What the error display was given while the stage was played.
    QStringList errors;
    // Steps that could not be taken, such as a control that does not exist.
    QStringList problems;

private:
    // The window that takes the user's input: a modal one, or else the main window.
    QWidget& OnTop();

    std::unique_ptr<Program> program_;
    WindowDriver driver_;
};

// Lets queued showing, layout and deferred deletion happen.
void Settle();

} // namespace runovnik::screenshots
