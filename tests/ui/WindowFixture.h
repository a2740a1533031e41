#pragma once

#include "ui/Program.h"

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

// Types text into a widget key by key, Czech letters included.
void TypeKeys(QWidget* widget, const QString& text);

// A fresh program per test, driven headless through its real widgets. The
// error display is replaced by a recorder, and any window left modal at the
// end fails the test instead of hanging the next one.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Program& program() { return *program_; }

    // The control of that objectName in the window; fails the test if absent.
    template <typename Control = QWidget>
    Control* Find(QWidget& window, const QString& name)
    {
        auto* control = window.findChild<Control*>(name);
        if (!control)
            ADD_FAILURE() << "no control " << name.toStdString() << " in " << window.objectName().toStdString();
        return control;
    }

    QString Text(QWidget& window, const QString& name); // a label's or an edit box's text
    bool Enabled(QWidget& window, const QString& name); // a control's or a menu item's flag
    void Click(QWidget& window, const QString& name);   // a mouse click, as a user would
    void Trigger(QWidget& window, const QString& name); // a menu item, as a user would
    void Type(QWidget& window, const QString& name, const QString& text); // replaces the text by typing

    // The messages the error display would have shown, in order.
    QStringList errors;

private:
    std::unique_ptr<Program> program_;
};

} // namespace runovnik
