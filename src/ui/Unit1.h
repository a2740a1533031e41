#pragma once

#include <QMainWindow>

#include "forms/WindowActions.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;

namespace runovnik {

class ActionRunner;
class MemoLog;
class WindowHost;

// The main window: the formula sheet on the left, the converter on the
// right, the log and its buttons below.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1(Models& models, MemoLog& log, ActionRunner& actions, WindowHost& windows);

    // Shows every cell and flag of the models.
    void Refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void BuildControls(QWidget* client);
    void Bind(QAction* item, std::string_view name);
    // What a control does: its rule as one user action, then the window it opens.
    void Perform(const ControlAction& action);
    // What a screen reader hears after a step, a conversion, a choice or
    // "Smaž vše", and the empty cells' names; once the controls bear their
    // accessible names.
    void AnnounceResults();
    QPushButton* Button(int number) const; // ButtonN
    QLineEdit* Edit(int number) const;     // EditN
    static void FormPaint(QPainter& painter);

    Models& models_; // its decimal separator is the user's, as the locale gives it
    FormulaSheet& sheet_;
    ActionRunner& actions_;
    WindowHost& windows_;

    std::vector<QWidget*> controls_; // in the order of the design
    struct ConverterEdit {
        QLineEdit* Edit;
        std::string ConverterCells::*Text;
    };
    std::vector<ConverterEdit> converterEdits_;

    QLabel* title_ = nullptr;
    QLabel* inclination_ = nullptr;
    QLabel* difficulty_ = nullptr;
    QLabel* sphere_ = nullptr;
    QLabel* logHeading_ = nullptr; // "Rysy a Modifikátory:"
    std::array<QLineEdit*, 21> edits_{};     // Edit1 ... Edit21
    std::array<QPushButton*, 24> buttons_{}; // Button1 ... Button24: the steps and the converter
    QPushButton* modify_ = nullptr;          // "Modifikuj"
    QPushButton* clearAll_ = nullptr;        // "Smaž vše"
    QPlainTextEdit* memo_ = nullptr;
    QMenu* formulas_ = nullptr;              // "Formule"
    QAction* traits_ = nullptr;              // "Rysy"
};

} // namespace runovnik
