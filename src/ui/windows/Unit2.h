#pragma once

#include "ui/widgets/LinkLabel.h"

#include <QDialog>

#include <utility>

namespace runovnik {

// The About window, Form2. It only shows: what its controls do and show is
// the session's, bound by name.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // The longer labels are read after their captions, with the texts they
    // show once the window has taken them.
    void NameTextsAfterCaptions();

    // Whether a browser came up is the desktop's business: the window says nothing.
    void OpenAddress(const QUrl& address) { (void)opener_(address); }
    // Tests watch the link here instead of starting a browser.
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

private:
    UrlOpener opener_ = &OpenWithDesktop;
};

} // namespace runovnik
