#include "ui/Announce.h"

#include "ui/ActionRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace runovnik {

Announcer::Announcer(QWidget& window, const ActionRunner& actions)
    : QObject(&window), actions_(actions), speech_(NotificationSpeech(window))
{
}

void Announcer::After(QAbstractButton* control, std::vector<SpokenValue> values)
{
    connect(control, &QAbstractButton::clicked, this, [this, values = std::move(values)] { Say(Describe(values)); });
}

void Announcer::After(QAction* item, std::vector<SpokenValue> values)
{
    connect(item, &QAction::triggered, this, [this, values = std::move(values)] { Say(Describe(values)); });
}

void Announcer::After(QAbstractButton* control, std::function<QString()> sentence)
{
    connect(control, &QAbstractButton::clicked, this, [this, sentence = std::move(sentence)] { Say(sentence()); });
}

void Announcer::Say(const QString& sentence)
{
    if (!actions_.LastActionFailed())
        speech_->Say(sentence);
}

QString Describe(const std::vector<SpokenValue>& values)
{
    QStringList parts;
    for (const SpokenValue& value : values) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(value.Control))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(value.Control))
            text = edit->text();
        if (!text.isEmpty())
            parts << (value.Name.isEmpty() ? text : value.Name + u' ' + text);
    }
    return parts.join(QStringLiteral(", "));
}

QString LoggedThen(const QString& line, const QString& values)
{
    QString logged = line.trimmed();
    if (logged.endsWith(u','))
        logged.chop(1);
    if (values.isEmpty())
        return logged;
    QString then = values;
    then[0] = then[0].toUpper();
    return logged.isEmpty() ? then : logged + QStringLiteral(". ") + then;
}

SpokenValue SaidWithItsName(QWidget* control)
{
    return {control->accessibleName(), control};
}

} // namespace runovnik
