/*
 * Keeps an observable working copy of the session's repair settings, changes it as the screen is
 * used, and turns it into one JSON body on save. onInit has to run first, since it fills the copy,
 * the status text and the caption controllers that body() looks up by key. Switches and the
 * default status are written into the copy straight away, while edited captions stay in their text
 * controllers until body() reads them. saveSettings sends that body, stores the business settings
 * that come back in the session, and then closes the page.
 */
#include "app/modules/repairs/repair_form_settings/controllers/repair_form_settings_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

using business_settings_model::RepairLabels;
using business_settings_model::RepairModuleSettings;

// One table drives both directions: initLabelData reads a caption through the member pointer, and
// body() writes it under the key. A caption added here is therefore loaded and sent without
// further code. The list is built on the first call and shared afterwards, so the returned
// reference stays valid.
const QList<RepairFormSettingsController::LabelField>& RepairFormSettingsController::labelFields() {
    static const QList<LabelField> fields = {
        {"repair", &RepairLabels::repair, "Repair"},
        {"jobSheet", &RepairLabels::jobSheet, "Job Sheet"},
        {"problemReportedByCustomer", &RepairLabels::problemReportedByCustomer, "Problem Reported By Customer"},
        {"device", &RepairLabels::device, "Device"},
        {"deviceModel", &RepairLabels::deviceModel, "Model"},
        {"serialNumber", &RepairLabels::serialNumber, "Serial Number / IMEI"},
        {"password", &RepairLabels::password, "Password"},
        {"conditionOfTheProduct", &RepairLabels::conditionOfTheProduct, "Condition Of The Product"},
        {"commentByTechnician", &RepairLabels::commentByTechnician, "Advice Given"},
        {"estimatedCost", &RepairLabels::estimatedCost, "Estimated Cost"},
        {"expectedDeliveryDate", &RepairLabels::expectedDeliveryDate, "Delivery Date"},
        {"advisor", &RepairLabels::advisor, "Advisor"},
        {"remarks", &RepairLabels::remarks, "Remarks"},
        {"preRepairCheckList", &RepairLabels::preRepairCheckList, "Check List"},
        {"postRepairCheckList", &RepairLabels::postRepairCheckList, "Quality Check List"},
        {"technician", &RepairLabels::technician, "Servicer"},
        {"attachments", &RepairLabels::attachments, "Attachments"},
    };
    return fields;
}

// Each key here also stands in labelFields(), because the view uses it for the feature switch and
// for the caption field beside it. The text is only the row's heading: "commentByTechnician" is
// headed "Comments By Technician:" while its editable caption falls back to "Advice Given".
const QList<std::pair<const char*, const char*>>& RepairFormSettingsController::featureRows() {
    static const QList<std::pair<const char*, const char*>> rows = {
        {"password", "Password:"},
        {"conditionOfTheProduct", "Condition Of The Product:"},
        {"commentByTechnician", "Comments By Technician:"},
        {"estimatedCost", "Estimated Cost:"},
        {"expectedDeliveryDate", "Expected Delivery Date:"},
        {"technician", "Technician:"},
        {"advisor", "Advisor:"},
        {"remarks", "Remarks:"},
        {"preRepairCheckList", "Pre Repair Check List:"},
        {"postRepairCheckList", "Post Repair Check List:"},
        {"attachments", "Attachments:"},
    };
    return rows;
}

// Without a session, or with a business that has no repair settings, the screen starts from a
// default-constructed copy.
void RepairFormSettingsController::onInit() {
    RepairModuleSettings copy;
    if (const SessionState* s = SessionState::current();
        s && s->businessSettings.value().repairModuleSettings.has_value())
        // Through the JSON form: nothing done here reaches the session before a save.
        copy = RepairModuleSettings::fromJson(s->businessSettings.value().repairModuleSettings->toJson());
    // An absent map becomes an empty one. It has no keys, so statusChangeHandler still changes
    // nothing for it.
    if (!copy.features) copy.features = QMap<QString, business_settings_model::Feature>{};
    settings.set(copy);
    if (copy.defaultStatus) statusController.setText(*copy.defaultStatus);
    // Comes after settings.set, because the captions are read from the working copy.
    initLabelData();
}

void RepairFormSettingsController::initLabelData() {
    // Each field starts with the caption the desk shows (the business's label, else its default),
    // so a first Save keeps the captions instead of blanking them.
    const auto& l = settings.value().labels;
    for (const LabelField& f : labelFields()) {
        // No labels object at all and a single unset label both give nullopt. A label stored as an
        // empty string is a value, so it stays empty and does not take the fallback.
        const std::optional<QString> own = l.has_value() ? (*l).*(f.member) : std::nullopt;
        // The subscript creates the controller on first use. std::map never moves its elements, so
        // the pointers the view takes to them stay good.
        labels[QString::fromLatin1(f.key)].setText(own.value_or(QString::fromLatin1(f.fallback)));
    }
}

