/*
 * Builds the production voucher form as a wide and a narrow layout from one set of small builders.
 * The inputs work directly on the controller's text controllers and focus nodes, so no field
 * values are kept here; status, location and B.O.M choices go back through its setters. The
 * controller must be alive while the widgets are built, whereas the callbacks that run later hold
 * it through a QPointer and do nothing once it is gone. Quantity and expense edits reach its cost
 * handler, and the cost texts are rewritten from its voucher.
 */
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"

#include "app/data/constant.h"
#include "app/modules/manufacturing/add_production_voucher/widgets/items_tables.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/views/manufacturing_form_page.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_production_voucher {

namespace {

// The options come by value because text, focus and hint overwrite whatever more carries for them;
// the rest passes through. A field counts as required only when the caller says so.
CustomInputFormField* field(TextController* text, FocusNode* focus, const QString& hint, const char* name,
                            InputFieldOptions more = {}) {
    more.controller = text;
    more.focusNode = focus;
    more.hintText = hint;
    if (!more.required) more.required = false;
    auto* f = new CustomInputFormField(more);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// The quantity and expense fields: the costs and the output's rate follow every edit.
std::function<void(const QString&)> costInputChanged(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    // The edited text is dropped and the handler called without arguments, which lets one callback
    // serve both the quantity and the expense field.
    return [c](const QString&) {
        if (c) c->handleCostInputChange();
    };
}

// next may be null, as it is for the end date, and the field then names no successor for the
// focus. Both layouts set autofocus on the start date alone, so no two dates compete for the
// initial focus.
CustomInputFormField* dateField(TextController* text, FocusNode* focus, FocusNode* next, const char* name,
                                bool autofocus) {
    auto* f = field(text, focus, QStringLiteral("dd-MM-yyyy"), name,
                    {.nextfocusNode = next, .autofocus = autofocus, .keyboardType = InputKind::number});
    // The formatter attaches to the inner line edit, so the field has to exist first.
    installDateInputFormatter(f->lineEdit(), DateInputKind::date);
    return f;
}

// With neither a text controller nor a focus node, this field is cut off from the form's state and
// from its focus chain; it shows the same fixed hint in both layouts.
QWidget* voucherNoField() {
    auto* f = field(nullptr, nullptr, QStringLiteral("(Auto)"), "voucherNo", {.isStatic = true});
    return f;
}

// The selected status is read once, while the list is built; nothing in this function follows a
// later change of it.
QWidget* statusField(AddProductionVoucherController* controller, bool small) {
    QPointer<AddProductionVoucherController> c(controller);
    auto onChanged = [c](const QString& value, FocusNode*) {
        if (!c) return;
        c->setStatus(value);
        // Focus is taken from whichever widget holds it now and given to the source location by
        // the timer below, so the request runs after this callback has returned to the event loop.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        // The controller is the timer's context object: if it is destroyed during the wait, Qt
        // drops the call.
        QTimer::singleShot(timing::scaled(100), c.data(), [c] {
            if (c) c->sourceLocationFocusNode.requestFocus();
        });
    };
    const DropDownOptions options{.initialvalue = controller->selectedStatus.value()};
    CustomDropDownList* list =
        small ? new CustomDropDownListMobile(QStringLiteral("Status"), dropDownItems(productionVoucherStatusList()),
                                             onChanged, options)
              : new CustomDropDownList(QStringLiteral("Status"), dropDownItems(productionVoucherStatusList()),
                                       onChanged, options);
    list->setObjectName(QStringLiteral("statusField"));
    return list;
}

// source selects a whole set that belongs together: text, focus node, successor, setter, title and
// object name. A mix of the two sets would write one location into the other's field. Focus leads
// from source to target, and from target to the narration.
QWidget* locationPicker(AddProductionVoucherController* controller, bool source, bool small) {
    QPointer<AddProductionVoucherController> c(controller);
    TextController* text = source ? &controller->sourceLocationController : &controller->targetLocationController;
    FocusNode* focus = source ? &controller->sourceLocationFocusNode : &controller->targetLocationFocusNode;
    FocusNode* next = source ? &controller->targetLocationFocusNode : &controller->narrationFocusNode;
    auto chosen = [c, source](const LocationModel& l) {
        if (!c) return;
        if (source)
            c->selectSourceLocation(l);
        else
            c->selectTargetLocation(l);
    };
    // The mobile picker takes its title as an argument, while largeLayout puts a title around the
    // other one. The cast gives both arms of the conditional the same type.
    QWidget* picker =
        small ? static_cast<QWidget*>(LocationDropDownSearchMobile(
                    {.controller = text, .focusNode = focus, .nextFocusNode = next}, chosen,
                    source ? QStringLiteral("Source Location*") : QStringLiteral("Target Location*")))
              : LocationDropDownSearch({.controller = text, .focusNode = focus, .nextFocusNode = next}, chosen);
    picker->setObjectName(source ? QStringLiteral("sourceLocation") : QStringLiteral("targetLocation"));
    return picker;
}

QWidget* bomPicker(AddProductionVoucherController* controller, bool small) {
    QPointer<AddProductionVoucherController> c(controller);
    // A function rather than a list, so the options are read from the controller whenever the
    // picker calls it; after the controller's end it yields an empty list.
    auto items = [c] { return c ? c->bomOptions() : QList<BillOfMaterialModel>(); };
    const PickerBinding binding{.controller = &controller->bomNameController,
                                .focusNode = &controller->bomFocusNode,
                                .nextFocusNode = &controller->outQtyFocusNode};
    auto chosen = [c](const BillOfMaterialModel& b) {
        if (c) c->selectBom(b);
    };
    QWidget* picker = small ? static_cast<QWidget*>(BomDropDownSearchMobile(items, binding, chosen))
                            : BomDropDownSearch(items, binding, chosen);
    picker->setObjectName(QStringLiteral("bomPicker"));
    return picker;
}

QWidget* generateButton(AddProductionVoucherController* controller, bool expand) {
    QPointer<AddProductionVoucherController> c(controller);
    auto* b = new SaveButton(QStringLiteral("Generate"),
                             [c] {
                                 if (c) c->generateButtonHandler();
                             },
                             {.width = 120, .height = 40, .expand = expand});
    b->setObjectName(QStringLiteral("generateButton"));
    return b;
}

// Null is allowed, since that is what the callers' QPointer turns into once the controller is
// destroyed. The result of saveHandler goes to fire, and nothing about how the save ended comes
// back to the button.
void save(AddProductionVoucherController* c) {
    if (c) fire(c->saveHandler());
}

QWidget* buttons(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    const manufacturing_kit::CancelSave cs =
        manufacturing_kit::cancelSaveButtons([c] { save(c); }, {.width = 200, .height = 45});
    auto* cancel = cs.cancel;
    auto* saveButton = cs.save;
    // Save alone is tied to isLoading here, so it can't be pressed during loading; Cancel is left
    // out of that binding.
    disableWhile(saveButton, controller->isLoading);
    h->addWidget(cancel);
    h->addWidget(saveButton);
    return w;
}

QWidget* costTexts(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* total = new CustomText(QString(), {.size = 14, .weight = 600});
    total->setObjectName(QStringLiteral("totalProductionCost"));
    auto* perUnit = new CustomText(QString(), {.size = 14, .weight = 600, .align = Qt::AlignRight | Qt::AlignVCenter});
    perUnit->setObjectName(QStringLiteral("productionCostPerUnit"));
    h->addWidget(total, 1);
    h->addWidget(perUnit, 1);
    auto write = [c, total, perUnit] {
        if (!c) return;
        total->setText(QStringLiteral("Total Production Cost: ") + c->fixed(c->totalCost()));
        perUnit->setText(QStringLiteral("Production Cost/Unit: ") + c->fixed(c->costPerUnit()));
    };
    // The subscription covers later changes of the voucher, while the direct call below it fills
    // the labels for the first time, as they are created empty. w is handed to subscribe and is
    // also the parent of both labels, which the lambda keeps as raw pointers.
    controller->voucher.subscribe(w, write);
    write();
    return w;
}

// Appends the titled input to the row, so the order of the calls is the order of the fields.
// stretch is a share of the row's width relative to its neighbours, not a pixel count.
QWidget* titled(const QString& title, QWidget* input, int stretch, QHBoxLayout* row) {
    auto* f = new FormChildWithTitle(title, input);
    row->addWidget(f, stretch);
    return f;
}

// The focus chain is spread over the builders: start date to end date, then status, source,
// target, narration, B.O.M, quantity and expenses, with no link from the end date to the status. A
// field put between two others needs its own successor and a changed one in the field before it.
QWidget* largeLayout(AddProductionVoucherController* c) {
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("AddProductionVoucherLargeScreenView"));
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(12);

    auto* info = new QWidget;
    auto* v = new QVBoxLayout(info);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    auto* first = new QHBoxLayout;
    titled(QStringLiteral("Voucher No"), voucherNoField(), 1, first);
    titled(QStringLiteral("Start Date*"),
           dateField(&c->startDateController, &c->startDateFocusNode, &c->endDateFocusNode, "startDate", true), 1,
           first);
    titled(QStringLiteral("End Date*"),
           dateField(&c->endDateController, &c->endDateFocusNode, nullptr, "endDate", false), 1, first);
    v->addLayout(first);
    auto* second = new QHBoxLayout;
    titled(QStringLiteral("Status"), statusField(c, false), 1, second);
    titled(QStringLiteral("Source Location*"), locationPicker(c, true, false), 1, second);
    titled(QStringLiteral("Target Location*"), locationPicker(c, false, false), 1, second);
    v->addLayout(second);
    auto* third = new QHBoxLayout;
    titled(QStringLiteral("Narration"),
           field(&c->narrationController, &c->narrationFocusNode, QStringLiteral("Note..."), "narration",
                 {.nextfocusNode = &c->bomFocusNode}),
           1, third);
    v->addLayout(third);
    // Shares of 3, 2, 2 and 1 make eight parts: of 800 pixels to hand out, the B.O.M gets 300,
    // quantity and expenses 200 each and the button 100, as far as minimum sizes allow.
    auto* fourth = new QHBoxLayout;
    titled(QStringLiteral("B.O.M*"), bomPicker(c, false), 3, fourth);
    titled(QStringLiteral("Quantity*"),
           field(&c->outQtyController, &c->outQtyFocusNode, QString(), "outQty",
                 {.nextfocusNode = &c->addExpensesFocusNode,
                  .keyboardType = InputKind::decimal,
                  .onChanged = costInputChanged(c)}),
           2, fourth);
    titled(QStringLiteral("Add. Expenses"),
           field(&c->addExpensesController, &c->addExpensesFocusNode, QString(), "addExpenses",
                 {.keyboardType = InputKind::decimal, .onChanged = costInputChanged(c)}),
           2, fourth);
    // The stretch above the button pushes it to the bottom of the row, level with the inputs
    // instead of their titles.
    auto* generate = new QVBoxLayout;
    generate->addStretch(1);
    generate->addWidget(generateButton(c, true));
    fourth->addLayout(generate, 1);
    v->addLayout(fourth);
    v->addWidget(costTexts(c));
    column->addWidget(new ContainerWrapper(
        info, {.title = QStringLiteral("Voucher Information"),
               .subtitle = QStringLiteral("Please Fill Product Voucher Information, Required *")}));
    column->addWidget(new ContainerWrapper(itemsProducedTable(c),
                                           {.title = QStringLiteral("Items Produced"),
                                            .subtitle = QStringLiteral("Genrated / Produced Items Information")}));
    column->addWidget(new ContainerWrapper(itemsConsumedTable(c),
                                           {.title = QStringLiteral("Items Consumed"),
                                            .subtitle = QStringLiteral("Consumed Raw Material Items Information")}));
    column->addWidget(buttons(c));
    // Takes up spare height, so the containers stay together at the top when the form is shorter
    // than the window.
    column->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);
    // host is the overlay's parent and deletes it, so no pointer is kept. It is created after the
    // scroll area has joined host, because Qt stacks a later child above its earlier siblings.
    new kemora::LoadingOverlay(c->isLoading, host);
    return host;
}

