// The start-up checklist after a back-office sign-in: one line per master-data load, with the
// status its loader last reported, and the three flags of the polling.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kemora {

struct StartupControllerModel {
    // One line of the checklist: "Pending" when made, then "loading", "completed" or "error".
    struct ItemLine {
        QString name;
        QString status = QStringLiteral("Pending");
        bool operator==(const ItemLine&) const = default;
    };

    bool isLoading = false;    // being polled
    bool isCompleted = false;  // every line reached "completed"
    bool isError = false;      // the polling gave up first
    QStringList errors;        // the lines in "error" at the last poll, in line order
    QList<ItemLine> itemLines;

    QJsonObject toJson() const;
    bool operator==(const StartupControllerModel&) const = default;
};

}  // namespace kemora
