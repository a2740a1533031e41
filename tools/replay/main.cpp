// Replays user actions on the program's real windows, headless, one JSON
// object a line on standard input, and answers each line with one JSON line:
// everything the windows show ("Form1.Label15", "Form1.Button6:enabled",
// "Form4.CheckBox1:checked", "Form2:shown") and the error boxes' texts that
// the action brought up, in order. The first answer is the state at start.
//
//   {"window": "Form1", "click": "Button6"}         a button, a check box or a menu item
//   {"window": "Form1", "type": "Edit11", "text": "15"}   replaces an edit box's text
//   {"window": "Form1", "keys": "Memo1", "text": "x\n"}   keys at the end of a text ("\n": Return)
//   {"window": "Form4", "close": true}              the window's frame closed
//   {"restart": true}                               a fresh program
//
// A control that is not there is an error on standard error and a non-zero
// exit, so that the other side of the comparison cannot drift silently.

#include "support/WindowDriver.h"
#include "ui/startup/Program.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/WindowSnapshot.h"

#include <QAction>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace runovnik::replay {

namespace {

[[noreturn]] void Fail(const QString& problem)
{
    std::cerr << "runovnik_replay: " << problem.toStdString() << std::endl;
    std::exit(1);
}

class Replay {
public:
    Replay() { Restart(); }

    void Restart()
    {
        snapshots_.reset();
        program_.reset();
        QCoreApplication::processEvents();
        program_ = std::make_unique<Program>();
        program_->SetErrorDisplay([this](const QString& text) { errors_ << text; });
        program_->Form2().SetUrlOpener([](const QUrl&) { return true; });
        program_->Form1().show();
        QCoreApplication::processEvents();
        snapshots_ = std::make_unique<WindowSnapshots>(std::vector<QWidget*>{
            &program_->Form1(), &program_->Form2(), &program_->Form3(), &program_->Form4(), &program_->Form5()});
    }

    void Do(const QJsonObject& action)
    {
        errors_.clear();
        if (action.value(QStringLiteral("restart")).toBool()) {
            Restart();
            return;
        }
        QWidget& window = Window(action.value(QStringLiteral("window")).toString());
        const QString text = action.value(QStringLiteral("text")).toString();
        if (action.contains(QStringLiteral("click"))) {
            const QString name = action.value(QStringLiteral("click")).toString();
            if (window.findChild<QAction*>(name))
                driver_.Trigger(window, name);
            else
                driver_.Click(window, name);
        } else if (action.contains(QStringLiteral("type"))) {
            driver_.Type(window, action.value(QStringLiteral("type")).toString(), text);
        } else if (action.contains(QStringLiteral("keys"))) {
            auto* edit = driver_.Find<QPlainTextEdit>(window, action.value(QStringLiteral("keys")).toString());
            edit->setFocus();
            edit->moveCursor(QTextCursor::End);
            for (const QChar c : text) {
                if (c == u'\n')
                    QTest::keyClick(edit, Qt::Key_Return);
                else
                    TypeKeys(edit, QString(c));
            }
        } else if (action.value(QStringLiteral("close")).toBool()) {
            window.close();
        } else {
            Fail(QStringLiteral("no such action: %1").arg(QString::fromUtf8(QJsonDocument(action).toJson())));
        }
        QCoreApplication::processEvents();
    }

    [[nodiscard]] QByteArray Answer() const
    {
        const WindowSnapshots::Snapshot shown = snapshots_->Take();
        QJsonObject state;
        for (const QString& key : snapshots_->Keys()) {
            // Qt's own parts of a window, such as the menu bar's overflow button, are no controls of the design.
            if (!key.contains(QStringLiteral(".qt_")))
                state.insert(key, snapshots_->Value(shown, key));
        }
        QJsonObject answer;
        answer.insert(QStringLiteral("state"), state);
        answer.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors_));
        return QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }

private:
    QWidget& Window(const QString& name)
    {
        if (name == QStringLiteral("Form2"))
            return program_->Form2();
        if (name == QStringLiteral("Form3"))
            return program_->Form3();
        if (name == QStringLiteral("Form4"))
            return program_->Form4();
        if (name == QStringLiteral("Form5"))
            return program_->Form5();
        if (name != QStringLiteral("Form1"))
            Fail(QStringLiteral("no window %1").arg(name));
        return program_->Form1();
    }

    WindowDriver driver_{[](const QString& problem) { Fail(problem); }};
    std::unique_ptr<Program> program_;
    std::unique_ptr<WindowSnapshots> snapshots_;
    QStringList errors_;
};

} // namespace

} // namespace runovnik::replay

int main(int argc, char** argv)
{
    const runovnik::OffscreenApplication app(argc, argv);
    runovnik::replay::Replay replay;
    std::cout << replay.Answer().constData() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        QJsonParseError error{};
        const QJsonDocument action = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        if (!action.isObject())
            runovnik::replay::Fail(QStringLiteral("not a JSON object: %1").arg(QString::fromStdString(line)));
        replay.Do(action.object());
        std::cout << replay.Answer().constData() << std::endl;
    }
    return 0;
}
