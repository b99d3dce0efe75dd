/*
 * Holds one custom field while a dialog edits it and sends it to the server on save.
 * createCustomFieldDialog loads the state and opens the panel through a hook; the setters then
 * change the held copy, and saveHandler reads that copy together with the label text. A successful
 * save takes the controller out of the registry, while a cancel leaves it registered with part of
 * its state.
 */
#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

// The lists offered to the user and the tests in saveHandler and isLeadSourceField share these two
// constants, so a changed spelling stays consistent within this file. Fields already stored with
// the old text would no longer match.
const QString kSelect = QStringLiteral("select");
const QString kLeadSources = QStringLiteral("Lead Sources");

}  // namespace

QStringList CreateCustomFieldController::fieldTypes() {
    return {QStringLiteral("text"), QStringLiteral("textarea"), QStringLiteral("number"), kSelect};
}

QStringList CreateCustomFieldController::templateList() {
    return {QStringLiteral("Custom"), kLeadSources};
}

void CreateCustomFieldController::createCustomFieldDialog(bool edit, const CustomFieldWidgetModel& field,
                                                          Extras extras) {
    isEdit.set(edit);
    customField.set(field);
    labelController.setText(field.title.value_or(QString()));
    typeController.setText(field.type.value_or(QString()));
    // A cancelled controller is used again, so a call without a pipeline or with an empty lead
    // source list keeps the earlier ones. The callback is replaced in either case, so an old
    // caller's callback cannot run for a new dialog.
    if (extras.pipeLine) pipeline.set(*extras.pipeLine);
    if (!extras.leadSourceList.isEmpty()) leadSourceList = extras.leadSourceList;
    callBack = std::move(extras.callBack);
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void CreateCustomFieldController::setType(const QString& type) {
    customField.update([&type](CustomFieldWidgetModel& f) { f.type = type; });
}

void CreateCustomFieldController::setTemplate(const QString& name) {
    customField.update([&name](CustomFieldWidgetModel& f) { f.template_ = name; });
}

void CreateCustomFieldController::setRequired(bool on) {
    // With the lock on, a change of the tick is dropped silently; saveHandler sets the flag itself
    // for that case.
    if (isLeadSourceField() && leadSourceRequiredLocked()) return;
    customField.update([on](CustomFieldWidgetModel& f) { f.isRequired = on; });
}

void CreateCustomFieldController::setUnique(bool on) {
    customField.update([on](CustomFieldWidgetModel& f) { f.isUnique = on; });
}

void CreateCustomFieldController::setEncrypted(bool on) {
    customField.update([on](CustomFieldWidgetModel& f) { f.isEncrypted = on; });
}

void CreateCustomFieldController::setDefaultValue(const QString& value) {
    // No refresh: the drop-downs show the choice already.
    CustomFieldWidgetModel f = customField.value();
    f.defaultValue = value;
    customField.set(f);
}

bool CreateCustomFieldController::addOption() {
    const QString title = optionTitleController.text.value();
    const QString value = optionValueController.text.value();
    // Trimming serves the emptiness test alone: " red " passes and is stored with its spaces, and
    // the duplicate test below compares the text exactly as typed.
    if (title.trimmed().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Enter Title"));
        return false;
    }
    if (value.trimmed().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Enter Value"));
        return false;
    }
    for (const custom_field_widget_model::OptionModel& o : customField.value().options)
        if (o.value && *o.value == value) {
            snackbarV2(AlertType::warning, QStringLiteral("Value Already Exists"));
            return false;
        }
    customField.update([&](CustomFieldWidgetModel& f) {
        f.options.append(custom_field_widget_model::OptionModel{title, value});
    });
    optionTitleController.clear();
    optionValueController.clear();
    return true;
}

void CreateCustomFieldController::removeOption(int index) {
    if (index < 0 || index >= customField.value().options.size()) return;
    customField.update([index](CustomFieldWidgetModel& f) { f.options.removeAt(index); });
}

// Looks at the template and not at the type, which is why saveHandler tests for "select"
// separately.
bool CreateCustomFieldController::isLeadSourceField() const {
    return customField.value().template_.value_or(QString()) == kLeadSources;
}

bool CreateCustomFieldController::leadSourceRequiredLocked() const {
    return pipeline.value().isLeadSourceRequired.value_or(false);
}

QCoro::Task<bool> CreateCustomFieldController::saveHandler() {
    // A second call during a running save ends here, before another request goes out. The flag is
    // raised just before the request, so the refused case below leaves the dialog ready for
    // another try.
    if (m_saving) co_return false;
    QPointer<CreateCustomFieldController> self(this);
    CustomFieldWidgetModel field = customField.value();
    field.title = labelController.text.value();
    const bool select = field.type.value_or(QString()) == kSelect;
    const bool leadSources = field.template_.value_or(QString()) == kLeadSources;
    // A select field needs at least one option of its own, except under "Lead Sources", where an
    // empty option list is accepted.
    if (select && !leadSources && field.options.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Add Option"));
        co_return false;
    }
    if (select && leadSources && leadSourceRequiredLocked()) field.isRequired = true;
    const bool edit = isEdit.value();
    m_saving = true;
    const bool saved = edit ? co_await SettingsServices::updateCustomField(field.id.value_or(QString()), field)
                            : co_await SettingsServices::addCustomField(field.ref.value_or(QString()), field);
    // The controller may be destroyed while the request runs; from here on members are touched, so
    // the pointer is tested first.
    if (!self) co_return saved;
    m_saving = false;
    // A refusal keeps the dialog with what was typed (the service has told why).
    if (!saved) co_return false;
    snackbarV2(AlertType::success,
               edit ? QStringLiteral("Custom Field Updating Success") : QStringLiteral("Custom Field Adding Success"));
    // Copied to a local because the registry removal below may destroy this object together with
    // its callBack member. After that removal no member may be used.
    const Callback done = callBack;
    customField.set(CustomFieldWidgetModel{});
    isEdit.set(false);
    labelController.clear();
    typeController.clear();
    if (closeDialog) closeDialog();
    Registry::instance().remove<CreateCustomFieldController>();
    if (done) done();
    co_return true;
}

void CreateCustomFieldController::cancel() {
    customField.set(CustomFieldWidgetModel{});
    labelController.clear();
    typeController.clear();
    if (closeDialog) closeDialog();
}

}  // namespace kemora
