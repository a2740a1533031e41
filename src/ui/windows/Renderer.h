#pragma once

#include "forms/ShownChanges.h"
#include "ui/widgets/LastSaid.h"
#include "ui/widgets/Speech.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace runovnik {

class Session;
struct Outcome;

// Shows what the session decided on the windows' widgets, found by their
// object names as the window tests read them: the changed texts, flags and
// ticks, the window opened or closed, the sentence for a screen reader, the
// error boxes and the address to open.
class Renderer {
public:
    using ErrorDisplay = std::function<void(const QString& text)>;
    // The window of that name; null while it is not built, unless `build`.
    using WindowOf = std::function<QWidget*(std::string_view window, bool build)>;

    Renderer(const Session& session, WindowOf windows, std::unique_ptr<Speech> speech);

    // What one user event in the window brought; `clicked`, the control the event came to.
    void Show(std::string_view window, const Outcome& outcome, std::string_view clicked = {});
    // What changed, and nothing else.
    void ShowChanged();
    // Everything the windows show, as they have just been built.
    void ShowEverything(std::initializer_list<std::string_view> windows);
    // A check box ticks itself when clicked; it shows the session's tick instead.
    void ShowTick(std::string_view window, std::string_view control);

    // A built window's own controls by name (see OwnControls), found once.
    [[nodiscard]] const QHash<QString, QObject*>& Controls(QWidget& window);

    // While it changes widgets, whose signals are no user's events.
    [[nodiscard]] bool Rendering() const { return rendering_; }

    // Tests replace the error box with a recorder; an empty one restores the box.
    void SetErrorDisplay(ErrorDisplay display) { errorDisplay_ = std::move(display); }

private:
    void Apply(const ShownChange& change);
    // Before the focused control is disabled by its own click: where the session would have the focus.
    void KeepFocusNear(const ShownChange& change);
    // A window's own control of that name, the window for no name; null while the window is not built.
    QObject* Named(std::string_view window, std::string_view control);
    QObject* Control(const ShownChange& change);

    const Session& session_;
    WindowOf windows_;
    std::unique_ptr<Speech> speech_;
    LastSaid lastSaid_;
    ErrorDisplay errorDisplay_; // empty: the program's error box
    ShownChanges changes_;
    std::vector<QObject*> found_;   // by slot; null: not looked up yet
    std::map<QString, QHash<QString, QObject*>> named_; // each window's own controls by name
    bool rendering_ = false;
    std::string_view clicked_;   // by the event being shown
    bool focusKeptNear_ = false; // by the event being shown
};

} // namespace runovnik
