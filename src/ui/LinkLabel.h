#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

namespace runovnik {

// Hands an address to whatever opens it; true when it could be opened.
using UrlOpener = std::function<bool(const QUrl& address)>;

// The desktop's default handler for the address (the browser for a web one).
bool OpenWithDesktop(const QUrl& address);

// A web address shown without its scheme, blue and underlined. The label
// keeps the full address for the click to open, and shows no tooltip.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& address, QWidget* parent);

    [[nodiscard]] QUrl Address() const;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace runovnik
