#pragma once

#include "forms/Session.h"
#include "ui/windows/Binding.h"
#include "ui/windows/Renderer.h"

#include <QPointer>

#include <memory>
#include <string>

class QPlainTextEdit;

namespace runovnik {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// One run of the program: its session and the five windows that show it,
// created in the order of start-up; the main window is the first and owns
// the other four. Every event of theirs goes to the session by name, and
// what it decides is rendered back.
class Program final : public UserEvents {
public:
    Program();
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& Form1() { return *form1_; }
    TForm2& Form2();
    TForm3& Form3();
    TForm4& Form4();
    TForm5& Form5();

    // Tests replace the error box with a recorder.
    void SetErrorDisplay(Renderer::ErrorDisplay display) { renderer_.SetErrorDisplay(std::move(display)); }
    // Tests write cells no user action reaches.
    FormulaSheet& Sheet() { return session_.Sheet(); }
    [[nodiscard]] const ModifierSheet& Modifiers() const { return session_.Modifiers(); }

    void Click(std::string_view window, std::string_view control) override;
    void Type(std::string_view window, std::string_view control, const QString& text) override;
    void Edited(std::string_view window, std::string_view control, const QPlainTextEdit& memo) override;
    void Close(std::string_view window) override;

private:
    // The four windows that start hidden, in the order of start-up. They
    // are built once the main window has been drawn, or at once when one of
    // them is needed sooner, and take everything the session shows.
    void BuildHiddenWindows();
    QWidget* WindowNamed(std::string_view window, bool build);
    // The memo's text as the user left it, handed over before the session's next event.
    void HandOverEdits();

    Session session_;
    std::unique_ptr<TForm1> form1_;
    TForm2* form2_ = nullptr; // owned by the main window
    TForm3* form3_ = nullptr; // owned by the main window
    TForm4* form4_ = nullptr; // owned by the main window
    TForm5* form5_ = nullptr; // owned by the main window
    Renderer renderer_;
    struct EditedMemo {
        std::string_view Window;
        std::string_view Control;
        QPointer<const QPlainTextEdit> Memo;
    };
    EditedMemo edited_;
};

} // namespace runovnik
