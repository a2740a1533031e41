// Shows the session's decisions on all five windows.
#include "ui/windows/Renderer.h"

#include "forms/AboutWindowDesign.h"
#include "forms/Session.h"
#include "forms/Windows.h"
#include "ui/widgets/Controls.h"
#include "ui/startup/ErrorBox.h"
#include "ui/windows/Binding.h"
#include "ui/windows/Unit2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>

namespace runovnik {

namespace {

// What grew at the end of the log, placed as the desktop's memo places a
// logged line: below the last one, or on the open line that the user's
// break left at the end, keeping the user's caret and undo.
void AppendAtEnd(QPlainTextEdit* memo, const QString& grown)
{
    QTextDocument* document = memo->document();
    const bool below = grown.startsWith(u'\n');
    const QString lines = below ? grown.mid(1) : grown;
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

void Append(QPlainTextEdit* memo, const QString& grown)
{
    // A caret at the end would go along with each line, and a reader's
    // say-all, which reads on from the caret, would find nothing to read.
    const int caret = memo->textCursor().position();
    QScrollBar* scroll = memo->verticalScrollBar();
    AppendAtEnd(memo, grown);
    if (memo->textCursor().position() != caret && !memo->textCursor().hasSelection()) {
        const bool atBottom = scroll->value() == scroll->maximum();
        QTextCursor kept = memo->textCursor();
        kept.setPosition(caret);
        memo->setTextCursor(kept);
        // The newest line stays in view, as appending left it.
        if (atBottom)
            scroll->setValue(scroll->maximum());
    }
}

void ShowTextIn(QObject* control, const ShownChange& change)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString text = ToQString(change.Text);
        if (label->text() != text)
            ShowText(label, text);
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
    : session_(session), windows_(std::move(windows)), speech_(std::move(speech)),
      changes_(session)
{
}

const QHash<QString, QObject*>& Renderer::Controls(QWidget& window)
{
    auto known = named_.find(window.objectName());
    if (known == named_.end())
        known = named_.emplace(window.objectName(), OwnControls(window)).first;
    return known->second;
}

QObject* Renderer::Named(std::string_view window, std::string_view control)
{
    QWidget* shown = windows_(window, false);
    if (!shown)
        return nullptr;
    if (control.empty())
        return shown;
    return Controls(*shown).value(ToQString(control));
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

void Renderer::Apply(const ShownChange& change)
{
    QObject* control = Control(change);
    if (!control)
        return;
    switch (change.What) {
    case Facet::Shown: break; // the outcome's windows opened and closed
    case Facet::Text: ShowTextIn(control, change); break;
    case Facet::Enabled:
        if (auto* item = qobject_cast<QAction*>(control)) {
            // Setting it as it is would still tell every menu showing it.
            if (item->isEnabled() != change.On)
                item->setEnabled(change.On);
        } else if (auto* widget = qobject_cast<QWidget*>(control)) {
            if (!change.On && widget == QApplication::focusWidget() && change.Control == clicked_)
                KeepFocusNear(change);
            widget->setEnabled(change.On);
        }
        break;
    case Facet::Ticked:
        if (auto* box = qobject_cast<QAbstractButton*>(control))
            box->setChecked(change.On);
        break;
    }
}

void Renderer::KeepFocusNear(const ShownChange& change)
{
    // Qt would move it on to the next control in the tab order, another row's.
    const std::string partner = session_.FocusAfterDisabling(change.Window, change.Control);
    if (partner.empty())
        return;
    if (auto* near = qobject_cast<QWidget*>(Named(change.Window, partner)); near && near->isEnabled()) {
        near->setFocus(Qt::TabFocusReason);
        focusKeptNear_ = true;
    }
}

void Renderer::ShowChanged()
{
    const bool outer = !rendering_;
    rendering_ = true;
    std::vector<ShownChange> changes = changes_.Since();
    // The flags go in each window's tab order.
    std::vector<const ShownChange*> flags;
    for (const ShownChange& change : changes) {
        if (change.AsBuilt)
            continue;
        if (change.What == Facet::Enabled)
            flags.push_back(&change);
        else
            Apply(change);
    }
    std::stable_sort(flags.begin(), flags.end(), [](const ShownChange* a, const ShownChange* b) {
        if (a->Window != b->Window)
            return a->Slot < b->Slot;
        return a->TabPosition < b->TabPosition;
    });
    for (const ShownChange* change : flags)
        Apply(*change);
    if (outer)
        rendering_ = false;
}

void Renderer::ShowEverything(std::initializer_list<std::string_view> windows)
{
    for (const std::string_view window : windows)
        changes_.Forget(window);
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

void Renderer::Show(std::string_view window, const Outcome& outcome, std::string_view clicked)
{
    // What a dialog said as it opened is stale once the player does something in it.
    if (QWidget* shown = windows_(window, false); shown && !shown->accessibleDescription().isEmpty())
        shown->setAccessibleDescription(QString());
    const QWidget* focusedBefore = QApplication::focusWidget();
    focusKeptNear_ = false;
    clicked_ = clicked;
    ShowChanged();
    clicked_ = {};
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
        const QString sentence = ToQString(outcome.Sentence);
        // A reader stops whatever it says at each focus change, as when a
        // step button disabled itself: up to Qt 6.7 the result then goes with
        // the name of the control the focus moved to, in its description, and
        // both are heard whole. A help text is said only if the player keeps
        // Orca's tutorial messages, so from 6.8 on the result is announced.
        if (kResultWaitsInHelpText || !focusKeptNear_)
            speech_->Say(sentence);
        lastSaid_.Keep(sentence, QApplication::focusWidget() != focusedBefore && !focusKeptNear_);
    }
    rendering_ = false;
    for (std::size_t i = 0; i < outcome.Errors.size(); ++i) {
        if (errorDisplay_)
            errorDisplay_(ToQString(outcome.Errors[i]));
        else
            ShowQuotingErrorBox(outcome.Errors[i], outcome.ErrorQuotes[i].first, outcome.ErrorQuotes[i].second);
    }
    if (!outcome.Address.empty())
        if (auto* about = qobject_cast<TForm2*>(windows_(kAboutWindow.Name, true)))
            about->OpenAddress(QUrl(ToQString(outcome.Address)));
}

} // namespace runovnik
