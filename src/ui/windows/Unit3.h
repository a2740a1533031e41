#pragma once

#include <QDialog>

class QPainter;

namespace runovnik {

// The Help window, Form3. It only shows: what its controls do and show is
// the session's, bound by name.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

private:
    static void FormPaint(QPainter& painter);
};

} // namespace runovnik
