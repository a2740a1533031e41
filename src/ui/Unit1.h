#pragma once

#include <QMainWindow>

#include <array>
#include <string>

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
class Announcer;
class FormulaSheet;
class MemoLog;
class WindowHost;
struct ConverterCells;

// The main window: the formula sheet on the left, the converter on the
// right, the log and its buttons below.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1(FormulaSheet& sheet, ConverterCells& converter, MemoLog& log, ActionRunner& actions,
           WindowHost& windows);

    // Shows every cell and flag of the models.
    void Refresh();
    // Says what "Použít" of the traits window logged and left in the sheet,
    // once that window has closed and the sphere follows the difficulty.
    void SayTraitsApplied(const std::string& loggedLine);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void BuildFormulaArea(QWidget* client);
    void BuildConverterArea(QWidget* client);
    void BuildBottomArea(QWidget* client);
    void SetTabOrder();
    // What a screen reader hears after a step, a conversion, a choice or "Smaž vše";
    // once the controls bear their accessible names.
    void AnnounceResults();
    QPushButton* Button(int number) const; // ButtonN
    QLineEdit* Edit(int number) const;     // EditN
    static void FormPaint(QPainter& painter);

    FormulaSheet& sheet_;
    ConverterCells& converter_;
    ActionRunner& actions_;
    WindowHost& windows_;
    // The user's decimal symbol, which the converter reads and writes.
    std::string decimalSeparator_;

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
    Announcer* announcer_ = nullptr;
};

} // namespace runovnik
