// The staff form's state: a side dialog over the HRM screens that adds a staff member or edits one.
// The controller is registered lazily by whoever opens the form and serves every opening; the form
// edits a private copy of the record, so the caller's record stays as it was until the server took
// the change and the staff list reloads (after every close).
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

class AddStaffController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static const QStringList salaryTypes;      // "Monthly", "Daily", "Hourly", "Shift", "Agent"
    static const QStringList genders;          // "Male", "Female", "Transgender"
    static const QStringList maritalStatuses;  // "Unmarried", "Married", "Divorced"
    // The ledger account types a salary account is chosen from.
    static const QStringList salaryAccountTypes;

    // A new record as the form starts it: active, nothing else set.
    static HrmUserModel newStaff();

    Rx<HrmUserModel> staff{newStaff()};  // the record edited
    Rx<bool> isEdit{false};
    Rx<QString> pickedImagePath;                // a local picture chosen, not uploaded yet
    RxList<MultiSelectItem> selectedLocations;  // value: the location's id, in the order ticked
    Rx<bool> isSaving{false};                   // a save is on its way: another is refused
    Rx<bool> isUploading{false};

    TextController firstNameController;
    TextController lastNameController;
    TextController phoneController;  // digits only, at most 15 (phoneInput)
    TextController phone2Controller;
    TextController mailController;
    TextController educationController;
    TextController dobController;  // "dd-MM-yyyy" as typed
    TextController nationalityController;
    TextController uIdController;
    TextController salaryController;
    TextController departmentController;  // the pickers' texts
    TextController shiftController;
    TextController salaryAccountController;

    // The view side: opens the dialog over this controller (set by the page that opens the form,
    // hrm_landing's openStaffForm), shows the fields' messages and says whether they pass (no view:
    // the controller's own check), and closes the dialog (set while it is shown).
    std::function<void(AddStaffController*)> openDialog;
    std::function<bool()> validateFields;
    std::function<void()> closeDialog;

    // Opens the form. A picked image that was never uploaded is forgotten: each opening starts without one.
    void addStaffDialog();
    // Fills the form from `record` for editing (a copy through JSON).
    void setDataHandler(const HrmUserModel& record);
    // Checks and saves; true when the server took the record (then the form is closed and emptied).
    // Refused while a save or an upload runs.
    QCoro::Task<bool> saveHandler();
    // Empties the form and closes it.
    void cancelButton();
    // Empties the form for a new record; the picked image path stays.
    void resetHandler();
    // Fills "Unique ID" with the first ten decimal digits of a random UUID, drawing again until it has ten.
    void generateUid();
    QCoro::Task<> pickImage();
    QCoro::Task<bool> uploadImage();
    void clearImage();

    // The choices of the pickers.
    void setDepartment(const HrmDepartmentModel& department);
    void setShift(const HrmShiftModel& shift);
    void setSalaryAccount(const AccountModel& account);
    void setSalaryType(const QString& type);
    void setSex(const QString& sex);
    void setMaritalStatus(const QString& status);
    void setActive(bool active);

    // The titles of the required inputs left empty ("First Name", …, "Salary Type").
    QStringList emptyRequiredFields() const;
    // Something typed, chosen or picked that a close would lose.
    bool hasUnsavedEntries() const;
    // The record as the form would send it now (no checks).
    HrmUserModel formRecord() const;

    // The phone fields' filter: digits only, at most 15, so that the number always fits the integer sent.
    static QString phoneInput(const QString& oldText, const QString& newText);
    // The date field's filter: digits and "-" only, at most "dd-MM-yyyy".
    static QString dobInput(const QString& oldText, const QString& newText);

private:
    void closeAndReset();
};

}  // namespace kemora
