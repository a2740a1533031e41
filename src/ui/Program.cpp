#include "ui/Program.h"

#include "ui/AfterFirstPaint.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/WindowIcon.h"

namespace runovnik {

namespace {

// Shows a window modal to the whole application and runs `whenClosed` as a
// user action once it has been closed, however it was closed.
void OpenModal(QDialog& window, ActionRunner& actions, std::function<void()> whenClosed)
{
    window.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&window, &QDialog::finished, &window,
                     [&actions, whenClosed = std::move(whenClosed)] { actions.Run(whenClosed); },
                     Qt::SingleShotConnection);
    window.show();
}

} // namespace

Program::Program() : form1_(std::make_unique<TForm1>(sheet_, converter_, log_, actions_, *this))
{
    // Nothing of theirs is needed for the first paint of the main window.
    AfterFirstPaint(*form1_->centralWidget(), [this] {
        BuildHiddenWindows();
        SetProgramIcon();
    });
}

Program::~Program() = default;

void Program::BuildHiddenWindows()
{
    if (form2_)
        return;
    form2_ = new TForm2(&OpenWithDesktop, form1_.get());
    form3_ = new TForm3(form1_.get());
    form4_ = new TForm4(modifiers_, log_, actions_, form1_.get());
    form5_ = new TForm5(sheet_, actions_, form1_.get());
    // accepted() follows finished(), so the sphere has been recomputed by then.
    QObject::connect(form5_, &QDialog::accepted, form1_.get(),
                     [this] { form1_->SayTraitsApplied(log_.LastLogged()); });
}

TForm2& Program::Form2()
{
    BuildHiddenWindows();
    return *form2_;
}

TForm3& Program::Form3()
{
    BuildHiddenWindows();
    return *form3_;
}

TForm4& Program::Form4()
{
    BuildHiddenWindows();
    return *form4_;
}

TForm5& Program::Form5()
{
    BuildHiddenWindows();
    return *form5_;
}

void Program::ShowModifiers()
{
    OpenModal(Form4(), actions_, [] {});
}

void Program::ShowTraits()
{
    OpenModal(Form5(), actions_, [this] { sheet_.RecomputeSphere(); });
}

void Program::ShowAbout()
{
    OpenModal(Form2(), actions_, [] {});
}

void Program::ShowHelp()
{
    OpenModal(Form3(), actions_, [] {});
}

} // namespace runovnik
