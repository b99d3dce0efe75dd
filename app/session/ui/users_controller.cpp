/*
 * Keeps the list of users and one shared form for adding and editing. The form's fields are filled
 * by editModeEnableHandller or by typing, formUser turns them into a record, and addUserHandler
 * sends it; a successful save empties the form and loads the list afresh. A photo takes two steps,
 * pickImage for a local path and uploadImage for the uploaded picture that the record carries.
 * Loading, saving and uploading share the loading flag, and each coroutine checks after its wait
 * that the controller still lives.
 */
#include "app/session/ui/users_controller.h"

#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/media_file_services.h"
#include "app/platform/picture_picker.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/session/ui/startup_helper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

constexpr int kPhoneDigits = 15;

QString userPhoneText(const UserModel& user) {
    return user.phone.value_or(QString());
}

}  // namespace

void UsersController::onInit() {
    auto task = getUsers();
    Q_UNUSED(task);
}

QCoro::Task<> UsersController::getUsers() {
    QPointer<UsersController> self(this);
    // With load 1 on its way, a second call makes the counter 2; answer 1 then finds 1 != 2 and
    // leaves the list, the flag and the checklist to load 2.
    const quint64 generation = ++m_loadGeneration;
    loading.set(true);
    const QString item = QStringLiteral("Users Master");
    StartupHelper::setStatusHandler(item, QStringLiteral("loading"));
    std::optional<QList<UserModel>> answer = co_await AdminServices::getAllUsers();
    // A later load owns the list and the flag: an older answer is dropped whole.
    if (!self || generation != m_loadGeneration) co_return;
    // A failed load keeps the users already shown.
    if (answer) users.assign(*answer);
    StartupHelper::setStatusHandler(item, answer ? QStringLiteral("completed") : QStringLiteral("error"));
    loading.set(false);
}

void UsersController::resetHandler() {
    searchController.clear();
    auto task = getUsers();
    Q_UNUSED(task);
}

QList<UserModel> UsersController::shownUsers() const {
    const QString needle = searchController.text.value().trimmed();
    if (needle.isEmpty()) return users.value();
    QList<UserModel> out;
    for (const UserModel& u : users)
        if (u.name.value_or(QString()).contains(needle, Qt::CaseInsensitive) ||
            userPhoneText(u).contains(needle, Qt::CaseInsensitive))
            out << u;
    return out;
}

void UsersController::addUserDialog() {
    Q_ASSERT(openAddUserDialog);
    if (openAddUserDialog) openAddUserDialog(this);
}

// Locations are appended and the photo is set only when the user has one, so the form must have
// been emptied with resetForm before; values of an earlier user would otherwise mix in.
void UsersController::editModeEnableHandller(const UserModel& user) {
    isEdit.set(true);
    nameController.setText(user.name.value_or(QString()));
    phoneController.setText(userPhoneText(user));
    // The password is not filled in; an edit sends an empty userHashKey unless one is typed.
    passwordController.clear();
    mailController.setText(user.mailId.value_or(QString()));
    editingUserId = user.id.value_or(QString());
    allowLogin.set(user.isLoginAllowed.value_or(false));
    serviceStaff.set(user.isServiceStaff.value_or(false));
    serviceAdvisor.set(user.isServiceAdvisor.value_or(false));
    selectedRoleId.set(user.role ? user.role->id.value_or(QString()) : QString());
    if (user.locations)
        for (const LocationModel& l : *user.locations)
            selectedLocations.append(MultiSelectItem{l.name.value_or(QString()), l.id.value_or(QString())});
    if (user.dpImage) photo.set(*user.dpImage);
}

void UsersController::resetForm() {
    nameController.clear();
    phoneController.clear();
    passwordController.clear();
    mailController.clear();
    searchController.clear();
    allowLogin.set(false);
    serviceStaff.set(false);
    serviceAdvisor.set(false);
    isEdit.set(false);
    editingUserId.clear();
    selectedRoleId.set(QString());
    selectedLocations.assign({});
    photo.set(MediaModel{});
    pickedPhotoPath.set(QString());
}

