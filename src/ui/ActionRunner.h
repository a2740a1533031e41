#pragma once

#include "converter/CalcError.h"
#include "converter/ErrorBoxText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>
#include <utility>

namespace runovnik {

// Names the program on the task bar and titles its message boxes.
inline const QString kApplicationTitle = QStringLiteral("Runovník");

// Runs one user action (a click, a menu choice) to its end or to its first
// failure. This is the one place that catches the rules' errors: the windows
// are refreshed either way, then the message reaches the error display.
class ActionRunner : public QObject {
    Q_OBJECT

public:
    using ErrorDisplay = std::function<void(const QString& text)>;

    explicit ActionRunner(QObject* parent = nullptr);

    template <typename Action>
    void Run(Action&& action)
    {
        QString failure;
        try {
            std::forward<Action>(action)();
        } catch (const CalcError& error) {
            const ErrorBoxContent box = ErrorBoxOf(error);
            failure = QString::fromStdString(box.Text);
            const std::string_view quote = std::string_view(box.Text).substr(box.QuoteBegin, box.QuoteSize);
            const bool isolated = TurnsDirection(quote);
            // Qt counts in UTF-16 units.
            quoteBegin_ = isolated ? QString::fromUtf8(box.Text.data(), static_cast<qsizetype>(box.QuoteBegin)).size() : 0;
            quoteSize_ = isolated ? QString::fromUtf8(quote.data(), static_cast<qsizetype>(quote.size())).size() : 0;
        }
        lastActionFailed_ = !failure.isNull();
        Q_EMIT Changed();
        if (!failure.isNull())
            errorDisplay_(failure);
    }

    // Whether the action run last ended in an error, whose box is then its result.
    [[nodiscard]] bool LastActionFailed() const { return lastActionFailed_; }

    // Tests replace the message box with a recorder.
    void SetErrorDisplay(ErrorDisplay display) { errorDisplay_ = std::move(display); }

Q_SIGNALS:
    // The models may have changed: every window shows them afresh.
    void Changed();

private:
    ErrorDisplay errorDisplay_;
    bool lastActionFailed_ = false;
    qsizetype quoteBegin_ = 0;
    qsizetype quoteSize_ = 0;
};

// The application's error display: a modal box titled with the application's
// title, with an error icon and a single OK button.
void ShowErrorBox(const QString& text);

// The same box with the quote of a cell, `quoteSize` units from `quoteBegin`,
// in a bidi isolate (FSI … PDI): a writing direction typed into the cell
// stays in it instead of turning the sentence around. Given a quote only when
// it could turn it (`TurnsDirection`), so that every other text is shown as it is.
void ShowQuotingErrorBox(const QString& text, qsizetype quoteBegin, qsizetype quoteSize);

} // namespace runovnik
