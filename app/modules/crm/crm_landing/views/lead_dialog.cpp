/*
 * Builds the form that creates or edits a lead and opens it in a side dialogue. The form is filled
 * from the AddStageItemController, and the inputs write back to it as the user types or picks, so
 * Save has nothing to collect from the widgets: it validates the form and asks the controller to
 * save. Callbacks hold the controller through a QPointer and do nothing once it is gone. The
 * staff, contact and stage choices come from other controllers found in the registry, and a
 * missing one gives an empty list.
 */
#include "app/modules/crm/crm_landing/views/lead_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/bindings/pipeline_field_editor_binding.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_landing {

namespace {

// The contact box's outline, painted: a style sheet on the box would restyle the inputs inside it.
class OutlinedBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The half pixel inset puts the middle of the 1 px pen on pixel centres and keeps the whole
    // stroke inside the widget. A box 200 wide is outlined from 0.5 to 199.5; without the inset
    // the outer half of the line would be clipped.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

// Needs a live controller, since it reads from it straight away; the guards in the callbacks cover
// the time after that. Of the parts put together here, the contact fields are the one that is
// refilled later, when the auto create switch changes. The rest shows the values the controller
// had when the form was built.
QWidget* leadForm(QPointer<AddStageItemController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("leadForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    // A copy of the pipeline taken once, used for the headings and the custom fields below. A
    // singular name of "Deal" gives "Deal Information" and "Deal Name"; a missing one counts as
    // empty text.
    const PipeLineModel pipeline = c->pipeline.value();
    const QString singular = pipeline.singularName.value_or(QString());
    column->addWidget(new CustomText(singular + QStringLiteral(" Information"), {.size = 15, .weight = 600}, body));

    auto* name = new CustomInputFormField({.initialValue = c->stageItem.value().name.value_or(QString()),
                                           .hintText = singular + QStringLiteral(" Name"),
                                           .textAlign = Qt::AlignLeft,
                                           .onChanged =
                                               [c](const QString& t) {
                                                   // The name goes to the controller on each change, so
                                                   // the saved item does not depend on reading this
                                                   // field again.
                                                   if (c) c->setName(t);
                                               }},
                                          body);
    name->setObjectName(QStringLiteral("leadName"));
    column->addWidget(new FormChildWithTitle(singular + QStringLiteral(" Name"), name, {}, body));

    // The picker shows the text of staffController, so a lead that already has a staff member
    // needs its name put there before the picker is made. Without one, the text is left alone.
    if (const auto& staffUser = c->stageItem.value().staff)
        c->staffController.setText(staffUser->name.value_or(QString()));
    auto* staff = UserDropDownSearch(
        [] {
            // Looked up inside the callback, so the picker gets the users as they are when it
            // asks, and an empty list when no UsersController is registered.
            auto* users = Registry::instance().findIfRegistered<UsersController>();
            return users ? users->users.value() : QList<UserModel>{};
        },
        {.controller = &c->staffController},
        [c](const UserModel& u) {
            if (c) c->setStaff(u);
        },
        {}, body);
    staff->setObjectName(QStringLiteral("leadStaff"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Assigned Staff"), staff, {}, body));

    auto* contactBox = new OutlinedBox(body);
    contactBox->setObjectName(QStringLiteral("leadContactBox"));
    auto* contactColumn = new QVBoxLayout(contactBox);
    contactColumn->setContentsMargins(10, 10, 10, 10);
    auto* contactRow = new QHBoxLayout;
    auto* autoCreate = new CustomToggleButtonV2(
        c->isAutoCreateContact.value(),
        [c](bool on) {
            if (c) c->setAutoCreateContact(on);
        },
        {.label = QStringLiteral("Auto Create Contact"), .leftInset = 10, .height = 28, .width = 50}, contactBox);
    autoCreate->setObjectName(QStringLiteral("leadAutoCreateContact"));
    autoCreate->setMinimumWidth(200);
    contactRow->addWidget(autoCreate);
    contactRow->addStretch(1);
    auto* create = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap =
                                         [c] {
                                             if (c) c->openCreateContact();
                                         },
                                     .title = QStringLiteral("Create Contact"),
                                     .icon = IconKind::add,
                                     .gap = 6,
                                     .showBorder = true},
                                    contactBox);
    create->setObjectName(QStringLiteral("leadCreateContact"));
    contactRow->addWidget(create);
    contactColumn->addLayout(contactRow);
    // The picker, or the three inputs of a contact made with the lead; what was typed stays in the
    // controller's inputs while the switch goes back and forth.
    auto* contactFields = new QWidget(contactBox);
    auto* fieldsColumn = new QVBoxLayout(contactFields);
    fieldsColumn->setContentsMargins(0, 0, 0, 0);
    fieldsColumn->setSpacing(10);
    contactColumn->addWidget(contactFields);
    // Runs once while the form is built and again whenever the auto create switch changes. It
    // empties the column and fills it for the mode in force, which leaves the switch and the
    // Create Contact button above it untouched.
    const auto fillContact = [c, contactFields, fieldsColumn] {
        if (!c) return;
        retireLayoutContents(fieldsColumn);
        if (c->isAutoCreateContact.value()) {
            // Captures by reference, which holds because it is called just below and not stored.
            // The text controllers belong to the lead's controller, so retiring the field widgets
            // does not take the typed text with them.
            const auto input = [&](TextController* text, const QString& title, const QString& name, InputKind kind) {
                auto* field = new CustomInputFormField(
                    {.controller = text, .hintText = title, .keyboardType = kind, .textAlign = Qt::AlignLeft},
                    contactFields);
                field->setObjectName(name);
                fieldsColumn->addWidget(new FormChildWithTitle(title, field, {}, contactFields));
            };
            input(&c->nameController, QStringLiteral("Name"), QStringLiteral("leadContactName"), InputKind::text);
            input(&c->emailController, QStringLiteral("Email"), QStringLiteral("leadContactEmail"), InputKind::email);
            input(&c->phoneController, QStringLiteral("Phone"), QStringLiteral("leadContactPhone"), InputKind::number);
            return;
        }
        auto* contact = CrmContactDropDownSearch(
            [] {
                // Asked for on demand as with the staff, so a contact added while the dialog is
                // open can be offered the next time the picker calls this.
                auto* contacts = Registry::instance().findIfRegistered<CrmContactsController>();
                return contacts ? contacts->contacts.value() : QList<CrmContactModel>{};
            },
            {.controller = &c->contactController},
            [c](const CrmContactModel& picked) {
                if (c) c->setContact(picked);
            },
            contactFields);
        contact->setObjectName(QStringLiteral("leadContact"));
        fieldsColumn->addWidget(new FormChildWithTitle(QStringLiteral("Contact"), contact, {}, contactFields));
    };
    fillContact();
    // The first fill is done by hand above; this covers later changes. contactFields is the
    // subscriber because it is the widget the refill works on.
    c->isAutoCreateContact.subscribe(contactFields, fillContact);
    column->addWidget(contactBox);

    QList<DropDownItem> stages;
    // The item's value is the stage id and its label the name. The stages are read once, when the
    // form is built; with no landing controller registered the list stays empty.
    if (auto* landing = Registry::instance().findIfRegistered<CrmLandingController>())
        for (const StageModel& s : landing->stages)
            stages.append({s.id.value_or(QString()), s.name.value_or(QString())});
    DropDownOptions stageOptions;
    const QString parent = c->stageItem.value().parent.value_or(QString());
    // The lead's stage is preselected only if it is among the choices. With stages "a" and "b", a
    // parent of "b" starts on "b", while a parent of "x" leaves the initial value unset.
    for (const DropDownItem& s : stages)
        if (s.value == parent) stageOptions.initialvalue = parent;
    auto* stage = new CustomDropDownList(
        QStringLiteral("Stage"), stages,
        [c](const QString& v, FocusNode*) {
            if (c) c->setStage(v);
        },
        stageOptions, body);
    stage->setObjectName(QStringLiteral("leadStage"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Stage"), stage, {}, body));

    // The general fields and the additional ones further down share c->dataLines, so the values of
    // both groups end up in one place on the controller.
    for (const CustomFieldWidgetModel& f : pipeline.generalFormLines)
        column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, body));
    auto* additional = new CustomText(QStringLiteral("Additional Information"), {.size = 15, .weight = 600}, body);
    additional->setObjectName(QStringLiteral("leadAdditionalHeading"));
    column->addWidget(additional);
    for (const CustomFieldWidgetModel& f : pipeline.additionalFormLines)
        column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, body));
    return crm_kit::endCustomFieldForm(
        column, body,
        [c] {
            if (!c) return;
            // The handler gets the pipeline as it is at the moment of the click, not the copy the
            // form was built from. Its result is dropped at once; nothing here waits for it.
            auto t = PipelineCustomizeFieldController::fresh(&PipelineFieldEditorBinding::pipelineFields)
                         ->customizeFieldsHandler(c->pipeline.value());
            Q_UNUSED(t);
        },
        QStringLiteral("leadCustomizeFields"));
}

}  // namespace

