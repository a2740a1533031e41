#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace runovnik {

// Hands a screen reader a sentence to say at once, without moving the focus.
class Speech {
public:
    virtual ~Speech() = default;
    virtual void Say(const QString& sentence) = 0;
};

// Qt 6.4 has no announcement event of its own, and its AT-SPI bridge sends
// the object instead of the new text with a name or description change, so
// a reader has nothing to say for those. What it does say is a notification
// that comes into view: this one is an invisible notification of the
// program's main window, shown again with each sentence as its name.
[[nodiscard]] std::unique_ptr<Speech> NotificationSpeech(QWidget& window);

} // namespace runovnik
