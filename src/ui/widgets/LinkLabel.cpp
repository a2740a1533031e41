#include "ui/widgets/LinkLabel.h"

#include "ui/widgets/Fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace runovnik {

namespace {

constexpr char kAddress[] = "address";

QString WithoutScheme(const QString& address)
{
    const qsizetype separator = address.indexOf(QStringLiteral("://"));
    return separator < 0 ? address : address.mid(separator + 3);
}

// Qt would offer a label as static text; readers announce and follow a link.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        const auto* link = static_cast<const LinkLabel*>(widget());
        if (kind == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        if (kind == QAccessible::Value)
            return link->Address().toString();
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            Q_EMIT static_cast<LinkLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* AccessibleLinkFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

bool OpenWithDesktop(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

LinkLabel::LinkLabel(const QString& address, QWidget* parent) : QLabel(WithoutScheme(address), parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&AccessibleLinkFactory);
        return true;
    }();
    (void)factoryInstalled;

    setProperty(kAddress, address);
    setTextFormat(Qt::PlainText);
    QFont font = SansFont(11);
    font.setUnderline(true);
    setFont(font);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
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

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Keyboard users need to see where Return and Space will act.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace runovnik
