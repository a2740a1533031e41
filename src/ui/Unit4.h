#pragma once

#include <QDialog>

#include "forms/WindowActions.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QShowEvent;

namespace runovnik {

class ActionRunner;
class Announcer;

// The modifier window: choose a modifier, step its rows, add it to the formula.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    TForm4(Models& models, ActionRunner& actions, QWidget* parent = nullptr);

    // Shows every cell and flag of the sheet.
    void Refresh();

protected:
    // Each opening starts from the reset; a window merely activated again
    // (say, after a message box over it) keeps what it shows.
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu(QMenuBar* bar);
    void BuildControls(QWidget* client);
    // What a control does: its rule as one user action, or closing the window.
    void Perform(const ControlAction& action);
    // What a screen reader hears after a step, a box, a choice or "Přidej",
    // and the empty cells' names; once the controls bear their accessible names.
    void AnnounceResults();

    Models& models_;
    ModifierSheet& sheet_;
    ActionRunner& actions_;

    std::vector<QWidget*> controls_; // in the order of the design
    Announcer* announcer_ = nullptr;

    QLabel* title_ = nullptr;
    QLabel* ownDifficulty_ = nullptr;
    QLabel* inclinationChange_ = nullptr;
    QLabel* invocationChange_ = nullptr;
    QLabel* totalDifficulty_ = nullptr;
    QLabel* totalSphere_ = nullptr;
    std::array<QLineEdit*, 12> edits_{};   // the rows' values, Edit1 ... Edit12
    std::array<QPushButton*, 12> minus_{}; // the rows' minus buttons
    std::array<QPushButton*, 12> plus_{};  // the rows' plus buttons
    QPushButton* storno_ = nullptr;        // Button1
    QPushButton* add_ = nullptr;           // Button2, "Přidej"
    std::array<QCheckBox*, 3> boxes_{};    // CheckBox1 ... CheckBox3
    std::array<QAction*, 18> items_{};     // Barv ... Vune
};

} // namespace runovnik
