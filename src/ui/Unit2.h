#pragma once

#include <QDialog>

namespace runovnik {

// The About window.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace runovnik
