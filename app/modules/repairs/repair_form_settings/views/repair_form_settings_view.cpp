/*
 * Builds the settings page in a wide and a narrow form, both tied to the same controller. Switches
 * write to the controller's settings and then read them back, so what they show is what a save
 * would send; caption fields work directly on the controller's text controllers. Since the edits
 * live in the controller and not in the widgets, a form built again for another width starts from
 * the unsaved values. The page header also opens the custom field designer, which has a controller
 * of its own.
 */
#include "app/modules/repairs/repair_form_settings/views/repair_form_settings_view.h"

#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/modules/repairs/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/modules/repairs/repair_form_settings/views/repair_customize_field_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/local_pickers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace kemora::repair_form_settings {

namespace {

using Ctl = RepairFormSettingsController;

// Ties the field to the controller's entry for the key, the same one body() reads on save. The
// subscript would create an empty entry for an unknown key, so keys should come from
// labelFields().
CustomInputFormField* labelField(Ctl* c, const QString& key, bool small) {
    InputFieldOptions o;
    o.controller = &c->labels[key];
    o.required = false;
    o.textAlign = Qt::AlignLeft;
    CustomInputFormField* f = small ? new CustomInputFormFieldMobile(o) : new CustomInputFormField(o);
    f->setObjectName(QStringLiteral("label_") + key);
    return f;
}

// Expects a live controller: it is used unchecked while the form is built, and only the callbacks
// that run later test it.
QWidget* form(QPointer<Ctl> c, bool small) {
    // Needed for the status wording further down. repairFormSettingsView registers it before a
    // form is built.
    RepairsController* r = Registry::instance().find<RepairsController>();
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(small ? 10 : 20, 10, small ? 10 : 20, 10);
    v->setSpacing(15);

    // 1. The features with their captions.
    auto* features = new QWidget;
    auto* grid = new QGridLayout(features);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(small ? 10 : 8);
    // The columns are heading, switch and caption field, sharing spare width 2 to 1 to 4: 700
    // pixels split into 200, 100 and 400.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 4);
    int row = 0;
    for (const auto& [keyText, captionText] : Ctl::featureRows()) {
        const QString key = QString::fromLatin1(keyText), caption = QString::fromLatin1(captionText);
        const bool on = c->isFeatureEnabledChecker(key);
        CustomInputFormField* label = labelField(c, key, small);
        // The switch and its caption field follow the settings the save sends, also when a feature
        // the settings lack keeps the tap from changing anything.
        auto self = std::make_shared<QPointer<CustomSwitch>>();
        // Made before the switch exists, because the switch's own callback needs it. The shared
        // holder is filled once the switch is created, and until then this returns early.
        const auto follow = [c, key, label, self, small] {
            if (!c || !*self) return;
            // Reads the stored state instead of taking the tapped value, since statusChangeHandler
            // may have ignored it.
            const bool now = c->isFeatureEnabledChecker(key);
            (*self)->setValue(now);
            // A switched-off feature hides its caption field in the narrow form, where space is
            // short, and only greys it out in the wide one. The caption text is kept and still
            // sent either way.
            if (small)
                label->setVisible(now);
            else
                label->setEnabled(now);
        };
        // The change is made first and read back second. For a feature missing from the settings,
        // this puts the switch back to its stored state.
        auto* toggle = new CustomSwitch(on, [c, key, follow](bool value) {
            if (!c) return;
            c->statusChangeHandler(key, value);
            follow();
        });
        *self = toggle;
        toggle->setObjectName(QStringLiteral("feature_") + key);
        // Also follows changes made elsewhere. The subscription is bound to the switch, whose life
        // limits it.
        c->settings.subscribe(toggle, follow);
        toggle->setAccessibleName(caption);
        if (small) {
            auto* card = new QFrame;
            card->setFrameShape(QFrame::StyledPanel);
            auto* cv = new QVBoxLayout(card);
            auto* top = new QHBoxLayout;
            top->addWidget(new CustomText(caption, {.size = 14}), 1);
            top->addWidget(toggle);
            cv->addLayout(top);
            cv->addWidget(label);
            // The starting state is set by hand, as follow has not run yet.
            label->setVisible(on);
            // The card spans all three columns, so the column stretches matter only to the wide
            // form.
            grid->addWidget(card, row++, 0, 1, 3);
        } else {
            grid->addWidget(new CustomText(caption, {.size = 14}), row, 0);
            grid->addWidget(toggle, row, 1, Qt::AlignLeft);
            label->setEnabled(on);
            grid->addWidget(label, row, 2);
            // Heading, switch and field share one row, and the divider takes the next. The third
            // feature, for example, sits in row 4 with its divider in row 5.
            ++row;
            grid->addWidget(dividerLine(), row++, 0, 1, 3);
        }
    }
    v->addWidget(
        new ContainerWrapper(features, {.title = QStringLiteral("Optional Form With Labels"),
                                        .subtitle = QStringLiteral("Enhance Your Form Experience With Optional Labels"),
                                        .subtitleAsBadge = true}));

    // 2. The default status and the other captions.
    auto* other = new QWidget;
    auto* og = new QGridLayout(other);
    og->setContentsMargins(0, 0, 0, 0);
    og->setSpacing(15);
    auto* status = RepairStatusDropDownSearch(
        [] {
            // The status controller is optional here: without it the picker offers an empty list.
            // The lookup sits inside the callback, so the list is read when the picker asks for
            // it.
            auto* st = Registry::instance().findIfRegistered<RepairStatusController>();
            return st ? st->repairStatusList.value() : QList<RepairStatusModel>{};
        },
        {.controller = &c->statusController, .focusNode = &c->statusFocus},
        [c](const QString& name) {
            // Blank names are turned away by handleDefaultStatus, so clearing the text does not
            // clear the stored status.
            if (c) c->handleDefaultStatus(name);
        });
    status->setObjectName(QStringLiteral("defaultStatus"));
    // The picker must stay first in the list, because the wide form divides the cells by position.
    QList<QWidget*> cells{new FormChildWithTitle(QStringLiteral("Default ") + r->getStatusLabel(), status)};
    // These six captions belong to no switch. Together with the eleven in featureRows() they cover
    // all seventeen of labelFields(), so every caption that is sent can be edited on this page.
    for (const auto& [key, caption] :
         QList<std::pair<const char*, const char*>>{{"repair", "Repair"},
                                                    {"jobSheet", "JobSheet"},
                                                    {"problemReportedByCustomer", "Problem Reported By The Customer"},
                                                    {"serialNumber", "Serial No"},
                                                    {"device", "Device"},
                                                    {"deviceModel", "Model"}})
        cells << new FormChildWithTitle(QString::fromLatin1(caption), labelField(c, QString::fromLatin1(key), small));
    if (small) {
        for (int i = 0; i < cells.size(); ++i) og->addWidget(cells.at(i), i, 0);
    } else {
        // Two rows: the picker, "Repair" and "JobSheet" in the first, the other four in the second,
        // each row's cells sharing its width.
        auto* first = new QHBoxLayout;
        auto* second = new QHBoxLayout;
        for (QHBoxLayout* r : {first, second}) r->setSpacing(15);
        // Cells 0 to 2 go into the first row and 3 to 6 into the second. Separate row layouts let
        // three cells and four cells each fill the full width, which one shared grid would not.
        for (int i = 0; i < cells.size(); ++i) (i < 3 ? first : second)->addWidget(cells.at(i), 1);
        og->addLayout(first, 0, 0);
        og->addLayout(second, 1, 0);
    }
    v->addWidget(
        new ContainerWrapper(other, {.title = QStringLiteral("Additional Labels"),
                                     .subtitle = QStringLiteral("Enhance Your Form Experience With Optional Labels"),
                                     .subtitleAsBadge = true}));

    // 3. Spare parts.
    auto* spares = new QWidget;
    auto* sh = new QHBoxLayout(spares);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->addWidget(new CustomText(QStringLiteral("Approval Required"), {.size = 14}), 1);
    // A missing section and an unset flag both show as off, although body() sends them as null and
    // not as false.
    const auto approvalOn = [](const business_settings_model::RepairModuleSettings& s) {
        return s.spareParts.has_value() && s.spareParts->isApprovalRequired.value_or(false);
    };
    // The same holder as for the feature switches: the callback is written before the switch it
    // refers to.
    auto approvalSelf = std::make_shared<QPointer<CustomSwitch>>();
    const auto followApproval = [c, approvalSelf, approvalOn] {
        if (c && *approvalSelf) (*approvalSelf)->setValue(approvalOn(c->settings.value()));
    };
    // Without a spareParts section setApprovalRequired changes nothing, and followApproval then
    // turns the switch off again.
    auto* approval = new CustomSwitch(approvalOn(c->settings.value()), [c, followApproval](bool value) {
        if (!c) return;
        c->setApprovalRequired(value);
        followApproval();
    });
    *approvalSelf = approval;
    approval->setObjectName(QStringLiteral("approvalRequired"));
    c->settings.subscribe(approval, followApproval);
    sh->addWidget(approval);
    v->addWidget(new ContainerWrapper(spares, {.title = QStringLiteral("Spare Parts"),
                                               .subtitle = QStringLiteral("Additional Options"),
                                               .subtitleAsBadge = true}));

    // Starts the save without waiting for it. Closing the page and reporting success are left to
    // saveSettings.
    const auto save = [c] {
        if (c) fire(c->saveSettings());
    };
    // Leaves without calling saveSettings, so the session keeps the settings it had.
    const auto cancel = [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    };
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In the wide form the buttons are the last part of the scrolling content.
    if (!small) {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(new CancelButton(cancel));
        auto* saveButton = new SaveButton(QStringLiteral("Save"), save);
        saveButton->setObjectName(QStringLiteral("formSettingsSave"));
        // Greys the button out for as long as the controller's isSaving is set.
        disableWhile(saveButton, c->isSaving);
        buttons->addWidget(saveButton);
        v->addLayout(buttons);
        v->addStretch(1);
        return scroll;
    }
    v->addStretch(1);
    // In the narrow form the buttons sit below the scroll area and not inside it, so they stay in
    // view however long the form is.
    auto* page = new QWidget;
    auto* pc = new QVBoxLayout(page);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->addWidget(scroll, 1);
    pc->addWidget(new ActionButtonsSmallScreen(save, cancel));
    return page;
}

}  // namespace

