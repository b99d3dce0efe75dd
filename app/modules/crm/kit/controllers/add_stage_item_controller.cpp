/*
 * Creates or edits a lead of one pipeline. `createStageItemDialog` loads a copy of the lead or
 * prepares a new one, the setters change `stageItem`, and `leadRecord` adds the custom field
 * values from `dataLines` when saving. `saveStageItemHandler` may send two requests, first a new
 * contact and then the lead that carries it, so the first can succeed while the second is refused.
 * After a stored lead the dialog closes, the controller is removed and the CRM home, if
 * registered, reloads its stages.
 */
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"
#include "app/session/ui/users_controller.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

using custom_field_widget_model::DataLineForm;
using custom_field_widget_model::FormLines;

namespace {

// Gives the line syncing and the default filling the same two field lists, taken from the
// pipeline.
FormLines formOf(const PipeLineModel& p) {
    FormLines f;
    f.general = p.generalFormLines;
    f.additional = p.additionalFormLines;
    return f;
}

}  // namespace

AddStageItemController* AddStageItemController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    // Removed first so that `find` builds a new controller, not one still holding the last lead's
    // input.
    if (r.isRegistered<AddStageItemController>()) r.remove<AddStageItemController>(true);
    r.lazyPut<AddStageItemController>(std::move(builder));
    return r.find<AddStageItemController>();
}

void AddStageItemController::createStageItemDialog(bool edit, std::optional<StageItemModel> lead, PipeLineModel p,
                                                   std::optional<StageModel> stage) {
    // True only with a lead at hand, which is what makes dereferencing `lead` below valid.
    isEdit.set(edit && lead.has_value());
    pipeline.set(p);
    auto* landing = Registry::instance().findIfRegistered<CrmLandingController>();
    if (isEdit.value()) {
        StageItemModel item = *lead;
        if (item.contact && item.contact->id) contactController.setText(contactText(*item.contact));
        dataLines.assign(item.dataLines);
        stageItem.set(item);
    } else {
        StageItemModel item;
        // The stage is chosen in order: the one passed in, else the first stage the CRM home
        // holds, else an empty id.
        if (stage)
            item.parent = stage->id.value_or(QString());
        else if (landing && !landing->stages.isEmpty())
            item.parent = landing->stages.at(0).id.value_or(QString());
        else
            item.parent = QString();
        // The signed-in user, as the users list holds them; none when the list does not.
        if (const SessionState* session = SessionState::current()) {
            // A session user without an id matches nobody, and the lead then starts with no staff.
            const std::optional<QString> me = session->user.value().id;
            if (auto* users = Registry::instance().findIfRegistered<UsersController>())
                for (const UserModel& u : users->users)
                    if (me && u.id == me) {
                        item.staff = u;
                        break;
                    }
        }
        stageItem.set(item);
        // Emptied so that `generateDataLine` builds the lines of a new lead from the pipeline's
        // form alone.
        dataLines.assign({});
    }
    generateDataLine();
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

void AddStageItemController::generateDataLine() {
    QList<DataLine> lines = dataLines.value();
    custom_field_widget_model::syncDataLines(lines, formOf(pipeline.value()), DataLineForm::Lead);
    dataLines.assign(lines);
}

// The result points into `dataLines`, so use it before the list is assigned again. Ids are
// compared as optionals: an unset id does not match an empty one.
const DataLine* AddStageItemController::lineOf(const std::optional<QString>& fieldId) const {
    for (const DataLine& l : dataLines)
        if (l.customFieldId == fieldId) return &l;
    return nullptr;
}

void AddStageItemController::setName(const QString& name) {
    StageItemModel item = stageItem.value();
    item.name = name;
    stageItem.set(item);
}

void AddStageItemController::setStaff(std::optional<UserModel> user) {
    StageItemModel item = stageItem.value();
    if (user)
        item.staff = *user;
    else
        item.staff = std::nullopt;
    stageItem.set(item);
}

void AddStageItemController::setContact(std::optional<CrmContactModel> contact) {
    StageItemModel item = stageItem.value();
    if (contact)
        item.contact = *contact;
    else
        item.contact = std::nullopt;
    stageItem.set(item);
}

void AddStageItemController::setStage(const QString& stageId) {
    StageItemModel item = stageItem.value();
    item.parent = stageId;
    stageItem.set(item);
}

// The two spaces are kept even when a name is missing: a first name "Ann" alone gives "Ann  ".
QString AddStageItemController::contactText(const CrmContactModel& contact) {
    return contact.firstName.value_or(QString()) + QStringLiteral("  ") + contact.lastName.value_or(QString());
}

void AddStageItemController::contactCreated(std::optional<CrmContactModel> contact) {
    // A saved contact can come back without a record or id. The lead can't refer to it then, so
    // the current contact stays and the user is asked to pick the new one.
    if (!contact || !contact->id || contact->id->isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Contact saved: please pick it in \"Contact\""));
        return;
    }
    setContact(contact);
    contactController.setText(contactText(*contact));
}

