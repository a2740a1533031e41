#include "ui/startup/Program.h"

#include "forms/AboutWindowDesign.h"
#include "forms/HelpWindowDesign.h"
#include "forms/MainWindowDesign.h"
#include "forms/ModifierWindowDesign.h"
#include "forms/TraitsWindowDesign.h"
#include "forms/Windows.h"
#include "ui/startup/AfterFirstPaint.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Speech.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/startup/WindowIcon.h"

#include <QCheckBox>
#include <QLocale>
#include <QPlainTextEdit>

namespace runovnik {

namespace {

std::string DecimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? std::string(".") : point.toStdString();
}

} // namespace

Program::Program()
    : session_(DecimalSeparatorOf(QLocale())), form1_(std::make_unique<TForm1>()),
      renderer_(
          session_, [this](std::string_view window, bool build) { return WindowNamed(window, build); },
          NotificationSpeech(*form1_))
{
    Bind(*form1_, *runovnik::WindowNamed(kMainWindow.Name), renderer_.Controls(*form1_), *this);
    // Qt's default locale is the one of start-up; a later change of the
    // user's settings shows in the system locale.
    QObject::connect(form1_.get(), &TForm1::LocaleChanged, form1_.get(),
                     [this] { session_.SetDecimalSeparator(DecimalSeparatorOf(QLocale::system())); });
    renderer_.ShowEverything({kMainWindow.Name});
    // Nothing of theirs is needed for the first paint of the main window.
    AfterFirstPaint(*form1_->centralWidget(), [this] {
        BuildHiddenWindows();
        SetProgramIcon();
    });
}

Program::~Program()
{
    // The windows go first: what their widgets signal as they go still finds the renderer.
    form1_.reset();
}

void Program::BuildHiddenWindows()
{
    if (form2_)
        return;
    form2_ = new TForm2(form1_.get());
    form3_ = new TForm3(form1_.get());
    form4_ = new TForm4(form1_.get());
    form5_ = new TForm5(form1_.get());
    // The log as the user may have left it is the one the session shows.
    HandOverEdits();
    for (QDialog* window : {static_cast<QDialog*>(form2_), static_cast<QDialog*>(form3_),
                            static_cast<QDialog*>(form4_), static_cast<QDialog*>(form5_)}) {
        window->setWindowModality(Qt::ApplicationModal);
        ReadAfreshOnFirstShow(*window);
        Bind(*window, *runovnik::WindowNamed(window->objectName().toStdString()), renderer_.Controls(*window), *this);
    }
    renderer_.ShowEverything({kAboutWindow.Name, kHelpWindow.Name, kModifierWindow.Name, kTraitsWindow.Name});
    form2_->NameTextsAfterCaptions();
}

QWidget* Program::WindowNamed(std::string_view window, bool build)
{
    if (window == kMainWindow.Name)
        return form1_.get();
    if (build)
        BuildHiddenWindows();
    if (window == kAboutWindow.Name)
        return form2_;
    if (window == kHelpWindow.Name)
        return form3_;
    if (window == kModifierWindow.Name)
        return form4_;
    if (window == kTraitsWindow.Name)
        return form5_;
    return nullptr;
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

void Program::HandOverEdits()
{
    if (!edited_.Memo)
        return;
    const EditedMemo edited = std::exchange(edited_, {});
    session_.Type(edited.Window, edited.Control, edited.Memo->toPlainText().toStdString());
    // What the memo shows is the session's now; nothing is to be shown again.
    renderer_.ShowChanged();
}

void Program::Click(std::string_view window, std::string_view control)
{
    if (renderer_.Rendering())
        return;
    HandOverEdits();
    renderer_.Show(window, session_.Click(window, control), control);
    renderer_.ShowTick(window, control);
}

void Program::Type(std::string_view window, std::string_view control, const QString& text)
{
    if (renderer_.Rendering())
        return;
    HandOverEdits();
    renderer_.Show(window, session_.Type(window, control, text.toStdString()));
}

void Program::Edited(std::string_view window, std::string_view control, const QPlainTextEdit& memo)
{
    if (!renderer_.Rendering())
        edited_ = {window, control, &memo};
}

void Program::Close(std::string_view window)
{
    if (renderer_.Rendering() || !session_.Shown(window))
        return;
    HandOverEdits();
    renderer_.Show(window, session_.Close(window));
}

} // namespace runovnik
