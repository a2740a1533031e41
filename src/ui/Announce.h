#pragma once

#include "ui/Speech.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

class QAbstractButton;
class QAction;
class QWidget;

namespace runovnik {

class ActionRunner;
class FormulaSheet;

// The values sit in labels and disabled cells that the keyboard never
// reaches, so after each action it is told of, the window says what the
// core words for the action from what it left in them. A failed action says
// nothing: its error box is what the reader hears instead.
class Announcer final : public QObject {
public:
    Announcer(QWidget& window, const ActionRunner& actions, const FormulaSheet& sheet);

    // Connected after the control's own action, so they run once it is done,
    // the window it closes closed.
    void After(QAbstractButton* control);
    void After(QAction* item);

    // What a reader hears after the window's title as it opens.
    [[nodiscard]] QString OnOpening() const;

private:
    void SayAfter(const QString& control);

    QWidget& window_;
    const ActionRunner& actions_;
    const FormulaSheet& sheet_; // the line it logged last leads some sentences
    std::unique_ptr<Speech> speech_;
};

// The text a label or an edit box of one of the program's windows shows, by
// the names of the window (Form1 ... Form5) and the control; empty for any
// other. Any of the windows finds the others.
[[nodiscard]] std::string ShownText(QWidget& anyWindow, std::string_view window, std::string_view control);

} // namespace runovnik