void AddStageItemController::openCreateContact() {
    Q_ASSERT(openContactDialog);
    if (!openContactDialog) return;
    // The contact dialog may outlive this controller; its answer is then dropped.
    QPointer<AddStageItemController> self(this);
    openContactDialog([self](std::optional<CrmContactModel> contact) {
        if (self) self->contactCreated(std::move(contact));
    });
}

// Defaults are filled into a copy of the lines, so they reach the request while the dialog keeps
// showing what was entered.
StageItemModel AddStageItemController::leadRecord() const {
    StageItemModel item = stageItem.value();
    QList<DataLine> lines = dataLines.value();
    custom_field_widget_model::fillLeadDefaults(lines, formOf(pipeline.value()));
    item.dataLines = lines;
    return item;
}

QCoro::Task<bool> AddStageItemController::saveStageItemHandler() {
    // Held across both requests, so a second press is refused during the contact step as well as
    // the lead step.
    const SaveInFlight saving(this, isLoading);
    if (!saving) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    QPointer<AddStageItemController> self(this);
    const PageWatch dialog;  // the form: closed after the save only while it is still on top
    const bool edit = isEdit.value();
    if (isAutoCreateContact.value()) {
        // The contact first; the lead then carries it. Made once: a lead save refused after it
        // finds the contact picked and does not make it again.
        auto make = CrmServices::createContactRecord(autoContact());
        const CrmServices::CreatedContact created = co_await std::move(make);
        // If the dialog was cancelled during the contact request, the lead is not sent, though the
        // contact may already be stored.
        if (!self) co_return false;
        if (!created.saved) co_return false;  // the service told why; the dialog keeps what was typed
        if (!created.record) {
            snackbarV2(AlertType::error, QStringLiteral("Contact Create Failed"));
            co_return false;
        }
        // Must come before `leadRecord`, which takes the contact from `stageItem`.
        setContact(created.record);
        const CrmContactModel& made = *created.record;
        contactController.setText(
            QString(made.firstName.value_or(QString()) + QStringLiteral("  ") + made.lastName.value_or(QString()))
                .trimmed());
        isAutoCreateContact.set(false);
    }
    // Built after the contact step, so it also holds anything entered while that request was
    // running.
    const StageItemModel lead = leadRecord();
    auto call = edit ? CrmServices::updateLEAD(lead) : CrmServices::addLEAD(lead);
    const bool done = co_await std::move(call);
    if (!done) co_return false;  // the dialog keeps everything entered
    snackbarV2(AlertType::success, edit ? QStringLiteral("Update Success") : QStringLiteral("Success"));
    Registry& r = Registry::instance();
    // Unlike after the contact step, a vanished controller doesn't end the handler here: the lead
    // is stored, so the message and the reload of the stages still happen.
    if (self) {
        if (closeDialog && dialog.stillShown()) closeDialog();
        if (r.findIfRegistered<AddStageItemController>() == self) r.remove<AddStageItemController>(true);
    }
    // Started without waiting; the handler may return before the stages are refreshed.
    if (auto* landing = r.findIfRegistered<CrmLandingController>()) {
        auto reload = landing->getStages();
        Q_UNUSED(reload);
    }
    co_return true;
}

void AddStageItemController::setAutoCreateContact(bool on) {
    isAutoCreateContact.set(on);
}

CrmContactModel AddStageItemController::autoContact() const {
    CrmContactModel contact;
    // Runs of spaces collapse and the last word becomes the last name: "Mary  Ann Lee" gives "Mary
    // Ann" and "Lee". A single word is the first name, and the last name stays unset.
    QStringList words = nameController.text.value().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 1) contact.lastName = words.takeLast();
    contact.firstName = words.join(QLatin1Char(' '));
    // E-mail and phone are only trimmed, so an empty input becomes an empty string, not an unset
    // value.
    contact.email = emailController.text.value().trimmed();
    contact.phone = phoneController.text.value().trimmed();
    return contact;
}

void AddStageItemController::cancel() {
    // Must precede the removal, which may destroy this controller and its `closeDialog`.
    if (closeDialog) closeDialog();
    Registry::instance().remove<AddStageItemController>(true);
}

}  // namespace kemora
