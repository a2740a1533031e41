#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace runovnik {

// Everything the windows show that a user action may change: the texts of
// labels, edit boxes and memos, the enabled flags of buttons, boxes and menu
// items, the ticks of the boxes and whether each window is shown. The
// controls are found once; a snapshot only reads them.
class WindowSnapshots {
public:
    explicit WindowSnapshots(const std::vector<QWidget*>& windows);

    using Snapshot = std::vector<QString>;
    [[nodiscard]] Snapshot Take() const;

    // "Form1.Label15: '3' -> '5'" for each entry that differs and is not allowed to.
    [[nodiscard]] QStringList Diff(const Snapshot& before, const Snapshot& after,
                                   const QSet<QString>& allowed) const;
    [[nodiscard]] QString Value(const Snapshot& snapshot, const QString& key) const;
    [[nodiscard]] QStringList Keys() const;

private:
    void AddWindow(QWidget* window, const std::vector<QWidget*>& windows);

    struct Probe {
        QString Key; // "Form4.CheckBox1:checked"
        std::function<QString()> Read;
    };
    std::vector<Probe> probes_;
};

} // namespace runovnik
