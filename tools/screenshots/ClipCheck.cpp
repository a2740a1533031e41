#include "ClipCheck.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace runovnik::screenshots {

namespace {

QString Describe(const QWidget& window, const QWidget& control, const QString& text)
{
    QString kind = QString::fromUtf8(control.metaObject()->className());
    return QStringLiteral("%1 %2 (%3 \"%4\")")
        .arg(window.objectName(), control.objectName(), kind, text.simplified());
}

QString Size(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// What the label needs for its whole text at its present width.
QSize NeededSize(const QLabel& label)
{
    if (label.wordWrap())
        return {label.width(), label.heightForWidth(label.width())};
    return label.sizeHint();
}

// Where the label's glyphs are drawn, in its parent's coordinates. Only a
// plain single line is measured to the ink; other text counts as a whole.
QRect InkRect(const QLabel& label)
{
    const QString text = label.text();
    if (label.wordWrap() || label.textFormat() == Qt::RichText || text.contains(QLatin1Char('\n'))
        || Qt::mightBeRichText(text))
        return {label.pos(), NeededSize(label)};
    const QFontMetrics metrics(label.font());
    const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           metrics.size(0, text), label.contentsRect());
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent()).translated(label.pos());
}

// The first visible control stacked above the label that hides part of its
// glyphs, or null. Later siblings are drawn over earlier ones; labels have no
// background of their own, so only other kinds of control hide text.
const QWidget* CoveringSibling(const QLabel& label)
{
    const QWidget* parent = label.parentWidget();
    if (!parent)
        return nullptr;
    const QRect ink = InkRect(label);
    bool above = false;
    for (const QObject* child : parent->children()) {
        if (child == &label) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (above && sibling && !sibling->isWindow() && !qobject_cast<const QLabel*>(sibling)
            && sibling->isVisibleTo(parent) && sibling->geometry().intersects(ink))
            return sibling;
    }
    return nullptr;
}

void CheckLabel(const QWidget& window, const QLabel& label, QStringList& found)
{
    if (label.text().isEmpty())
        return;
    const QSize needed = NeededSize(label);
    if (needed.width() > label.width() || needed.height() > label.height())
        found << QStringLiteral("%1: needs %2, has %3")
                     .arg(Describe(window, label, label.text()), Size(needed), Size(label.size()));
    if (const QWidget* sibling = CoveringSibling(label))
        found << QStringLiteral("%1: partly hidden under %2")
                     .arg(Describe(window, label, label.text()), sibling->objectName());
}

void CheckPushButton(const QWidget& window, const QPushButton& button, QStringList& found)
{
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int captionWidth = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (captionWidth > contents.width())
        found << QStringLiteral("%1: caption %2 wide, room for %3 of %4")
                     .arg(Describe(window, button, button.text()))
                     .arg(captionWidth)
                     .arg(contents.width())
                     .arg(button.width());
}

// Check boxes and radio buttons draw their caption beside the indicator.
void CheckIndicatorButton(const QWidget& window, const QAbstractButton& button, QStringList& found)
{
    const QSize needed = button.sizeHint();
    if (!button.text().isEmpty() && needed.width() > button.width())
        found << QStringLiteral("%1: needs %2, has %3")
                     .arg(Describe(window, button, button.text()), Size(needed), Size(button.size()));
}

} // namespace

QStringList FindClippedText(QWidget& window)
{
    QStringList found;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            CheckLabel(window, *label, found);
        else if (const auto* push = qobject_cast<const QPushButton*>(control))
            CheckPushButton(window, *push, found);
        else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
            CheckIndicatorButton(window, *qobject_cast<const QAbstractButton*>(control), found);
    }
    return found;
}

} // namespace runovnik::screenshots
