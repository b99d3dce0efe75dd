// The users of the business (registered for the whole run at sign-in) and the user form's state.
// The list serves the screens that choose a user (the servicer of a job sheet, the point of sale's
// staff) and the users screen; loading it is a start-up checklist item. The form lives here, not in
// its dialog, so the list and the dialog share one state across openings.
#pragma once

#include "app/data/models/media_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class UsersController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<UserModel> users;  // in the server's order
    Rx<bool> loading{false};
    Rx<bool> isSaving{false};         // a save is on its way: another is refused, Save is off
    TextController searchController;  // narrows the shown list by name or phone, ignoring case

    // ---- the user form ----
    TextController nameController;
    TextController phoneController;  // digits only, at most 15 (see phoneInput)
    TextController passwordController;
    TextController mailController;
    Rx<bool> allowLogin{false};
    Rx<bool> serviceStaff{false};
    Rx<bool> serviceAdvisor{false};
    Rx<bool> isEdit{false};
    QString editingUserId;
    Rx<QString> selectedRoleId;
    RxList<MultiSelectItem> selectedLocations;  // key: the location's name, value: its "_id"
    Rx<MediaModel> photo;                       // the uploaded photo; present when "path" is set
    Rx<QString> pickedPhotoPath;                // a local picture not uploaded yet

    // Opens the user form (a side dialog); set by the binding that makes this controller.
    std::function<void(UsersController*)> openAddUserDialog;
    // The user form's role choice: the business's roles (made, and loading, on first use) and the
    // text shown for a role's name; set by the binding that makes this controller (the roles are a
    // module above this layer). The form offers no role without it.
    struct RoleChoice {
        RxList<UserRoleModel>* roles = nullptr;  // in the server's order
        QString (*shownText)(const std::optional<QString>& name) = nullptr;
    };
    std::function<RoleChoice()> roleChoice;
    // Closes the open form; the dialog sets it while it is shown.
    std::function<void()> closeDialog;

    void onInit() override;

    // Reloads the list and reports the checklist item "Users Master". Only the latest load's answer
    // is applied, and only it clears the loading flag.
    QCoro::Task<> getUsers();
    // Empties the search, then reloads.
    void resetHandler();
    // The users whose name or phone holds the search text, ignoring case (all when it is blank).
    QList<UserModel> shownUsers() const;

    void addUserDialog();
    void editModeEnableHandller(const UserModel& user);
    void resetForm();
    // Validates and saves; true when the server took the user (the form is reset and closed then).
    QCoro::Task<bool> addUserHandler();
    QCoro::Task<> pickImage();
    QCoro::Task<bool> uploadImage();
    void clearImage();

    // The record the form sends (also what a test compares).
    UserModel formUser() const;
    bool hasPhoto() const { return !photo.value().path.value_or(QString()).isEmpty(); }

    // The phone field's filter: digits only, at most 15, so the number always fits the integer sent.
    static QString phoneInput(const QString& oldText, const QString& newText);

private:
    quint64 m_loadGeneration = 0;
};

}  // namespace kemora
