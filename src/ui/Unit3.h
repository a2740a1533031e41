#pragma once

#include <QDialog>

namespace runovnik {

// The Help window.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
};

} // namespace runovnik
