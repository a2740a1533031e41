#pragma once

#include <QDialog>

class QMenuBar;

namespace runovnik {

// The modifier window, Form4: choose a modifier, step its rows, add it to
// the formula. It only shows: what its controls do and show is the
// session's, bound by name.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

private:
    void BuildMenu(QMenuBar* bar);
};

} // namespace runovnik
