/*
 * Turns a set of windows into a fixed list of probes, each a key with a function that reads one
 * value, and compares readings taken at different times. The constructor fills the list; Take
 * reads it in order, and Diff and Value match entries to keys by index alone. A snapshot therefore
 * has meaning only with the object that took it. The probes hold bare pointers, so the windows and
 * their controls must outlive the last Take.
 */
#include "ui/WindowSnapshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace runovnik {

namespace {

QString Flag(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// The window among `windows` that an object belongs to: the other windows are
// children of the main one, and a menu item sits in a menu of its own.
QObject* OwnerWindow(QObject* object, const std::vector<QWidget*>& windows)
{
    // The walk starts at the parent, so an object is never its own owner, and the nearest listed
    // ancestor wins.
    for (QObject* o = object->parent(); o; o = o->parent()) {
        if (std::find(windows.begin(), windows.end(), o) != windows.end())
            return o;
    }
    return nullptr;
}

} // namespace

WindowSnapshots::WindowSnapshots(const std::vector<QWidget*>& windows)
{
    for (QWidget* window : windows)
        AddWindow(window, windows);
}

void WindowSnapshots::AddWindow(QWidget* window, const std::vector<QWidget*>& windows)
{
    const QString prefix = window->objectName() + u'.';
    // Chopping the dot turns "Form1." into "Form1:shown".
    probes_.push_back({prefix.chopped(1) + QStringLiteral(":shown"), [window] { return Flag(window->isVisible()); }});
    // The search is recursive: the main window also yields the controls of its child windows, and
    // the owner test keeps those from being recorded twice.
    for (QObject* object : window->findChildren<QObject*>()) {
        if (object->objectName().isEmpty() || OwnerWindow(object, windows) != window)
            continue;
        const QString key = prefix + object->objectName();
        if (auto* label = qobject_cast<QLabel*>(object)) {
            probes_.push_back({key, [label] { return label->text(); }});
        } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            probes_.push_back({key, [edit] { return edit->text(); }});
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
            probes_.push_back({key, [memo] { return memo->toPlainText(); }});
        } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            probes_.push_back({key + QStringLiteral(":enabled"), [button] { return Flag(button->isEnabled()); }});
            // A check box gets two probes, ":enabled" and ":checked"; other buttons get the first
            // alone.
            if (qobject_cast<QCheckBox*>(button))
                probes_.push_back({key + QStringLiteral(":checked"), [button] { return Flag(button->isChecked()); }});
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            probes_.push_back({key + QStringLiteral(":enabled"), [action] { return Flag(action->isEnabled()); }});
        }
    }
}

WindowSnapshots::Snapshot WindowSnapshots::Take() const
{
    Snapshot snapshot;
    snapshot.reserve(probes_.size());
    for (const Probe& probe : probes_)
        snapshot.push_back(probe.Read());
    return snapshot;
}

QStringList WindowSnapshots::Diff(const Snapshot& before, const Snapshot& after, const QSet<QString>& allowed) const
{
    QStringList changes;
    for (std::size_t i = 0; i < probes_.size(); ++i) {
        // The indexing is unchecked, so both snapshots need an entry for every probe.
        if (before[i] != after[i] && !allowed.contains(probes_[i].Key))
            changes << QStringLiteral("%1: '%2' -> '%3'").arg(probes_[i].Key, before[i], after[i]);
    }
    return changes;
}

QString WindowSnapshots::Value(const Snapshot& snapshot, const QString& key) const
{
    for (std::size_t i = 0; i < probes_.size(); ++i) {
        if (probes_[i].Key == key)
            return snapshot[i];
    }
    // A visible marker, so that an unknown key is not mistaken for an empty text.
    return QStringLiteral("<no %1>").arg(key);
}

QStringList WindowSnapshots::Keys() const
{
    QStringList keys;
    for (const Probe& probe : probes_)
        keys << probe.Key;
    return keys;
}

} // namespace runovnik
