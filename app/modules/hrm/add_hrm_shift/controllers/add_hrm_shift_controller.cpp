/*
 * Editor state sits in two places: the text fields hold what is typed, the shift copy holds the
 * switches, overtime lines and picked times. setArguments fills both from a stored shift, the
 * setters change a copy and put it back with shift.set so that subscribers hear of it, and
 * checkedShift merges the fields into a separate record without touching the shift copy.
 * saveHandler sends that record and, on success, reloads the list and leaves the page. entries()
 * is the snapshot compared with m_opened, so m_opened has to be taken after the fields are filled.
 */
#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonArray>
#include <QPointer>
#include <QRegularExpression>

namespace kemora {

namespace {

// The text read as a number; nothing for an empty text, a lone "." or anything else that is no number.
std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString textOf(const std::optional<double>& value) {
    // An absent number gives an empty field rather than "0.0", so an unset value does not look
    // like an entered zero.
    return value ? AddHrmShiftController::decimalText(*value) : QString();
}

// The fields show "09:00" of the stored "9:0"; a text that is no such time is kept as it came.
QString storedTime(const QString& shown) {
    const QString stored = hrm_user_model::shiftTimeFromDisplay(shown);
    return stored.isEmpty() ? shown : stored;
}

}  // namespace

HrmShiftModel AddHrmShiftController::newShift() {
    HrmShiftModel s;
    s.isOvertimeAllowed = false;
    s.isDeductLateFee = false;
    // setIgnoreBeforeIn, setIgnoreAfterOut and addOverTimeLine change nothing on a shift without
    // an overTimeTariff, so a new shift has to start with the empty one.
    s.overTimeTariff = hrm_user_model::emptyOverTimeTariff();
    return s;
}

QString AddHrmShiftController::decimalText(double value) {
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as "0.3", not
    // "0.30000000000000004".
    QString text = QString::number(value, 'g', 15);
    // A text with an exponent is left alone: 1e20 comes as "1e+20", and "1e+20.0" could not be
    // read back as a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && std::isfinite(value))
        text += QStringLiteral(".0");
    return text;
}

QString AddHrmShiftController::digitsInput(const QString& oldText, const QString& newText) {
    // The empty text matches as well, so a field can be cleared.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (digits.match(newText).hasMatch()) return newText;
    // A stored number shows as "15.0": deleting from it is always let through, or it could not be edited.
    if (newText.size() < oldText.size()) {
        // Counts the characters both texts share from the start. What follows them in the new text
        // must be the end of the old one, or something was typed over the selection and not just
        // deleted.
        qsizetype same = 0;
        while (same < newText.size() && newText.at(same) == oldText.at(same)) ++same;
        // "15.0" to "1.0" shares "1" and leaves ".0", which ends the old text, so it passes.
        // "15.0" to "1x" leaves "x" and is refused.
        if (oldText.endsWith(newText.mid(same))) return newText;
    }
    return oldText;
}

QString AddHrmShiftController::decimalInput(const QString& oldText, const QString& newText) {
    // Every part is optional, so "", "." and "5." pass while typing; a lone "." is caught later by
    // numberIn.
    static const QRegularExpression decimal(QStringLiteral("^\\d*\\.?\\d*$"));
    return decimal.match(newText).hasMatch() ? newText : oldText;
}

void AddHrmShiftController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
    // Taken here too for the case without a Navigator, where setArguments does not run: against an
    // empty m_opened, an untouched editor would count as changed.
    m_opened = entries();
}

void AddHrmShiftController::setArguments(const QVariant& arguments) {
    if (verifyArgumentsHandler(QStringLiteral("/add-hrm-shift"), arguments)) {
        const QVariantList list = arguments.toList();
        // The size test comes first because at() must not be given an index past the end. Without
        // the true flag the new shift stays in place.
        if (list.size() >= 3 && list.at(1).toBool()) {
            const HrmShiftModel s = HrmShiftModel::fromJson(list.at(2).toJsonObject());
            isEdit.set(true);
            shift.set(s);
            QList<MultiSelectItem> locations;
            // Only the ids come with the shift. checkedShift and entries read nothing but the
            // value, so the empty first member does not affect saving.
            for (const QString& id : s.locations) locations.append(MultiSelectItem{QString(), id});
            selectedLocations.assign(locations);
            nameController.setText(s.name.value_or(QString()));
            inTimeController.setText(hrm_user_model::shownShiftTime(s.inTime));
            outTimeController.setText(hrm_user_model::shownShiftTime(s.outTime));
            lateMinutesController.setText(textOf(s.lateMinutesAllowed));
            breakMinutesController.setText(textOf(s.breakMinutesAllowed));
            minWorkingHoursController.setText(textOf(s.minWorkingHours));
            cycleController.setText(
                s.overTimeTariff && s.overTimeTariff->cycle ? QString::number(*s.overTimeTariff->cycle) : QString());
            if (s.isDeductLateFee.value_or(false)) {
                xValueController.setText(textOf(s.xValue));
                yValueController.setText(textOf(s.yValue));
            }
        }
    }
    // Retaken after the fields are filled, so that the loaded values do not count as the user's
    // changes.
    m_opened = entries();
}

