#pragma once

#include "support/WindowDriver.h"
#include "ui/startup/Program.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace runovnik {

// A label's or an edit box's text; fails the test for any other control.
QString TextOf(QObject* control, const QString& name);

// A fresh program per test, driven headless through its real widgets. The
// error display is replaced by a recorder, and any window left modal at the
// end fails the test instead of hanging the next one. A control or menu item
// that does not exist fails the test.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Program& program() { return *program_; }

    // The control of that objectName in the window; fails the test if absent.
    template <typename Control = QWidget>
    Control* Find(QWidget& window, const QString& name)
    {
        return driver_.Find<Control>(window, name);
    }

    QString Text(QWidget& window, const QString& name) { return driver_.Text(window, name); }
    bool Enabled(QWidget& window, const QString& name) { return driver_.Enabled(window, name); }
    void Click(QWidget& window, const QString& name) { driver_.Click(window, name); } // as a user would
    void Trigger(QWidget& window, const QString& name) { driver_.Trigger(window, name); }
    void Type(QWidget& window, const QString& name, const QString& text) { driver_.Type(window, name, text); }

    // The messages the error display would have shown, in order.
    QStringList errors;

private:
    WindowDriver driver_{[](const QString& problem) { ADD_FAILURE() << problem.toStdString(); }};
    std::unique_ptr<Program> program_;
};

} // namespace runovnik
