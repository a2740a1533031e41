#include "ui/Announce.h"

#include "forms/Spoken.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <utility>

namespace runovnik {

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &Announcer::FocusMoved);
}

void Announcer::After(QAbstractButton* control, std::vector<SpokenValue> values)
{
    connect(control, &QAbstractButton::clicked, this, [this, values = std::move(values)] { Announce(values); });
}

void Announcer::After(QAction* item, std::vector<SpokenValue> values)
{
    connect(item, &QAction::triggered, this, [this, values = std::move(values)] { Announce(values); });
}

QString Describe(const std::vector<SpokenValue>& values)
{
    std::vector<std::pair<std::string, std::string>> texts; // name, value
    texts.reserve(values.size());
    for (const SpokenValue& value : values) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(value.Control))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(value.Control))
            text = edit->text();
        texts.emplace_back(value.Name.toStdString(), text.toStdString());
    }
    std::vector<SpokenText> parts;
    parts.reserve(texts.size());
    for (const auto& [name, text] : texts)
        parts.push_back({name, text});
    return QString::fromStdString(Sentence(parts));
}

void Announcer::Announce(const std::vector<SpokenValue>& values)
{
    QWidget* focused = window_.focusWidget();
    if (!focused)
        focused = &window_;
    if (focused != described_) {
        FocusMoved(described_, focused);
        described_ = focused;
        ownDescription_ = focused->accessibleDescription();
    }
    // Qt sends the description change itself, also for a text that has not changed.
    focused->setAccessibleDescription(Describe(values));
}

void Announcer::FocusMoved(QWidget* from, QWidget* to)
{
    // A window that merely loses the focus keeps what it said for its return.
    if (!described_ || from != described_ || !to || to->window() != described_->window())
        return;
    described_->setAccessibleDescription(ownDescription_);
    described_.clear();
}

SpokenValue SaidWithItsName(QWidget* control)
{
    return {control->accessibleName(), control};
}

} // namespace runovnik
