#pragma once

#include "forms/WindowActions.h"
#include "traits/TraitCatalogue.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPainter;
class QShowEvent;

namespace runovnik {

class ActionRunner;

// The traits window: sixteen traits to tick and add to the formula.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    TForm5(Models& models, ActionRunner& actions, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    // What a button does: its rule as one user action, then closing the window.
    void Perform(const ControlAction& action);
    static void FormPaint(QPainter& painter);

    Models& models_;
    ActionRunner& actions_;
    std::array<QCheckBox*, kTraitCount> boxes_{}; // CheckBox1 ... CheckBox16
};

} // namespace runovnik