// Finds the page's controller, which must be registered by then, and sets up what both forms
// share: the title bar, the designer buttons and the switch between widths.
QWidget* repairFormSettingsView() {
    QPointer<Ctl> c(Registry::instance().find<Ctl>());
    Registry& reg = Registry::instance();
    // Has to come before the forms, which look this controller up. One that is already registered
    // is kept.
    reg.lazyPutIfMissing<RepairsController>(Scope::Session);
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Features & Options"), root);
    column->addWidget(s.page);
    // The field designer: "Manage Custom Fields" on a wide window, "C.F" on a narrow one.
    const auto openDesigner = [] {
        RepairCustomizeFieldController* designer = RepairCustomizeFieldController::instance();
        // Both hooks are set before customizeFieldsHandler starts, so the controller has them from
        // its first step. They let it open and close the dialog without knowing the view.
        designer->openDesigner = showRepairFieldDesigner;
        designer->closeDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        fire(designer->customizeFieldsHandler());
    };
    auto* manage = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap = openDesigner,
                                     .title = QStringLiteral("Manage Custom Fields"),
                                     .icon = IconKind::settings,
                                     .gap = 6,
                                     .showBorder = true});
    manage->setObjectName(QStringLiteral("manageCustomFields"));
    auto* shortManage = new IconButtonV2(
        {.bgColor = Qt::transparent, .onTap = openDesigner, .title = QStringLiteral("C.F"), .showBorder = true});
    // Shares its object name with the wide button, so a lookup by that name can find either of the
    // two.
    shortManage->setObjectName(QStringLiteral("manageCustomFields"));
    shortManage->setToolTip(QStringLiteral("Manage Custom Fields"));
    s.actions->addWidget(manage);
    s.actions->addWidget(shortManage);
    // Chooses between the two buttons by width, so the header carries one way into the designer at
    // a time.
    showByWidth(root, manage, shortManage);
    // The middle argument is left empty, so only the wide and the narrow form are supplied. Each
    // is built by a callback and not in advance.
    s.body->addWidget(new ResponsiveWidget([c] { return form(c, false); }, {}, [c] { return form(c, true); }), 1);
    return root;
}

}  // namespace kemora::repair_form_settings
