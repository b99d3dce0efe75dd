/*
 * Holds the staff form: text controllers for what is typed, `staff` for what is chosen from lists,
 * and a separate path for a picture picked but not yet uploaded. setDataHandler() spreads a stored
 * record over these, and formRecord() lays the typed texts back over `staff` to build what is
 * sent. saveHandler() checks the raw texts before that step, because formRecord() itself reports
 * no errors. Saving and uploading shut each other out, since an upload ends by writing the image
 * path into `staff`.
 */
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/media_file_services.h"
#include "app/platform/picture_picker.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>

namespace kemora {

// AddAttendanceController::salaryTextFor() compares "Monthly", "Daily" and "Hourly" letter by
// letter; changing one of them here would stop the attendance form from working out that salary.
const QStringList AddStaffController::salaryTypes{QStringLiteral("Monthly"), QStringLiteral("Daily"),
                                                  QStringLiteral("Hourly"), QStringLiteral("Shift"),
                                                  QStringLiteral("Agent")};
const QStringList AddStaffController::genders{QStringLiteral("Male"), QStringLiteral("Female"),
                                              QStringLiteral("Transgender")};
const QStringList AddStaffController::maritalStatuses{QStringLiteral("Unmarried"), QStringLiteral("Married"),
                                                      QStringLiteral("Divorced")};
const QStringList AddStaffController::salaryAccountTypes{
    QStringLiteral("Expenses (Direct/Mfg.)"), QStringLiteral("Expenses (Indirect/Admin.)"),
    QStringLiteral("Indirect Expenses"), QStringLiteral("Direct Expenses"), QStringLiteral("Misc. Expenses")};

namespace {

// Shared by the typing filter and the save check. Fifteen digits fit a qint64, which holds any
// number of eighteen, so a phone number within the limit cannot overflow.
constexpr int kStaffPhoneDigits = 15;

// A missing number shows as an empty field, not as "0".
QString digits(const std::optional<qint64>& n) {
    return n ? QString::number(*n) : QString();
}

}  // namespace

HrmUserModel AddStaffController::newStaff() {
    HrmUserModel s;
    s.isActive = true;
    return s;
}

// Drops a picture picked in an earlier opening, as resetHandler() does not touch
// `pickedImagePath`. The page must have set `openDialog` first.
void AddStaffController::addStaffDialog() {
    pickedImagePath.set(QString());
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

// Only fills the form; opening it is a separate call to addStaffDialog(). The whole copy goes into
// `staff`, so values without a text field, such as the id and the image, are still there when
// formRecord() builds the update.
void AddStaffController::setDataHandler(const HrmUserModel& record) {
    isEdit.set(true);
    const HrmUserModel copy = HrmUserModel::fromJson(record.toJson());
    staff.set(copy);
    salaryAccountController.setText(copy.salaryAccount ? copy.salaryAccount->name.value_or(QString()) : QString());
    shiftController.setText(copy.shift ? copy.shift->name.value_or(QString()) : QString());
    departmentController.setText(copy.department ? copy.department->name.value_or(QString()) : QString());
    uIdController.setText(copy.uId.value_or(QString()));
    nationalityController.setText(copy.nationality.value_or(QString()));
    dobController.setText(copy.dob.value_or(QString()));
    educationController.setText(copy.education.value_or(QString()));
    mailController.setText(copy.mailId.value_or(QString()));
    phoneController.setText(digits(copy.phone));
    phone2Controller.setText(digits(copy.phone2));
    firstNameController.setText(copy.firstName.value_or(QString()));
    lastNameController.setText(copy.lastName.value_or(QString()));
    QList<MultiSelectItem> locations;
    // Only the ids are known here, so the labels stay empty. formRecord() reads nothing but the
    // ids back, and the locations survive a save unchanged.
    for (const QString& id : copy.locations) locations.append(MultiSelectItem{QString(), id});
    selectedLocations.assign(locations);
    // At least one decimal place, as the salary was stored: 25000 → "25000.0".
    const double salary = copy.salary.value_or(0);
    // Fifteen digits hide binary noise: a stored 0.30000000000000004 shows as "0.3".
    QString text = QString::number(salary, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    salaryController.setText(text);
}

// Returns the titles in the order of the list, with the salary type last; an empty result means
// that nothing required is missing. Only presence is tested, and saveHandler() checks separately
// that the numbers can be read.
QStringList AddStaffController::emptyRequiredFields() const {
    QStringList out;
    const QList<std::pair<const char*, const TextController*>> required{{"First Name", &firstNameController},
                                                                        {"Last Name", &lastNameController},
                                                                        {"Contact Number", &phoneController},
                                                                        {"Unique ID", &uIdController},
                                                                        {"Salary", &salaryController}};
    for (const auto& [title, input] : required)
        if (input->text().isEmpty()) out << QString::fromLatin1(title);
    // Nothing chosen fails here; a stored empty type is told apart by the save ("Please Select Salary Type").
    if (!staff().salaryType.has_value()) out << QStringLiteral("Salary Type");
    return out;
}

// An edit counts as unsaved as soon as it is loaded. Department, shift and salary account are
// noticed through their text fields, the other choices through `staff`.
bool AddStaffController::hasUnsavedEntries() const {
    for (const TextController* t :
         {&firstNameController, &lastNameController, &phoneController, &phone2Controller, &mailController,
          &educationController, &dobController, &nationalityController, &uIdController, &salaryController,
          &departmentController, &shiftController, &salaryAccountController})
        if (!t->text().isEmpty()) return true;
    return isEdit() || !pickedImagePath().isEmpty() || !selectedLocations.isEmpty() || staff().image.has_value() ||
           staff().salaryType.has_value() || staff().sex.has_value() || staff().maritalStatus.has_value();
}

// Starts from `staff`, so department, shift, account, image and the other choices made through the
// setters are carried along; the texts then replace their own fields.
HrmUserModel AddStaffController::formRecord() const {
    HrmUserModel r = staff();
    QStringList locations;
    for (const MultiSelectItem& item : selectedLocations) locations << item.value.toString();
    r.locations = locations;
    r.firstName = firstNameController.text();
    r.lastName = lastNameController.text();
    bool ok = false;
    const qint64 phone = phoneController.text().trimmed().toLongLong(&ok);
    // Text that is no number gives no phone at all, never 0. saveHandler() has refused such text
    // before it calls this.
    r.phone = ok ? std::optional<qint64>(phone) : std::nullopt;
    if (!phone2Controller.text().isEmpty()) {
        const qint64 phone2 = phone2Controller.text().trimmed().toLongLong(&ok);
        if (ok) r.phone2 = phone2;
    }
    r.mailId = mailController.text();
    r.education = educationController.text();
    r.dob = dobController.text();
    r.nationality = nationalityController.text();
    if (!uIdController.text().trimmed().isEmpty()) r.uId = uIdController.text();
    const QString salary = salaryController.text().trimmed();
    r.salary = salary.isEmpty() ? 0.0 : salary.toDouble();
    return r;
}

QCoro::Task<bool> AddStaffController::saveHandler() {
    // A save during an upload would send the record without the new image path.
    if (isUploading()) co_return false;
    // Unlike the attendance form, the guard is taken before the checks, so a second press ends
    // here without repeating their messages.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<AddStaffController> self(this);
    // The view's check shows the messages under the fields; both apply the same rule.
    const bool fieldsPass = validateFields ? validateFields() : true;
    if (!fieldsPass || !emptyRequiredFields().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please fill in all * required fileds"));
        co_return false;
    }
    if (staff().salaryType.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Salary Type"));
        co_return false;
    }
    // A name in the account field is not enough: the account must have been chosen, so that it has
    // an id to send.
    if (!staff().salaryAccount || !staff().salaryAccount->id) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Salary Account"));
        co_return false;
    }
    // What the server stores must be what was typed: a number that does not read as one is refused,
    // never sent as 0 or cut short.
    const QString salary = salaryController.text().trimmed();
    bool salaryOk = salary.isEmpty();
    if (!salaryOk) salary.toDouble(&salaryOk);
    if (!salaryOk) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter a Valid Salary"));
        co_return false;
    }
    for (const TextController* phone : {&phoneController, &phone2Controller}) {
        const QString text = phone->text().trimmed();
        // Only the second number may be left empty. A text over the limit is never parsed, so `ok`
        // stays false and the same message covers both cases.
        bool ok = text.isEmpty() && phone == &phone2Controller;
        if (!ok && text.size() <= kStaffPhoneDigits) text.toLongLong(&ok);
        if (!ok) {
            snackbarV2(AlertType::error, QStringLiteral("Please Enter a Valid Contact Number (at most 15 digits)"));
            co_return false;
        }
    }
    // The record is a local of the coroutine and stays valid during the call even if the
    // controller goes away. Storing it in `staff` as well keeps the chosen and typed values
    // together should the server refuse.
    const HrmUserModel record = formRecord();
    staff.set(record);
    // Read before the wait, so the call and the success message agree even if the form is reset
    // meanwhile.
    const bool edit = isEdit();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool saved = edit ? co_await HrmServices::updateUser(record, record.id.value_or(QString()))
                            : co_await HrmServices::createUser(record);
    if (!self) co_return saved;
    if (!saved) co_return false;  // the service has spoken; every entry stays
    snackbarV2(AlertType::success, edit ? QStringLiteral("HRM User Updated Successfully")
                                        : QStringLiteral("HRM User Created Successfully"));
    // With another page on top only the entries are emptied; closing now could hit the wrong page.
    if (page.stillShown())
        closeAndReset();
    else
        resetHandler();
    co_return true;
}

// Empties the entries first, then closes; `closeDialog` may be unset when no form is shown.
void AddStaffController::closeAndReset() {
    resetHandler();
    if (closeDialog) closeDialog();
}

void AddStaffController::cancelButton() {
    closeAndReset();
}

// Leaves the form ready for a new, active staff member. The saving and uploading flags are not
// touched, as either action may still be running.
void AddStaffController::resetHandler() {
    for (TextController* t :
         {&firstNameController, &lastNameController, &phoneController, &phone2Controller, &mailController,
          &educationController, &dobController, &nationalityController, &uIdController, &salaryController,
          &departmentController, &shiftController, &salaryAccountController})
        t->clear();
    selectedLocations.assign({});
    staff.set(newStaff());
    isEdit.set(false);
}

void AddStaffController::generateUid() {
    QString id;
    // A UUID is hexadecimal and may hold fewer than ten decimal digits, in which case a new one is
    // drawn. One that begins 3f2504e0-4f89-41d3 has 325040489413 as its first digits and gives
    // "3250404894".
    while (id.size() < 10) {
        id.clear();
        for (const QChar ch : QUuid::createUuid().toString(QUuid::WithoutBraces))
            if (ch.isDigit()) id += ch;
    }
    uIdController.setText(id.left(10));
}

QCoro::Task<> AddStaffController::pickImage() {
    // The controller may be gone once the gallery closes, so this is checked before any member is
    // used.
    QPointer<AddStaffController> self(this);
    const PictureResult result =
        co_await PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    if (!self) co_return;
    // Comes before the return below, so a failed pick is reported although it yields no picture.
    // The path picked earlier then stays.
    tellPickFailure(result);
    if (!result.picked() || result.pictures.isEmpty()) co_return;
    pickedImagePath.set(result.pictures.first().path);
}

QCoro::Task<bool> AddStaffController::uploadImage() {
    QPointer<AddStaffController> self(this);
    if (pickedImagePath().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return false;
    }
    if (isSaving() || isUploading()) co_return false;
    // Set before the wait, so that a second press or a save meets it at once. It is cleared before
    // the answer is looked at, so a failed upload frees the form too.
    isUploading.set(true);
    const QString data =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("folder"), QStringLiteral("hrm_kyc")}})
                              .toJson(QJsonDocument::Compact));
    std::optional<MediaModel> media = co_await MediaFilervices::imageUpload(data, pickedImagePath());
    if (!self) co_return false;
    isUploading.set(false);
    if (!media) co_return false;  // the upload has spoken; the picked path stays for another try
    // The path goes only into the draft; the stored staff record gets it with the next save. An
    // answer without a path leaves an empty text.
    staff.update([&](HrmUserModel& s) { s.image = media->path.value_or(QString()); });
    pickedImagePath.set(QString());
    snackbarV2(AlertType::success, QStringLiteral("Image Uploaded Succesfully"));
    co_return true;
}

