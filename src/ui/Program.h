#pragma once

#include "converter/ConverterCells.h"
#include "forms/WindowActions.h"
#include "modifiers/ModifierSheet.h"
#include "sheet/FormulaSheet.h"
#include "ui/ActionRunner.h"
#include "ui/MemoLog.h"
#include "ui/WindowHost.h"

#include <memory>

namespace runovnik {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The models and the five windows of one run, created in the order of
// start-up; the main window is the first and owns the other four.
class Program final : public WindowHost {
public:
    Program();
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void ShowModifiers() override;
    // Once the traits window has closed, however it was closed, the sphere
    // follows the difficulty that "Použít" may have raised.
    void ShowTraits() override;
    void ShowAbout() override;
    void ShowHelp() override;

    ActionRunner& Actions() { return actions_; }
    FormulaSheet& Sheet() { return sheet_; }
    ModifierSheet& Modifiers() { return modifiers_; }
    ConverterCells& Converter() { return converter_; }
    TForm1& Form1() { return *form1_; }
    TForm2& Form2();
    TForm3& Form3();
    TForm4& Form4();
    TForm5& Form5();

private:
    // The four windows that start hidden, in the order of start-up. They
    // are built once the main window has been drawn, or at once when one of
    // them is needed sooner.
    void BuildHiddenWindows();

    ActionRunner actions_;
    ConverterCells converter_;
    MemoLog log_;
    FormulaSheet sheet_{log_};
    ModifierSheet modifiers_{sheet_};
    TraitTicks traitTicks_{};
    Models models_{sheet_, modifiers_, converter_, traitTicks_};
    std::unique_ptr<TForm1> form1_;
    TForm2* form2_ = nullptr; // owned by the main window
    TForm3* form3_ = nullptr; // owned by the main window
    TForm4* form4_ = nullptr; // owned by the main window
    TForm5* form5_ = nullptr; // owned by the main window
};

} // namespace runovnik