QTime AddHrmShiftController::initialTime(bool inTime) const {
    const std::optional<QString>& stored = inTime ? shift().inTime : shift().outTime;
    // The one reading of a stored time, the field's: a text it shows as no time (a "9:30 AM", a
    // "+9:30") starts the picker where a new time would.
    const QTime time = hrm_user_model::parseShiftTime(stored.value_or(QString()));
    return time.isValid() ? time : QTime(10, 0);
}

void AddHrmShiftController::setTime(bool inTime, const QTime& time) {
    if (!time.isValid()) return;
    const QString text = hrm_user_model::shiftTimeText(time);
    // Shift and field are written together because initialTime reads the shift while checkedShift
    // reads the field. 9:00 is stored as "9:0" and shown as "09:00".
    HrmShiftModel s = shift();
    (inTime ? s.inTime : s.outTime) = text;
    shift.set(s);
    (inTime ? inTimeController : outTimeController).setText(hrm_user_model::shiftTimeForDisplay(text));
}

QCoro::Task<> AddHrmShiftController::selectTime(bool inTime) {
    Q_ASSERT(timePicker);
    if (!timePicker) co_return;
    // The page can close, and the controller go with it, while the picker is open; after the
    // co_await no member may be used before self is checked.
    QPointer<AddHrmShiftController> self(this);
    const std::optional<QTime> picked = co_await timePicker(initialTime(inTime));
    if (!self || !picked) co_return;
    setTime(inTime, *picked);
}

void AddHrmShiftController::setOvertimeAllowed(bool on) {
    HrmShiftModel s = shift();
    // Only the flag changes: the overtime lines stay in the copy, so switching off and on again
    // brings them back. checkedShift drops them if the switch is off at save.
    s.isOvertimeAllowed = on;
    shift.set(s);
}

void AddHrmShiftController::setDeductLateFee(bool on) {
    HrmShiftModel s = shift();
    s.isDeductLateFee = on;
    shift.set(s);
}

void AddHrmShiftController::setIgnoreBeforeIn(bool on) {
    HrmShiftModel s = shift();
    // An empty optional must not be dereferenced, and a stored shift may come without overtime
    // rules.
    if (!s.overTimeTariff) return;
    s.overTimeTariff->ignoreBeforeIn = on;
    shift.set(s);
}

void AddHrmShiftController::setIgnoreAfterOut(bool on) {
    HrmShiftModel s = shift();
    if (!s.overTimeTariff) return;
    s.overTimeTariff->ignoreAfterOut = on;
    shift.set(s);
}

bool AddHrmShiftController::addOverTimeLine() {
    if (amountController.text().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter A Amount First"));
        return false;
    }
    // The cycle only has to be non-blank here; whether it is a whole number is checked at save.
    if (cycleController.text().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Cycle Value To Proceed Next Step"));
        return false;
    }
    const std::optional<double> amount = numberIn(amountController.text());
    if (!amount) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter a Valid Amount"));
        return false;
    }
    HrmShiftModel s = shift();
    if (!s.overTimeTariff) return false;
    // The new line goes last, and its place counts: overTimeInfo multiplies both cycle and amount
    // by the line number.
    s.overTimeTariff->rates.append(*amount);
    shift.set(s);
    return true;
}

void AddHrmShiftController::removeOverTimeLine(int index) {
    HrmShiftModel s = shift();
    // The index counts from 0, unlike the line number of overTimeInfo, and one outside the list is
    // ignored.
    if (!s.overTimeTariff || index < 0 || index >= s.overTimeTariff->rates.size()) return;
    s.overTimeTariff->rates.removeAt(index);
    shift.set(s);
}

QString AddHrmShiftController::overTimeInfo(int n) const {
    const HrmShiftModel& s = shift();
    if (!s.overTimeTariff || n < 1 || n > s.overTimeTariff->rates.size()) return {};
    const double cycle = numberIn(cycleController.text()).value_or(0);
    return QStringLiteral("After %1 Minutes - %2")
        .arg(decimalText(n * cycle), decimalText(n * s.overTimeTariff->rates.at(n - 1)));
}

