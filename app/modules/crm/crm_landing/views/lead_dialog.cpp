#include "app/modules/crm/crm_landing/views/lead_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/modules/crm/kit/widgets/custom_field_helper.h"
#include "app/session/ui/users_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::crm_landing {

namespace {

QWidget* leadForm(QPointer<AddStageItemController> c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("leadForm"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(12);
    const PipeLineModel pipeline = c->pipeline.value();
    const QString singular = pipeline.singularName.value_or(QString());
    column->addWidget(new CustomText(singular + QStringLiteral(" Information"), {.size = 15, .weight = 600}, body));

    auto* name = new CustomInputFormField({.initialValue = c->stageItem.value().name.value_or(QString()),
                                           .hintText = singular + QStringLiteral(" Name"),
                                           .textAlign = Qt::AlignLeft,
                                           .onChanged = [c](const QString& t) {
                                               if (c) c->setName(t);
                                           }},
                                          body);
    name->setObjectName(QStringLiteral("leadName"));
    column->addWidget(new FormChildWithTitle(singular + QStringLiteral(" Name"), name, {}, body));

    if (const auto& staffUser = c->stageItem.value().staff) c->staffController.setText(staffUser->name.value_or(QString()));
    auto* staff = UserDropDownSearch(
        [] {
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

    auto* contactBox = new QFrame(body);
    contactBox->setObjectName(QStringLiteral("leadContactBox"));
    contactBox->setStyleSheet(QStringLiteral("#leadContactBox { border: 1px solid %1; border-radius: 8px; }")
                                  .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* contactColumn = new QVBoxLayout(contactBox);
    contactColumn->setContentsMargins(10, 10, 10, 10);
    auto* contactRow = new QHBoxLayout;
    contactRow->addStretch(1);
    auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(), .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white), .onTap = [c] {
                                         if (c) c->openCreateContact();
                                     },
                                     .title = QStringLiteral("Create Contact"), .icon = IconKind::add, .gap = 6,
                                     .horizontalPadding = 10, .verticalPadding = 7},
                                    contactBox);
    create->setObjectName(QStringLiteral("leadCreateContact"));
    contactRow->addWidget(create);
    contactColumn->addLayout(contactRow);
    auto* contact = CrmContactDropDownSearch(
        [] {
            auto* contacts = Registry::instance().findIfRegistered<CrmContactsController>();
            return contacts ? contacts->contacts.value() : QList<CrmContactModel>{};
        },
        {.controller = &c->contactController},
        [c](const CrmContactModel& picked) {
            if (c) c->setContact(picked);
        },
        contactBox);
    contact->setObjectName(QStringLiteral("leadContact"));
    contactColumn->addWidget(new FormChildWithTitle(QStringLiteral("Contact"), contact, {}, contactBox));
    column->addWidget(contactBox);

    QList<DropDownItem> stages;
    if (auto* landing = Registry::instance().findIfRegistered<CrmLandingController>())
        for (const StageModel& s : landing->stages) stages.append({s.id.value_or(QString()), s.name.value_or(QString())});
    DropDownOptions stageOptions;
    const QString parent = c->stageItem.value().parent.value_or(QString());
    for (const DropDownItem& s : stages)
        if (s.value == parent) stageOptions.initialvalue = parent;
    auto* stage = new CustomDropDownList(QStringLiteral("Stage"), stages, [c](const QString& v, FocusNode*) {
        if (c) c->setStage(v);
    }, stageOptions, body);
    stage->setObjectName(QStringLiteral("leadStage"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Stage"), stage, {}, body));

    for (const CustomFieldWidgetModel& f : pipeline.generalFormLines) column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, body));
    auto* additional = new CustomText(QStringLiteral("Additional Information"), {.size = 15, .weight = 600}, body);
    additional->setObjectName(QStringLiteral("leadAdditionalHeading"));
    column->addWidget(additional);
    for (const CustomFieldWidgetModel& f : pipeline.additionalFormLines)
        column->addWidget(crm_kit::getCustomFieldWidgetForm(f, &c->dataLines, body));
    return crm_kit::endCustomFieldForm(
        column, body,
        [c] {
            if (!c) return;
            auto t = PipelineCustomizeFieldController::fresh()->customizeFieldsHandler(c->pipeline.value());
            Q_UNUSED(t);
        },
        QStringLiteral("leadCustomizeFields"));
}

}  // namespace

void showLeadDialog(AddStageItemController* controller) {
    QPointer<AddStageItemController> c(controller);
    openFilterSideDialogue(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            const QString title = (c->isEdit.value() ? QStringLiteral("Edit ") : QStringLiteral("Create ")) +
                                  c->pipeline.value().singularName.value_or(QString());
            QWidget* form = leadForm(c);
            QPointer<QWidget> formGuard(form);
            auto* frame = new SideDialogueWrapper(title, form,
                                                  [c, formGuard] {
                                                      if (!c || !formGuard || !validateForm(formGuard)) return;
                                                      fire(c->saveStageItemHandler());
                                                  },
                                                  {.onCancel = [c] {
                                                       if (c) c->cancel();
                                                   }});
            frame->setObjectName(QStringLiteral("leadDialog"));
            if (auto* save = frame->findChild<SaveButton*>()) disableWhile(save, c->isLoading);
            return static_cast<QWidget*>(frame);
        },
        false);
}

}  // namespace kemora::crm_landing
