#pragma once

#include "traits/TraitCatalogue.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPainter;
class QShowEvent;

namespace runovnik {

class ActionRunner;
class FormulaSheet;

// The traits window: sixteen traits to tick and add to the formula.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    TForm5(FormulaSheet& sheet, ActionRunner& actions, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void Button2Click();
    static void FormPaint(QPainter& painter);

    FormulaSheet& sheet_;
    ActionRunner& actions_;
    std::array<QCheckBox*, kTraitCount> boxes_{}; // CheckBox1 ... CheckBox16
};

} // namespace runovnik