// One column from the same builders, with the same object names for the shared fields. The cost
// texts are left out, and the lines come from list views instead of tables. Narration and quantity
// name no next focus node here, unlike in largeLayout.
QWidget* smallLayout(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    const manufacturing_kit::SmallFormFrame frame =
        manufacturing_kit::smallFormFrame(QStringLiteral("AddProductionVoucherSmallScreenView"));
    QVBoxLayout* column = frame.column;
    column->addWidget(new FormChildWithTitle(QStringLiteral("Voucher No"), voucherNoField()));
    column->addWidget(new FormChildWithTitle(
        QStringLiteral("Start Date*"), dateField(&controller->startDateController, &controller->startDateFocusNode,
                                                 &controller->endDateFocusNode, "startDate", true)));
    column->addWidget(new FormChildWithTitle(
        QStringLiteral("End Date*"),
        dateField(&controller->endDateController, &controller->endDateFocusNode, nullptr, "endDate", false)));
    // Status and locations need no FormChildWithTitle around them, as their mobile variants
    // receive the title themselves.
    column->addWidget(statusField(controller, true));
    column->addWidget(locationPicker(controller, true, true));
    column->addWidget(locationPicker(controller, false, true));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Narration"),
                                             field(&controller->narrationController, &controller->narrationFocusNode,
                                                   QStringLiteral("Note..."), "narration")));
    column->addWidget(bomPicker(controller, true));
    column->addWidget(
        new FormChildWithTitle(QStringLiteral("Quantity"),
                               field(&controller->outQtyController, &controller->outQtyFocusNode, QString(), "outQty",
                                     {.keyboardType = InputKind::decimal, .onChanged = costInputChanged(controller)})));
    column->addWidget(new FormChildWithTitle(
        QStringLiteral("Add. Expenses"),
        field(&controller->addExpensesController, &controller->addExpensesFocusNode, QString(), "addExpenses",
              {.keyboardType = InputKind::decimal, .onChanged = costInputChanged(controller)})));
    column->addWidget(generateButton(controller, true));
    column->addWidget(new CustomText(QStringLiteral("Items Produced"), {.size = 15, .weight = 600}));
    column->addWidget(itemsProducedListView(controller));
    column->addWidget(new CustomText(QStringLiteral("Items Consumed"), {.size = 15, .weight = 600}));
    column->addWidget(itemsConsumedListView(controller));
    column->addStretch(1);
    frame.scroll->setWidget(frame.inner);
    frame.outer->addWidget(frame.scroll, 1);
    // The bar joins the outer layout below the scroll area, not inside it, so Cancel and Save stay
    // in view while the form scrolls. Its height of 56, less 6 above and 6 below, leaves 44 for
    // the buttons.
    auto* bar = new QWidget;
    bar->setFixedHeight(56);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(12, 6, 12, 6);
    const manufacturing_kit::CancelSave cs = manufacturing_kit::cancelSaveButtons([c] { save(c); }, {.expand = true});
    auto* cancel = cs.cancel;
    auto* saveButton = cs.save;
    disableWhile(saveButton, controller->isLoading);
    h->addWidget(cancel, 1);
    h->addWidget(saveButton, 1);
    frame.outer->addWidget(bar);
    return frame.page;
}

}  // namespace

// The layouts are passed as functions that build a new widget from the controller. smallLayoutName
// repeats the string smallLayout gives its frame, so the two have to be renamed together.
QWidget* addProductionVoucherView(AddProductionVoucherController* controller) {
    // The small layout always says "Add"; the layouts keep their own margins.
    return manufacturing_kit::manufacturingFormPage<AddProductionVoucherController>(
        controller,
        {.pageName = QStringLiteral("AddProductionVoucherView"),
         .smallLayoutName = QStringLiteral("AddProductionVoucherSmallScreenView"),
         .noun = QStringLiteral("Production Voucher"),
         .edgeToEdge = true},
        largeLayout, smallLayout);
}

}  // namespace kemora::add_production_voucher
