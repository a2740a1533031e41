#include "ui/widgets/MenuStyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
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
}

} // namespace runovnik
