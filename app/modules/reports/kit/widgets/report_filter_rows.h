// The rows the reports' side filter panels are built of: the party and user searches, the period
// line with its "Select Date", and the locations choice.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/user_model.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/picker_core.h"

#include <QList>
#include <QString>
#include <functional>

class QObject;
class QVBoxLayout;
class QWidget;

namespace kemora::reports_kit {

// A search over the sundry debtors and creditors, named `name`; a choice calls `onPick`.
QWidget* partySearch(const QString& name, PickerBinding binding, std::function<void(const AccountModel&)> onPick);

// The users the users controller holds once it is built; none before.
QList<UserModel> sessionUsers();
// "<title>": a search over the session's users, named `name`; a choice calls `onPick`.
QWidget* titledUserSearch(const QString& title, const QString& name, PickerBinding binding,
                          std::function<void(const UserModel&)> onPick);
// "Added By" ("filterAddedBy"): a choice writes the user's id into `userId` while `owner` lives.
void addAddedByRow(QVBoxLayout* column, QObject* owner, PickerBinding binding, TextController* userId);

struct PeriodRowsOptions {
    CustomTextOptions title;  // the look of "Date:"
    int gap = 0;              // the space between the date line and "Select Date", when any
    QString pickerName;       // the object name of "Select Date", when it needs one
};
// "Date:" and the chosen period ("periodLine", small and grey), which follows both dates; under it
// "Select Date", whose choice writes both dates. Nothing is touched once `owner` is gone.
void addPeriodRows(QVBoxLayout* column, QObject* owner, TextController* from, TextController* to,
                   const PeriodRowsOptions& options = {});

// "Locations": the button ("locationsButton") that opens the locations choice over `locations`, and
// the chosen names under it ("locationChips").
void addLocationRows(QVBoxLayout* column, QObject* owner, RxList<MultiSelectItem>* locations);

}  // namespace kemora::reports_kit
