#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace runovnik {

// The application object for driving the windows outside the program: on
// the offscreen platform unless the caller has chosen one, with the
// program's fonts loaded.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    QApplication app_;
};

// Drives the program's windows as a user would: finds controls by their
// object names, clicks, types and chooses menu items. What cannot be done
// (a control that does not exist) goes to the problem report, and the step
// is left out.
class WindowDriver {
public:
    using ProblemReport = std::function<void(const QString& problem)>;
    explicit WindowDriver(ProblemReport report) : report_(std::move(report)) {}

    // The control of that objectName in the window, or null.
    template <typename Control = QWidget>
    Control* Find(QWidget& window, const QString& name) const
    {
        auto* control = window.findChild<Control*>(name);
        if (!control)
            report_(QStringLiteral("no control %1 in %2").arg(name, window.objectName()));
        return control;
    }

    [[nodiscard]] QString Text(QWidget& window, const QString& name) const; // a label's or an edit box's
    [[nodiscard]] bool Enabled(QWidget& window, const QString& name) const; // a control's or a menu item's
    void Click(QWidget& window, const QString& name) const;                 // a mouse click
    void Trigger(QWidget& window, const QString& name) const;               // a menu item, if enabled
    void Type(QWidget& window, const QString& name, const QString& text) const; // replaces the text

    void Report(const QString& problem) const { report_(problem); }

private:
    ProblemReport report_;
};

// A label's or an edit box's text; none for any other control.
[[nodiscard]] std::optional<QString> ControlText(const QObject* control);

// Clicks a control with the mouse, in its middle.
void ClickWidget(QWidget* control);

// Types text into a widget key by key, Czech letters included.
void TypeKeys(QWidget* widget, const QString& text);

} // namespace runovnik