// Removes both the image held in the draft and a picture not yet uploaded. The image becomes unset
// instead of empty, which is what hasUnsavedEntries() looks at.
void AddStaffController::clearImage() {
    staff.update([](HrmUserModel& s) { s.image.reset(); });
    pickedImagePath.set(QString());
}

// Like the shift and account setters, this stores the whole record and leaves the matching text
// field alone; the caller has to show the name.
void AddStaffController::setDepartment(const HrmDepartmentModel& department) {
    staff.update([&](HrmUserModel& s) { s.department = department; });
}
void AddStaffController::setShift(const HrmShiftModel& shift) {
    staff.update([&](HrmUserModel& s) { s.shift = shift; });
}
void AddStaffController::setSalaryAccount(const AccountModel& account) {
    staff.update([&](HrmUserModel& s) { s.salaryAccount = account; });
}
void AddStaffController::setSalaryType(const QString& type) {
    staff.update([&](HrmUserModel& s) { s.salaryType = type; });
}
void AddStaffController::setSex(const QString& sex) {
    staff.update([&](HrmUserModel& s) { s.sex = sex; });
}
void AddStaffController::setMaritalStatus(const QString& status) {
    staff.update([&](HrmUserModel& s) { s.maritalStatus = status; });
}
void AddStaffController::setActive(bool active) {
    staff.update([&](HrmUserModel& s) { s.isActive = active; });
}

// A change is taken whole or not at all: pasting "98-76" keeps the old text instead of picking out
// its digits. isDigit() also accepts digits of other scripts, so the code limit of 127 narrows it
// to 0 to 9. An empty text passes, so the field can be cleared.
QString AddStaffController::phoneInput(const QString& oldText, const QString& newText) {
    for (const QChar ch : newText)
        if (!ch.isDigit() || ch.unicode() > 127) return oldText;
    return newText.size() > kStaffPhoneDigits ? oldText : newText;
}

// Filters characters and length only, so that partly typed text such as "12-0" can stand while the
// user goes on; ten characters hold two hyphens and eight digits.
QString AddStaffController::dobInput(const QString& oldText, const QString& newText) {
    for (const QChar ch : newText)
        if (!(ch.isDigit() && ch.unicode() < 128) && ch != QLatin1Char('-')) return oldText;
    return newText.size() > 10 ? oldText : newText;
}

}  // namespace kemora
