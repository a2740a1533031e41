#include "ui/widgets/LastSaid.h"

#include <QApplication>
#include <QWidget>

namespace runovnik {

LastSaid::LastSaid()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* /*now*/) {
        if (old != nullptr && old == holder_)
            Forget();
    });
}

void LastSaid::Keep(const QString& sentence, bool focusMoved)
{
    Forget();
    QWidget* focused = QApplication::focusWidget();
    if (!kResultWaitsOnTheFocus || sentence.isEmpty() || focused == nullptr || focusMoved)
        return;
    holder_ = focused;
    ownDescription_ = focused->accessibleDescription();
    focused->setAccessibleDescription(sentence);
}

void LastSaid::Forget()
{
    if (holder_)
        holder_->setAccessibleDescription(ownDescription_);
    holder_.clear();
    ownDescription_.clear();
}

} // namespace runovnik
