#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace runovnik {

// Hands a screen reader a sentence to say at once, without moving the focus.
class Speech {
public:
    virtual ~Speech() = default;
    virtual void Say(const QString& sentence) = 0;
};

// The speech of `window`'s results, which always come from the program's
// main window: a reader says a dialog's title and text before whatever comes
// from inside the dialog, and nothing of the main window. From Qt 6.8 on each
// sentence is an announcement of the main window, politely after what the
// reader is saying, as the web edition's are. Qt 6.4 has no announcement
// event, and its AT-SPI bridge sends the object instead of the new text with
// a name or description change, so a reader has nothing to say for those;
// what it does say is a notification that comes into view, here an
// invisible one of the main window, shown again with each sentence as its
// name. Which one is chosen when the program is built.
[[nodiscard]] std::unique_ptr<Speech> NotificationSpeech(QWidget& window);

// Hears every announcement as it is sent, where a platform without a reader
// (the window tests' offscreen one) passes no accessibility event on; an
// empty function stops listening.
void ListenToAnnouncements(std::function<void(const QString&)> listener);

} // namespace runovnik
