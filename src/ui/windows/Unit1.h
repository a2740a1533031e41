#pragma once

#include <QMainWindow>

class QEvent;
class QMenuBar;
class QPainter;

namespace runovnik {

// The main window, Form1: the formula sheet on the left, the converter on
// the right, the log and its buttons below. It only shows: what its
// controls do and show is the session's, bound by name.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();

Q_SIGNALS:
    // The user's settings changed, the decimal symbol perhaps with them.
    void LocaleChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu(QMenuBar* bar);
    static void FormPaint(QPainter& painter);
};

} // namespace runovnik
