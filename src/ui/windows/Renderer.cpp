// Shows the session's decisions on all five windows.
#include "ui/windows/Renderer.h"

#include "forms/AboutWindowDesign.h"
#include "forms/Session.h"
#include "forms/Windows.h"
#include "ui/widgets/Controls.h"
#include "ui/startup/ErrorBox.h"
#include "ui/windows/Unit2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace runovnik {

namespace {

// The window a control belongs to: the dialogs are the main window's
// children, and a menu's items sit in a menu of their own.
const QObject* OwnerWindow(const QObject* control)
{
    for (const QObject* parent = control->parent(); parent; parent = parent->parent())
        if (qobject_cast<const QDialog*>(parent) || qobject_cast<const QMainWindow*>(parent))
            return parent;
    return nullptr;
}

// What grew at the end of the log, placed as the desktop's memo places a
// logged line: below the last one, or on the open line that the user's
// break left at the end, keeping the user's caret and undo.
void Append(QPlainTextEdit* memo, const QString& grown)
{
    QTextDocument* document = memo->document();
    const bool below = grown.startsWith(u'\n');
    QString lines = below ? grown.mid(1) : grown;
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    bool keepEmptyFirstLine = below;
    if (!below && !document->isEmpty()) {
        end.deletePreviousChar();
        keepEmptyFirstLine = true;
    }
    if (document->isEmpty() && keepEmptyFirstLine) {
        // Qt appends to an empty memo by filling its first line.
        end.insertBlock();
        end.insertText(lines);
    } else {
        memo->appendPlainText(lines);
    }
}

void ShowTextIn(QObject* control, const ShownChange& change)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        ShowText(label, ToQString(change.Text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        ShowText(edit, ToQString(change.Text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        const QString text = ToQString(change.Text);
        if (change.Appended)
            Append(memo, text);
        else if (memo->toPlainText() != text)
            memo->setPlainText(text);
    }
}

} // namespace

Renderer::Renderer(const Session& session, WindowOf windows, std::unique_ptr<Speech> speech)
    : session_(session), windows_(std::move(windows)), speech_(std::move(speech)), errorDisplay_(&ShowErrorBox)
{
}

QObject* Renderer::Named(std::string_view window, std::string_view control)
{
    QWidget* shown = windows_(window, false);
    if (!shown)
        return nullptr;
    if (control.empty())
        return shown;
    const QString windowName = ToQString(window);
    if (!named_.contains(windowName)) {
        QHash<QString, QObject*>& named = named_[windowName];
        for (QObject* found : shown->findChildren<QObject*>()) {
            if (found->objectName().isEmpty() || OwnerWindow(found) != shown)
                continue;
            // A submenu and its item in the bar share the name; the item is enabled.
            if (!named.contains(found->objectName()) || qobject_cast<QAction*>(found))
                named.insert(found->objectName(), found);
        }
    }
    return named_[windowName].value(ToQString(control));
}

QObject* Renderer::Control(const ShownChange& change)
{
    if (change.Slot >= found_.size())
        found_.resize(change.Slot + 1, nullptr);
    QObject*& found = found_[change.Slot];
    if (!found)
        found = Named(change.Window, change.Control);
    return found;
}

int Renderer::TabRank(const ShownChange& change)
{
    if (change.Slot >= tabRanks_.size())
        tabRanks_.resize(change.Slot + 1, -1);
    int& rank = tabRanks_[change.Slot];
    if (rank < 0) {
        const WindowEntry* window = WindowNamed(change.Window);
        const auto& order = window->TabOrder;
        const auto at = std::find_if(order.begin(), order.end(),
                                     [&](const ControlName& name) { return name == change.Control; });
        rank = at == order.end() ? INT_MAX : static_cast<int>(at - order.begin());
    }
    return rank;
}

void Renderer::Apply(const ShownChange& change)
{
    QObject* control = Control(change);
    if (!control)
        return;
    switch (change.What) {
    case Facet::Shown: break; // the outcome's windows opened and closed
    case Facet::Text: ShowTextIn(control, change); break;
    case Facet::Enabled:
        if (auto* item = qobject_cast<QAction*>(control))
            item->setEnabled(change.On);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(change.On);
        break;
    case Facet::Ticked:
        if (auto* box = qobject_cast<QAbstractButton*>(control))
            box->setChecked(change.On);
        break;
    }
}

void Renderer::ShowChanged()
{
    const bool outer = !rendering_;
    rendering_ = true;
    std::vector<ShownChange> changes = changes_.Since(session_);
    // A focused control that is disabled hands the focus on to the next one
    // in the tab order, so the flags go in that order.
    std::vector<const ShownChange*> flags;
    for (const ShownChange& change : changes) {
        if (change.What == Facet::Enabled)
            flags.push_back(&change);
        else
            Apply(change);
    }
    std::stable_sort(flags.begin(), flags.end(), [this](const ShownChange* a, const ShownChange* b) {
        if (a->Window != b->Window)
            return a->Slot < b->Slot;
        return TabRank(*a) < TabRank(*b);
    });
    for (const ShownChange* change : flags)
        Apply(*change);
    if (outer)
        rendering_ = false;
}

void Renderer::ShowEverything()
{
    changes_.Forget();
    ShowChanged();
}

void Renderer::ShowTick(std::string_view window, std::string_view control)
{
    if (auto* box = qobject_cast<QAbstractButton*>(Named(window, control)))
        if (box->isCheckable() && box->isChecked() != session_.Ticked(window, control)) {
            rendering_ = true;
            box->setChecked(session_.Ticked(window, control));
            rendering_ = false;
        }
}

void Renderer::Show(const Outcome& outcome)
{
    const QWidget* focusedBefore = QApplication::focusWidget();
    ShowChanged();
    rendering_ = true;
    if (!outcome.Closed.empty())
        if (auto* closed = qobject_cast<QDialog*>(windows_(outcome.Closed, false)); closed && closed->isVisible())
            closed->reject();
    if (!outcome.Opened.empty()) {
        QWidget* opened = windows_(outcome.Opened, true);
        // A reader says this after the window's title as it opens.
        opened->setAccessibleDescription(ToQString(outcome.Sentence));
        opened->show();
    } else {
        speech_->Say(ToQString(outcome.Sentence));
        lastSaid_.Keep(ToQString(outcome.Sentence), QApplication::focusWidget() != focusedBefore);
    }
    rendering_ = false;
    for (const std::string& error : outcome.Errors)
        errorDisplay_(ToQString(error));
    if (!outcome.Address.empty())
        if (auto* about = qobject_cast<TForm2*>(windows_(kAboutWindow.Name, true)))
            about->OpenAddress(QUrl(ToQString(outcome.Address)));
}

} // namespace runovnik
