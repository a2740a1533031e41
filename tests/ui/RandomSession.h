#pragma once

#include "ui/WindowFixture.h"
#include "ui/WindowSnapshot.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace runovnik {

// RUNOVNIK_RANDOM_SEED when it is set, so that a failed session can be repeated.
std::uint64_t SessionSeed();

// What one action was and what it may leave behind when it fails.
struct Expectation {
    explicit Expectation(QString what, bool updatesTotals = false)
        : What(std::move(what)), UpdatesTotals(updatesTotals) {}

    QString What;                   // a line of the trail
    QStringList Failures;           // the messages it may end with; none: it must succeed
    QHash<QString, QString> Before; // what it writes before it can fail, and the value written
    bool UpdatesTotals;             // a modifier-window action that ends with the totals
};

// Random actions on whatever window the user can reach, one control at a
// time, as a user would: the kinds of action and their weights are a table.
class RandomSessionTest : public WindowFixture {
protected:
    using Action = std::optional<Expectation> (RandomSessionTest::*)();
    struct ActionKind {
        const char* Name;
        const char* Window; // where its controls are
        int Weight;
        Action Run;         // nothing when no control of the kind is enabled
    };
    static const std::vector<ActionKind> kKinds;

    std::mt19937_64 random{SessionSeed()};
    std::map<std::string, int> counts;

    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <typename T>
    const T& PickFrom(const QList<T>& list)
    {
        return list.at(static_cast<qsizetype>(Below(static_cast<std::size_t>(list.size()))));
    }

    // The enabled ones of the named controls or menu items of a window.
    QStringList EnabledOf(QWidget& window, const QStringList& names)
    {
        QStringList enabled;
        for (const QString& name : names)
            if (Enabled(window, name))
                enabled << name;
        return enabled;
    }
    static QString Name(const char* kind, int number)
    {
        return QString::fromLatin1(kind) + QString::number(number);
    }

    // The fixture's look-ups, each control found once: the windows make no new ones.
    QObject* Control(QWidget& window, const QString& name);
    bool Enabled(QWidget& window, const QString& name);
    QString Text(QWidget& window, const QString& name);

    // Form1: the formula sheet, the converter and the menus.
    std::optional<Expectation> SelectFormula();
    std::optional<Expectation> MainStep();
    std::optional<Expectation> Modifikuj();
    std::optional<Expectation> Rysy();
    std::optional<Expectation> AboutOrHelp();
    std::optional<Expectation> TypeIntoConverter();
    std::optional<Expectation> Convert();
    std::optional<Expectation> SmazVse();
    // Form4: the modifier window.
    std::optional<Expectation> ChooseModifier();
    std::optional<Expectation> ModifierStep();
    std::optional<Expectation> BarrierBox();
    std::optional<Expectation> Pridej();
    std::optional<Expectation> CloseModifiers();
    // Form5: the traits window.
    std::optional<Expectation> TickTrait();
    std::optional<Expectation> Pouzit();
    std::optional<Expectation> CloseTraits();
    // Form2 and Form3: the information windows.
    std::optional<Expectation> CloseInformation();

    // The window the user can reach now, and one action on it.
    QWidget& Reachable();
    std::optional<Expectation> RunOne();
    QStringList Invariants(const Expectation& done);
    QStringList FailureProblems(const Expectation& done, const WindowSnapshots& snapshots,
                                const WindowSnapshots::Snapshot& before, const QString& message);
    void CloseWhatIsOpen();

private:
    QHash<QString, QObject*> controls_;
};

} // namespace runovnik
