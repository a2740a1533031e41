#pragma once

#include <QDialog>

namespace runovnik {

// The modifier window.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace runovnik