// A blank name is ignored and the earlier choice stays. Otherwise the name is stored as given,
// without trimming.
void RepairFormSettingsController::handleDefaultStatus(const QString& name) {
    if (name.trimmed().isEmpty()) return;
    settings.update([&](RepairModuleSettings& s) { s.defaultStatus = name; });
}

// Asks the working copy and not the session, so the answer already includes switches changed but
// not yet saved.
bool RepairFormSettingsController::isFeatureEnabledChecker(const QString& key) const {
    return business_settings_model::isFeatureEnabled(settings.value(), key);
}

// Only features the business already has can be switched. Without the check, the subscript below
// would insert a new feature, and body() would send it. The feature's isRequired is left as it
// was.
void RepairFormSettingsController::statusChangeHandler(const QString& key, bool value) {
    if (!settings.value().features || !settings.value().features->contains(key)) return;
    settings.update([&](RepairModuleSettings& s) { (*s.features)[key].isEnabled = value; });
}

// Without a spareParts section the value is dropped; none is created, and body() goes on sending
// null for it.
void RepairFormSettingsController::setApprovalRequired(bool value) {
    settings.update([&](RepairModuleSettings& s) {
        if (s.spareParts.has_value()) s.spareParts->isApprovalRequired = value;
    });
}

QJsonObject RepairFormSettingsController::body() const {
    const RepairModuleSettings& s = settings.value();
    QJsonObject inner;
    // An absent or empty status is left out of the request altogether, unlike the unset values
    // below, which go as null.
    if (s.defaultStatus && !s.defaultStatus->isEmpty()) inner.insert("defaultStatus", *s.defaultStatus);
    QJsonObject features;
    // Keeps "not set" apart from "off": an unset flag becomes null, not false. A feature with
    // isEnabled true and isRequired unset goes out as {"isEnabled": true, "isRequired": null}.
    const auto opt = [](const std::optional<bool>& b) { return b ? QJsonValue(*b) : QJsonValue(QJsonValue::Null); };
    if (s.features)
        for (auto it = s.features->cbegin(); it != s.features->cend(); ++it)
            features.insert(it.key(), QJsonObject{{"isEnabled", opt(it.value().isEnabled)},
                                                  {"isRequired", opt(it.value().isRequired)}});
    inner.insert("features", features);
    inner.insert("spareParts",
                 s.spareParts.has_value()
                     ? QJsonValue(QJsonObject{
                           {"isApprovalRequired", opt(s.spareParts->isApprovalRequired)},
                           {"defaultStatus", s.spareParts->defaultStatus ? QJsonValue(*s.spareParts->defaultStatus)
                                                                         : QJsonValue(QJsonValue::Null)}})
                     : QJsonValue(QJsonValue::Null));
    QJsonObject labelObject;
    // at() throws for a missing key, so initLabelData must have run before a body is built.
    for (const LabelField& f : labelFields())
        labelObject.insert(QString::fromLatin1(f.key), labels.at(QString::fromLatin1(f.key)).text.value());
    // The two captions this screen does not edit go as the business has them: the labels are sent
    // whole, so a server that replaces the object keeps them and every reader finds all nineteen.
    // A business without them gets the captions the desk shows for them.
    const auto& own = s.labels;
    labelObject.insert("status", own && own->status ? *own->status : QStringLiteral("Status"));
    labelObject.insert("serviceType", own && own->serviceType ? *own->serviceType : QString());
    inner.insert("labels", labelObject);
    return QJsonObject{{"repairModuleSettings", inner}};
}

QCoro::Task<bool> RepairFormSettingsController::saveSettings() {
    // Lives in the coroutine's frame, so it spans the wait for the server. If it tests false,
    // nothing is sent.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    // The controller may be destroyed while the request is under way, so it is reached through
    // this pointer afterwards.
    QPointer<RepairFormSettingsController> self(this);
    const PageWatch page;
    // body() is evaluated before the coroutine suspends, so edits made during the wait are not in
    // this request. An empty result leaves the session unchanged and the page open.
    const std::optional<BusinessSettings> saved = co_await SettingsServices::updateBusinessSettings(body());
    if (!saved) co_return false;
    // The session is looked up again after the wait and takes the server's answer, not the working
    // copy.
    if (SessionState* s = SessionState::current()) s->businessSettings.set(*saved);
    Q_ASSERT(!self || closePage);
    // self is tested first because closePage is a member. The page is closed only if it is still
    // the one shown, so a user who has moved on is not sent back.
    if (self && page.stillShown() && closePage) closePage();
    // Needs neither the controller nor the page, so the message also appears after the user has
    // left.
    snackbarV2(AlertType::success, QStringLiteral("Settings Has Been Updated Succesfully"));
    co_return true;
}

}  // namespace kemora
