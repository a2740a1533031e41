#include "ui/widgets/MenuStyle.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace runovnik {

namespace {

class UnavailableItemsReachable final : public QProxyStyle {
public:
    // Its own instance of the application's style, which a proxy owns.
    UnavailableItemsReachable() : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(qApp);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// A menu says the item the keys reach, unavailable or not; the bar only an
// available one, so the bar's unavailable item is told to a reader here.
class UnavailableItemNamer final : public QObject {
public:
    explicit UnavailableItemNamer(QMenuBar& bar) : QObject(&bar), bar_(bar) { bar.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Once the bar has moved on.
        if (event->type() == QEvent::KeyPress)
            QMetaObject::invokeMethod(this, [this] { NameIfUnavailable(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void NameIfUnavailable()
    {
        QAction* active = bar_.activeAction();
        if (active == named_)
            return;
        named_ = active;
        if (active == nullptr || active->isEnabled())
            return;
        QAccessibleEvent focus(&bar_, QAccessible::Focus);
        focus.setChild(static_cast<int>(bar_.actions().indexOf(active)));
        QAccessible::updateAccessibility(&focus);
    }

    QMenuBar& bar_;
    QPointer<QAction> named_;
};

QStyle* MenuStyle()
{
    static QStyle* const style = new UnavailableItemsReachable;
    return style;
}

} // namespace

void LetKeysReachUnavailableItems(QMenuBar& bar)
{
    // A widget's style does not pass to the menus, which are windows of their own.
    bar.setStyle(MenuStyle());
    for (QMenu* menu : bar.findChildren<QMenu*>())
        menu->setStyle(MenuStyle());
    new UnavailableItemNamer(bar);
}

} // namespace runovnik