AddHrmShiftController::Checked AddHrmShiftController::checkedShift() const {
    // A failed check carries no shift, so callers tell the outcome by whether shift is set and
    // read error only when it is not.
    const auto fail = [](const char* text) { return Checked{std::nullopt, QString::fromLatin1(text)}; };
    for (const TextController* field : {&nameController, &inTimeController, &outTimeController, &lateMinutesController,
                                        &breakMinutesController, &minWorkingHoursController})
        if (field->text().trimmed().isEmpty()) return fail("Please Fill * Required Fields");
    if (selectedLocations.isEmpty()) return fail("Please Select Location");
    // Starts from the edited copy, so that what has no field here, such as the id and the overtime
    // lines, goes along unchanged.
    HrmShiftModel s = shift();
    s.name = nameController.text();
    QStringList locations;
    for (const MultiSelectItem& item : selectedLocations) locations << item.value.toString();
    s.locations = locations;
    s.inTime = storedTime(inTimeController.text());
    s.outTime = storedTime(outTimeController.text());
    const std::optional<double> late = numberIn(lateMinutesController.text());
    const std::optional<double> breaks = numberIn(breakMinutesController.text());
    const std::optional<double> minimum = numberIn(minWorkingHoursController.text());
    // A text that is filled in but is no number, such as ".", gets the same message as an empty
    // field.
    if (!late || !breaks) return fail("Please Fill * Required Fields");
    if (!minimum) return fail("Please Enter a Valid Min. Work Time");
    s.lateMinutesAllowed = late;
    s.breakMinutesAllowed = breaks;
    s.minWorkingHours = minimum;
    // X and Y are read only while the fee is on; otherwise their fields cannot hold up a save and
    // the values already in the shift stay.
    if (s.isDeductLateFee.value_or(false)) {
        if (xValueController.text().trimmed().isEmpty() || yValueController.text().trimmed().isEmpty())
            return fail("Please Fill X Value and Y Value");
        const std::optional<double> x = numberIn(xValueController.text());
        const std::optional<double> y = numberIn(yValueController.text());
        if (!x || !y) return fail("Please Enter a Valid X Value and Y Value");
        s.xValue = x;
        s.yValue = y;
    }
    if (!s.isOvertimeAllowed.value_or(true)) {
        // Lines entered before overtime was switched off are dropped.
        s.overTimeTariff = hrm_user_model::emptyOverTimeTariff();
    } else {
        const QString cycle = cycleController.text().trimmed();
        if (cycle.isEmpty()) return fail("Please Enter OverTime Cycle");
        bool ok = false;
        // Only a whole number that fits 64 bits passes: "30" does, while "30.5" and a row of
        // twenty nines do not.
        const qint64 minutes = cycle.toLongLong(&ok);
        if (!ok) return fail("Please Enter OverTime Cycle");
        if (s.overTimeTariff) s.overTimeTariff->cycle = minutes;
    }
    return Checked{s, QString()};
}

QCoro::Task<bool> AddHrmShiftController::saveHandler() {
    // The two texts compared below come from checkedShift. Rewording one there means rewording it
    // here, or that check slips behind the busy one.
    Checked checked = checkedShift();
    // The form's own checks come before the busy one, as the user reads them.
    if (!checked.shift && (checked.error == QLatin1String("Please Fill * Required Fields") ||
                           checked.error == QLatin1String("Please Select Location"))) {
        snackbarV2(AlertType::error, checked.error);
        co_return false;
    }
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    if (isLoading()) co_return false;
    if (!checked.shift) {
        snackbarV2(AlertType::error, checked.error);
        co_return false;
    }
    // A local of the coroutine, so it lives across the server call and ends at whichever co_return
    // is reached.
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return false;
    QPointer<AddHrmShiftController> self(this);
    const HrmShiftModel record = *checked.shift;
    // Read before the co_await because the success message needs it afterwards, when the
    // controller may be gone.
    const bool edit = isEdit();
    const PageWatch page;
    const bool saved = edit ? co_await HrmServices::upateShift(record, record.id.value_or(QString()))
                            : co_await HrmServices::createShift(record);
    if (!saved) co_return false;  // the editor stays with everything entered; the list is untouched
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Shift Updated Successfully") : QStringLiteral("Shift Created Successfully"));
    // The list and every shift picker show the change when the user is back on them.
    if (auto* list = Registry::instance().findIfRegistered<HrmShiftsController>()) {
        // Started but not awaited, so closing the editor does not wait for the reload.
        auto reload = list->getData();
        Q_UNUSED(reload);
    }
    if (self) {
        // What was just saved becomes the new starting point, so hasUnsavedEntries no longer
        // reports it.
        self->m_opened = self->entries();
        if (page.stillShown())
            if (Navigator* nav = Navigator::instance()) nav->back();
    }
    co_return true;
}

QJsonObject AddHrmShiftController::entries() const {
    QJsonArray locations;
    for (const MultiSelectItem& item : selectedLocations) locations.append(item.value);
    // The selected locations are added separately because they reach the shift's own list only in
    // checkedShift.
    QJsonObject out{{QStringLiteral("shift"), shift().toJson()}, {QStringLiteral("locations"), locations}};
    // Texts are compared as typed: "15" in place of "15.0" is a change. The amount counts too, so
    // one typed but not yet added as a line is not lost silently.
    for (const auto& [key, field] :
         std::initializer_list<std::pair<const char*, const TextController*>>{{"name", &nameController},
                                                                              {"in", &inTimeController},
                                                                              {"out", &outTimeController},
                                                                              {"late", &lateMinutesController},
                                                                              {"break", &breakMinutesController},
                                                                              {"min", &minWorkingHoursController},
                                                                              {"x", &xValueController},
                                                                              {"y", &yValueController},
                                                                              {"cycle", &cycleController},
                                                                              {"amount", &amountController}})
        out.insert(QLatin1String(key), field->text());
    return out;
}

bool AddHrmShiftController::hasUnsavedEntries() const {
    // Compares by value, so an entry changed and then put back is no change.
    return entries() != m_opened;
}

}  // namespace kemora
