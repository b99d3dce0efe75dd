// The shift editor ("/add-hrm-shift"): a new shift, or the one handed over as
// ["/add-hrm-shift", true, the shift's JSON object]. It edits its own copy of the shift: the
// session's list changes only by reloading after a save the server took. Made with the page, gone
// with it.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QTime>
#include <QVariant>
#include <functional>

namespace kemora {

class AddHrmShiftController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // a save is on its way: another is refused
    Rx<bool> isEdit{false};
    Rx<HrmShiftModel> shift{newShift()};        // the copy being edited
    RxList<MultiSelectItem> selectedLocations;  // value: the location id
    TextController nameController, inTimeController, outTimeController, lateMinutesController, breakMinutesController,
        minWorkingHoursController, xValueController, yValueController, cycleController, amountController;

    // No overtime, no late fee, empty overtime rules.
    static HrmShiftModel newShift();
    // At least one decimal: 15 → "15.0", 12.5 → "12.5".
    static QString decimalText(double value);
    // The input limits of the fields: whole numbers ("[0-9]"), decimals ("^\d*\.?\d*").
    static QString digitsInput(const QString& oldText, const QString& newText);
    static QString decimalInput(const QString& oldText, const QString& newText);

    void onInit() override;
    // Takes the shift when the arguments are this page's own and say "edit".
    void setArguments(const QVariant& arguments);

    // Where the time picker starts: the stored "H:M" of the in (or out) time, else 10:00.
    QTime initialTime(bool inTime) const;
    // Writes a picked time as "H:M" into the shift and its field.
    void setTime(bool inTime, const QTime& time);
    // Opens the picker at `initialTime`; a closed picker changes nothing.
    QCoro::Task<> selectTime(bool inTime);
    // The time picker, set by the binding (a controller opens no widget itself).
    std::function<QCoro::Task<std::optional<QTime>>(QTime initial)> timePicker;

    void setOvertimeAllowed(bool on);
    void setDeductLateFee(bool on);
    void setIgnoreBeforeIn(bool on);
    void setIgnoreAfterOut(bool on);
    // Appends the amount field's value as the next overtime line; false (with a message) when the
    // amount or the cycle is missing or the amount is no number. The amount field keeps its text.
    bool addOverTimeLine();
    void removeOverTimeLine(int index);
    // Line n (from 1) of the overtime table: "After " n × cycle " Minutes - " n × amount, the cycle
    // read from its field (0 when empty).
    QString overTimeInfo(int n) const;

    // The shift as it would be sent, read from the fields, or the first check's message.
    struct Checked {
        std::optional<HrmShiftModel> shift;
        QString error;
    };
    Checked checkedShift() const;
    // Checks in order, then creates or updates; true when the server took it (then the shifts reload
    // and the editor closes while it is still the page shown).
    QCoro::Task<bool> saveHandler();

    // Something typed or switched since the editor opened.
    bool hasUnsavedEntries() const;

private:
    QJsonObject entries() const;
    QJsonObject m_opened;  // the entries when the editor opened
};

}  // namespace kemora