UserModel UsersController::formUser() const {
    UserModel user;
    user.id = editingUserId;
    user.name = nameController.text.value();
    bool ok = false;
    // The phone goes through a number: " 00123 " is sent as "123", and text that does not parse
    // leaves phone unset.
    const qint64 phone = phoneController.text.value().trimmed().toLongLong(&ok);
    if (ok) user.phone = QString::number(phone);
    user.mailId = mailController.text.value();
    user.userHashKey = passwordController.text.value();
    user.isLoginAllowed = allowLogin.value();
    user.isServiceStaff = serviceStaff.value();
    user.isServiceAdvisor = serviceAdvisor.value();
    UserRoleModel role;
    role.id = selectedRoleId.value();
    user.role = role;
    QList<LocationModel> locations;
    for (const MultiSelectItem& item : selectedLocations) {
        LocationModel l;
        // Only the id of a location is sent, not its name.
        l.id = item.value.isString() ? item.value.toString() : QString();
        locations << l;
    }
    user.locations = locations;
    user.dpImage = photo.value();
    return user;
}

QCoro::Task<bool> UsersController::addUserHandler() {
    // Held in the coroutine's frame, so isSaving covers the wait for the server too and a second
    // press meanwhile returns false.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    QPointer<UsersController> self(this);
    bool parsed = false;
    // Tested here because formUser would silently leave the phone out. Fifteen digits stay far
    // below the 19-digit limit of qint64.
    phoneController.text.value().trimmed().toLongLong(&parsed);
    if (!parsed) {
        snackbarV2(AlertType::error, QStringLiteral("Phone is required"));
        co_return false;
    }
    loading.set(true);
    const UserModel user = formUser();
    // Copied now because resetForm clears isEdit before the message is chosen.
    const bool edit = isEdit.value();
    const bool saved = edit ? co_await AdminServices::updateUser(user) : co_await AdminServices::postUser(user);
    if (!self) co_return saved;
    if (saved) {
        resetForm();
        if (closeDialog) closeDialog();
        snackbarV2(AlertType::success,
                   edit ? QStringLiteral("User Updated succesfully") : QStringLiteral("User Added succesfully"));
        auto reload = getUsers();
        Q_UNUSED(reload);
    }
    // A reload started above owns the flag from here.
    if (!saved) loading.set(false);
    co_return saved;
}

QCoro::Task<> UsersController::pickImage() {
    QPointer<UsersController> self(this);
    const PictureResult result =
        co_await PicturePicker::instance().pick({.source = PictureSource::gallery, .quality = 70});
    if (!self) co_return;
    tellPickFailure(result);
    // A cancelled or failed pick leaves the earlier path in place.
    if (!result.picked() || result.pictures.isEmpty()) co_return;
    const QString path = result.pictures.first().path;
    pickedPhotoPath.set(path);
    if (path.isEmpty()) snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
}

QCoro::Task<bool> UsersController::uploadImage() {
    QPointer<UsersController> self(this);
    if (pickedPhotoPath.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Image First"));
        co_return false;
    }
    loading.set(true);
    const QString data =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("folder"), QStringLiteral("kemora_users")}})
                              .toJson(QJsonDocument::Compact));
    std::optional<MediaModel> media = co_await MediaFilervices::imageUpload(data, pickedPhotoPath.value());
    if (!self) co_return false;
    loading.set(false);
    if (!media) co_return false;  // the upload has spoken; the picked path stays for another try
    // From here formUser carries the uploaded picture; emptying the path stops the same file from
    // being uploaded twice.
    photo.set(*media);
    pickedPhotoPath.set(QString());
    snackbarV2(AlertType::success, QStringLiteral("Image Uploaded Succesfully"));
    co_return true;
}

void UsersController::clearImage() {
    photo.set(MediaModel{});
    pickedPhotoPath.set(QString());
}

QString UsersController::phoneInput(const QString& oldText, const QString& newText) {
    // An edit is taken or refused whole: "12a" after "12" gives back "12", and a sixteenth digit
    // gives back the fifteen before it. isDigit also accepts digits of other scripts, which the
    // test against 127 refuses. An empty text passes, so the field can be cleared.
    for (const QChar ch : newText)
        if (!ch.isDigit() || ch.unicode() > 127) return oldText;
    return newText.size() > kPhoneDigits ? oldText : newText;
}

}  // namespace kemora
