#pragma once

#include <QDialog>

class QPainter;

namespace runovnik {

// The traits window, Form5: sixteen traits to tick and add to the formula.
// It only shows: what its controls do and show is the session's, bound by name.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

private:
    static void FormPaint(QPainter& painter);
};

} // namespace runovnik
