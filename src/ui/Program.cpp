#include "ui/Program.h"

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

Program::Program()
    : form1_(std::make_unique<TForm1>(sheet_, converter_, log_, actions_, *this)),
      form2_(new TForm2(&OpenWithDesktop, form1_.get())),
      form3_(new TForm3(form1_.get())),
      form4_(new TForm4(modifiers_, actions_, form1_.get())),
      form5_(new TForm5(sheet_, actions_, form1_.get()))
{
    SetIconOnceDrawn(*form1_);
}

Program::~Program() = default;

void Program::ShowModifiers(const ModifierFlags& enabledItems, std::function<void()> whenClosed)
{
    modifiers_.cells.MenuItemEnabled = enabledItems;
    OpenModal(*form4_, actions_, std::move(whenClosed));
}

void Program::ShowTraits(std::function<void()> whenClosed)
{
    OpenModal(*form5_, actions_, std::move(whenClosed));
}

void Program::ShowAbout()
{
    OpenModal(*form2_, actions_, [] {});
}

void Program::ShowHelp()
{
    OpenModal(*form3_, actions_, [] {});
}

} // namespace runovnik