// The raw pointer is wrapped at once, because the builder, Save and Cancel may run when the
// controller no longer exists.
void showLeadDialog(AddStageItemController* controller) {
    QPointer<AddStageItemController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            // The builder must return a widget in any case, so a vanished controller gives an
            // empty one.
            if (!c) return new QWidget;
            const QString title = (c->isEdit.value() ? QStringLiteral("Edit ") : QStringLiteral("Create ")) +
                                  c->pipeline.value().singularName.value_or(QString());
            QWidget* form = leadForm(c);
            QPointer<QWidget> formGuard(form);
            auto* frame = new SideDialogueWrapper(title, form,
                                                  [c, formGuard] {
                                                      // Validation comes before saving, so a form that
                                                      // fails it leaves the dialog open and starts no
                                                      // save. The form has its own guard, as it can be
                                                      // destroyed before the controller.
                                                      if (!c || !formGuard || !validateForm(formGuard)) return;
                                                      fire(c->saveStageItemHandler());
                                                  },
                                                  {.onCancel = [c] {
                                                      if (c) c->cancel();
                                                  }});
            frame->setObjectName(QStringLiteral("leadDialog"));
            // The Save button is made by the wrapper, so it is found by type once the frame
            // exists. It is tied to the loading state to keep a second tap from starting another
            // save while one is running.
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isLoading);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::crm_landing
