#include "ui/Accessibility.h"

#include "ui/Controls.h"

#include <QWidget>

namespace runovnik {

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText& text : texts) {
        auto* control = window.findChild<QWidget*>(ToQString(text.Control.View()));
        if (!control)
            continue;
        if (!text.Name.empty())
            control->setAccessibleName(ToQString(text.Name));
        if (!text.Description.empty())
            control->setAccessibleDescription(ToQString(text.Description));
    }
}

} // namespace runovnik
