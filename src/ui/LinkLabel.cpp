#include "ui/LinkLabel.h"

#include "ui/Fonts.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace runovnik {

namespace {

constexpr char kAddress[] = "address";

QString WithoutScheme(const QString& address)
{
    const qsizetype separator = address.indexOf(QStringLiteral("://"));
    return separator < 0 ? address : address.mid(separator + 3);
}

} // namespace

bool OpenWithDesktop(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

LinkLabel::LinkLabel(const QString& address, QWidget* parent) : QLabel(WithoutScheme(address), parent)
{
    setProperty(kAddress, address);
    setTextFormat(Qt::PlainText);
    QFont font = SansFont(11);
    font.setUnderline(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
}

QUrl LinkLabel::Address() const
{
    return QUrl(property(kAddress).toString());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that leaves the label before its release is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace runovnik
