#pragma once

#include "ui/LinkLabel.h"

#include <QDialog>

namespace runovnik {

// The About window.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(UrlOpener opener, QWidget* parent = nullptr);

    // Tests watch the link here instead of starting a browser.
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

private:
    void Label12Click(const LinkLabel& link);

    UrlOpener opener_;
};

} // namespace runovnik
