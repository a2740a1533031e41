#pragma once

#include <QDialog>

namespace runovnik {

// The traits window.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};

} // namespace runovnik
