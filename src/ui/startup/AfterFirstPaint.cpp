#include "ui/startup/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

namespace runovnik {

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> then)
{
    new FirstPaintWatch(widget, std::move(then));
}

} // namespace runovnik
