#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

class QKeyEvent;
class QPaintEvent;

namespace runovnik {

// Hands an address to whatever opens it; true when it could be opened.
using UrlOpener = std::function<bool(const QUrl& address)>;

// The desktop's default handler for the address (the browser for a web one).
bool OpenWithDesktop(const QUrl& address);

// A web address shown without its scheme, underlined in the palette's link
// colour. The label keeps the full address for the click to open, and shows
// no tooltip. Tab reaches it, Return or Space opens it as a click does, and
// screen readers see a link.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& address, QWidget* parent);

    [[nodiscard]] QUrl Address() const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace runovnik
