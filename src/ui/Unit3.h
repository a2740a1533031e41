#pragma once

#include <QDialog>

class QPainter;

namespace runovnik {

// The Help window.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

private:
    static void FormPaint(QPainter& painter);
};

} // namespace runovnik
