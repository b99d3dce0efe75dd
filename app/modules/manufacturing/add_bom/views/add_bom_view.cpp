/*
 * Lays out the bill form in two shapes: a large one with both line lists as tables, and a small
 * one with cards and a bottom sheet for adding a line. The inputs are bound to the controller's
 * text controllers and focus nodes, so both shapes work on the same entries. Picking a product
 * fills an entry line, confirming it changes the bill, and the bill's subscription then rebuilds
 * the table or the cards. Callbacks hold the controller through a QPointer, since they can run
 * after it is gone. The kind handed around must be one of the controller's two constants.
 */
#include "app/modules/manufacturing/add_bom/views/add_bom_view.h"

#include "app/modules/manufacturing/add_bom/controllers/add_bom_controller.h"
#include "app/modules/manufacturing/kit/views/manufacturing_form_page.h"
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_bom {

namespace {

// The first three arguments overwrite the same settings in `more`, which is meant for the
// remaining options. A field is marked as not required unless the caller says otherwise.
CustomInputFormField* field(TextController* text, FocusNode* focus, const QString& hint, InputFieldOptions more = {}) {
    more.controller = text;
    more.focusNode = focus;
    more.hintText = hint;
    if (!more.required) more.required = false;
    return new CustomInputFormField(more);
}

// Adds the entry line and, 200 ms later, gives the focus back to its product picker for the next line.
void confirmAndRefocus(AddBomController* controller, const QString& kind) {
    QPointer<AddBomController> c(controller);
    if (!c) return;
    BomEntryLine* line = c->entryLine(kind);
    // When nothing was added, because no product is picked or the quantity is no number, the focus
    // stays where it is so that the entry can be corrected.
    if (!c->confirmAddProductHandler(kind) || !line) return;
    line->quantityFocusNode.unfocus();
    // The controller is the timer's context object, so the call is dropped if the form closes
    // within the delay. The line is looked up again inside, which keeps a bare pointer out of the
    // lambda.
    QTimer::singleShot(timing::scaled(200), c.data(), [c, kind] {
        if (BomEntryLine* l = c ? c->entryLine(kind) : nullptr) l->productFocusNode.requestFocus();
    });
}

// The picker writes into the entry line's own name text, and a choice goes through
// selectProductHandler, which fills in SKU, quantity and unit. The line is used without a null
// check, so the kind must be a known one.
QWidget* productPicker(AddBomController* controller, const QString& kind, const char* name) {
    QPointer<AddBomController> c(controller);
    BomEntryLine* line = controller->entryLine(kind);
    auto* picker = ProductDropDownSearch({.controller = &line->productNameController,
                                          .focusNode = &line->productFocusNode,
                                          .nextFocusNode = &line->quantityFocusNode},
                                         [c, kind](const ProductModel& p) {
                                             if (c) c->selectProductHandler(kind, p);
                                         },
                                         {.hintText = QStringLiteral("Select Product")});
    picker->setObjectName(QString::fromLatin1(name));
    return picker;
}

// The hint "1" shows what an empty field will count as when the line is confirmed. Submitting the
// field adds the line and prepares for the next one, so several lines can be entered from the
// keyboard alone.
QWidget* quantityField(AddBomController* controller, const QString& kind, const char* name) {
    QPointer<AddBomController> c(controller);
    BomEntryLine* line = controller->entryLine(kind);
    auto* qty = field(&line->quantityController, &line->quantityFocusNode, QStringLiteral("1"),
                      {.keyboardType = InputKind::decimal,
                       .inputformatter = {&manufacturing_kit::leadingDecimal},
                       .onFieldSubmitted = [c, kind](const QString&) { confirmAndRefocus(c, kind); }});
    qty->setObjectName(QString::fromLatin1(name));
    return qty;
}

// The table's last row: SKU (read-only), product picker, quantity, unit (read-only), confirm.
QWidget* entryRow(AddBomController* controller, const QString& kind) {
    QPointer<AddBomController> c(controller);
    BomEntryLine* line = controller->entryLine(kind);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("bomEntryRow"));
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    // The column proportions come from the kit's shared list rather than from numbers here. The
    // row fills columns 0 to 5, so a change to that list has to be matched by the widgets below.
    for (int col = 0; col < manufacturing_kit::kBomLineStretch.size(); ++col)
        grid->setColumnStretch(col, manufacturing_kit::kBomLineStretch.at(col));
    grid->addWidget(new CustomText(QStringLiteral("#"), {.size = 13}), 0, 0);
    // Shown but not typed into: the controller fills the SKU and the unit from the picked product.
    grid->addWidget(field(&line->skuController, &line->skuFocusNode, QStringLiteral("SKU"), {.isStatic = true}), 0, 1);
    grid->addWidget(productPicker(controller, kind, "entryProduct"), 0, 2);
    grid->addWidget(quantityField(controller, kind, "entryQuantity"), 0, 3);
    grid->addWidget(field(&line->unitController, &line->unitFocusNode, QStringLiteral("Unit"), {.isStatic = true}), 0,
                    4);
    // Only confirms, without moving the focus as submitting the quantity does. If the confirm is
    // refused, the entry line keeps its contents.
    auto* confirm = new FormIconButton(IconKind::check,
                                       [c, kind] {
                                           if (c) c->confirmAddProductHandler(kind);
                                       },
                                       {});
    confirm->setObjectName(QStringLiteral("confirmLine"));
    grid->addWidget(confirm, 0, 5, Qt::AlignCenter);
    return row;
}

// A list's table, laid out again on every change of the bill; the entry row lives across them.
QWidget* linesTable(AddBomController* controller, const QString& kind) {
    QPointer<AddBomController> c(controller);
    auto* holder = new QWidget;
    // Here and in the fill below, any kind other than raw materials is treated as by-products.
    holder->setObjectName(kind == AddBomController::rawMaterials ? QStringLiteral("RawMaterialsTable")
                                                                 : QStringLiteral("ByProductsTable"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Built once, outside the fill function, so the focus nodes and texts stay bound to the same
    // widgets however often the table is rebuilt.
    QWidget* entry = entryRow(controller, kind);
    // The fill function is copied into the subscription, and the shared pointer lets both copies
    // see the same current table. The QPointer inside becomes null if that table is destroyed
    // elsewhere, for example along with its parent.
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto fill = [c, kind, column, entry, shown] {
        if (!c) return;
        // Null on the first run, when there is no table to replace yet and the entry row has not
        // been placed.
        if (QWidget* old = *shown) {
            // The entry row moves to the new table; only the old frame goes.
            entry->setParent(nullptr);
            // The rebuild can start from a remove button inside this very table, so the old one is
            // handed to retireFromLayout instead of being deleted on the spot.
            retireFromLayout(column, old);
        }
        const BillOfMaterialModel b = c->bom.value();
        *shown =
            manufacturing_kit::bomLinesTable(kind == AddBomController::rawMaterials ? b.rawMaterials : b.byproducts,
                                             {.onRemove =
                                                  [c, kind](int i) {
                                                      if (c) c->removeProductHandler(kind, i);
                                                  },
                                              .entryRow = entry});
        column->addWidget(*shown);
    };
    // The subscription covers later changes of the bill; the direct call after it gives the table
    // its first contents.
    controller->bom.subscribe(holder, fill);
    fill();
    return holder;
}

// The small layout's counterpart of the table. It has no entry row, because lines are added there
// through the bottom sheet, and a removal goes to the controller by list index in the same way.
QWidget* linesCards(AddBomController* controller, const QString& kind) {
    QPointer<AddBomController> c(controller);
    auto* holder = new QWidget;
    holder->setObjectName(kind == AddBomController::rawMaterials ? QStringLiteral("RawMaterialListView")
                                                                 : QStringLiteral("ByProductListView"));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Shared between the copies of the fill function, as in the table, so each run finds the cards
    // that the previous one put up.
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto fill = [c, kind, column, shown] {
        if (!c) return;
        retireFromLayout(column, *shown);
        const BillOfMaterialModel b = c->bom.value();
        *shown = manufacturing_kit::bomLinesCards(
            kind == AddBomController::rawMaterials ? b.rawMaterials : b.byproducts, [c, kind](int i) {
                if (c) c->removeProductHandler(kind, i);
            });
        column->addWidget(*shown);
    };
    // Lines confirmed in the bottom sheet reach these cards through this subscription; the sheet
    // does not touch them itself.
    controller->bom.subscribe(holder, fill);
    fill();
    return holder;
}

// The picker edits the output product's name text, but only a choice stores the product with its
// id, and the id is what the save checks.
QWidget* outputPicker(AddBomController* controller) {
    QPointer<AddBomController> c(controller);
    auto* picker = ProductDropDownSearch(
        {.controller = &controller->outProductController, .focusNode = &controller->outProductFocusNode},
        [c](const ProductModel& p) {
            if (c) c->selectOutProduct(p);
        },
        {.hintText = QStringLiteral("Select Product")});
    picker->setObjectName(QStringLiteral("outProduct"));
    return picker;
}

void save(AddBomController* c) {
    // Starts the save without waiting for it. The returned flag is not needed here, because the
    // handler shows its own messages and closes the page itself.
    if (c) fire(c->saveHandler());
}

// The header fields and both tables sit in one card inside a scrolling pane, with the buttons
// below the card, so they scroll along with the form.
QWidget* largeLayout(AddBomController* controller) {
    QPointer<AddBomController> c(controller);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("AddBomLargeScreenView"));
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(12);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bomFormCard"));
    card->setStyleSheet(QStringLiteral("#bomFormCard{border:1px solid rgba(128,128,128,70);border-radius:10px;}"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(10);
    auto* first = new QHBoxLayout;
    // The focus moves from the name to the narration and on to the output product; further down,
    // the quantity leads to the expenses.
    auto* name = field(&controller->nameController, &controller->nameFocusNode, QString(),
                       {.nextfocusNode = &controller->narrationFocusNode, .autofocus = true});
    name->setObjectName(QStringLiteral("bomName"));
    auto* narration = field(&controller->narrationController, &controller->narrationFocusNode, QString(),
                            {.nextfocusNode = &controller->outProductFocusNode});
    narration->setObjectName(QStringLiteral("bomNarration"));
    first->addWidget(new FormChildWithTitle(QStringLiteral("Name*"), name), 1);
    first->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 1);
    v->addLayout(first);
    auto* second = new QHBoxLayout;
    // The stretches 2, 1 and 1 give the item about half of the row: of 1000 pixels, roughly 500,
    // 250 and 250 before spacing.
    second->addWidget(new FormChildWithTitle(QStringLiteral("Item*"), outputPicker(controller)), 2);
    auto* qty = field(&controller->outQtyController, &controller->outQtyFocusNode, QString(),
                      {.nextfocusNode = &controller->expensesPerUnitFocusNode, .keyboardType = InputKind::decimal});
    qty->setObjectName(QStringLiteral("bomQuantity"));
    auto* expenses = field(&controller->expensesPerUnitController, &controller->expensesPerUnitFocusNode, QString(),
                           {.keyboardType = InputKind::decimal});
    expenses->setObjectName(QStringLiteral("bomExpenses"));
    second->addWidget(new FormChildWithTitle(QStringLiteral("Quantity*"), qty), 1);
    second->addWidget(new FormChildWithTitle(QStringLiteral("Expenses/Unit"), expenses), 1);
    v->addLayout(second);
    v->addWidget(new CustomText(QStringLiteral("Raw Materials List"), {.size = 15, .weight = 600}));
    v->addWidget(linesTable(controller, AddBomController::rawMaterials));
    v->addWidget(new CustomText(QStringLiteral("By-Products List"), {.size = 15, .weight = 600}));
    v->addWidget(linesTable(controller, AddBomController::byProducts));
    column->addWidget(card);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Only the save action is passed in; the kit makes the cancel button itself.
    const manufacturing_kit::CancelSave cs =
        manufacturing_kit::cancelSaveButtons([c] { save(c); }, {.width = 140, .height = 42});
    auto* cancel = cs.cancel;
    auto* saveButton = cs.save;
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    column->addLayout(buttons);
    // Takes up the spare height in a tall window, so the card and the buttons stay at the top
    // instead of spreading out.
    column->addStretch(1);
    // Set last, once the body has its layout and contents: QScrollArea expects the layout to be in
    // place before the widget is handed over.
    scroll->setWidget(inner);
    return scroll;
}

// Adds one line on the small layout. The sheet's fields are bound to the same entry line the large
// table uses, so the checks and the clearing are those of the controller, and the new line appears
// through the bill's subscription.
void lineSheet(AddBomController* controller, const QString& kind) {
    QPointer<AddBomController> c(controller);
    customBottomSheetMobile(
        [c, kind] {
            QList<QWidget*> rows;
            // With the controller gone there is nothing to bind the fields to, so the sheet gets
            // no rows.
            if (!c) return rows;
            BomEntryLine* line = c->entryLine(kind);
            if (kind == AddBomController::rawMaterials)
                rows << new CustomText(QStringLiteral("Add Raw Material"), {.size = 16, .weight = 600});
            rows << new FormChildWithTitle(QStringLiteral("Product"), productPicker(c, kind, "sheetProduct"));
            rows << new FormChildWithTitle(QStringLiteral("Qty"), quantityField(c, kind, "sheetQuantity"));
            rows << new FormChildWithTitle(QStringLiteral("Unit"), field(&line->unitController, &line->unitFocusNode,
                                                                         QStringLiteral("Unit"), {.isStatic = true}));
            auto* buttons = new QWidget;
            auto* h = new QHBoxLayout(buttons);
            h->setContentsMargins(0, 8, 0, 0);
            auto* cancel = new CancelButton(
                [c, kind] {
                    navigatorBack();
                    // Discards the picked product along with the texts; left in place, it would
                    // still count as an unsaved entry and show again in the next sheet.
                    if (c) c->resetStaticProductHandler(kind);
                },
                QStringLiteral("Cancel"), {.expand = true});
            cancel->setObjectName(QStringLiteral("sheetCancel"));
            // A successful confirm has already cleared the entry line, so the sheet opens empty
            // the next time.
            auto* add = new SaveButton(QStringLiteral("Save"),
                                       [c, kind] {
                                           // Without a product nothing is added and the sheet stays.
                                           if (c && c->confirmAddProductHandler(kind)) navigatorBack();
                                       },
                                       {.expand = true});
            add->setObjectName(QStringLiteral("sheetSave"));
            h->addWidget(cancel, 1);
            h->addWidget(add, 2);
            rows << buttons;
            return rows;
        },
        false);
}

// One column of fields, then a heading with an add button and a card list for each kind. The
// cancel and save bar is placed outside the scrolling part.
QWidget* smallLayout(AddBomController* controller) {
    QPointer<AddBomController> c(controller);
    const manufacturing_kit::SmallFormFrame frame =
        manufacturing_kit::smallFormFrame(QStringLiteral("AddBomSmallScreenView"));
    QVBoxLayout* column = frame.column;
    auto* name = field(&controller->nameController, &controller->nameFocusNode, QString(), {.autofocus = true});
    name->setObjectName(QStringLiteral("bomName"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name*"), name));
    auto* narration = field(&controller->narrationController, &controller->narrationFocusNode, QString());
    narration->setObjectName(QStringLiteral("bomNarration"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration));
    column->addWidget(outputPicker(controller));
    auto* qty = field(&controller->outQtyController, &controller->outQtyFocusNode, QString(),
                      {.keyboardType = InputKind::decimal});
    qty->setObjectName(QStringLiteral("bomQuantity"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Quantity*"), qty));
    auto* expenses = field(&controller->expensesPerUnitController, &controller->expensesPerUnitFocusNode, QString(),
                           {.keyboardType = InputKind::decimal});
    expenses->setObjectName(QStringLiteral("bomExpenses"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Expenses/Unit"), expenses));
    // Each entry gives the kind, the heading shown and the object name of its add button, so both
    // lists are built by the same steps.
    for (const auto& [kind, title, name] :
         {std::tuple{AddBomController::rawMaterials, QStringLiteral("Raw Materials"), "addRawMaterial"},
          std::tuple{AddBomController::byProducts, QStringLiteral("By Products"), "addByProduct"}}) {
        auto* heading = new QHBoxLayout;
        heading->addWidget(new CustomText(title, {.size = 15, .weight = 600}), 1);
        // The button outlives the list this loop runs over, so its lambda holds its own copy of
        // the kind.
        const QString k = kind;
        auto* add = new AppBarButtonMobile(IconKind::add, [c, k] { lineSheet(c, k); });
        add->setObjectName(QString::fromLatin1(name));
        heading->addWidget(add);
        column->addLayout(heading);
        column->addWidget(linesCards(controller, kind));
    }
    column->addStretch(1);
    // As in the large layout, the filled body is handed to the scroll area only after its contents
    // are in place.
    frame.scroll->setWidget(frame.inner);
    // The stretch gives the scroll area all the height left by the button bar, which therefore
    // stays visible while the form scrolls.
    frame.outer->addWidget(frame.scroll, 1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 6, 12, 10);
    const manufacturing_kit::CancelSave cs = manufacturing_kit::cancelSaveButtons([c] { save(c); }, {.expand = true});
    auto* cancel = cs.cancel;
    auto* saveButton = cs.save;
    bar->addWidget(cancel, 1);
    bar->addWidget(saveButton, 1);
    frame.outer->addLayout(bar);
    return frame.page;
}

}  // namespace

// Hands both layout functions to the kit's form page together with the controller. Since the
// entries live in the controller and not in the widgets, either layout can be built from it at any
// time and shows what was typed so far.
QWidget* addBomView(AddBomController* controller) {
    // The title follows the mode on large windows; the small layout always says "Add".
    return manufacturing_kit::manufacturingFormPage<AddBomController>(
        controller,
        {.pageName = QStringLiteral("AddBomView"),
         .smallLayoutName = QStringLiteral("AddBomSmallScreenView"),
         .noun = QStringLiteral("Bill Of Material")},
        largeLayout, smallLayout);
}

}  // namespace kemora::add_bom
