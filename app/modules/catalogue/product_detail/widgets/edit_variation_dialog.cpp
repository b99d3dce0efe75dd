/*
 * Builds the side panel for one variation's prices and connects it to an
 * EditVariationPriceController kept in the Registry. The opening function gets that controller,
 * gives it the variation and then opens the panel, whose editable fields are bound to the
 * controller's own text controllers. Group prices pass from the picker and the amount field to the
 * controller, and a change in its priceGroupLines redraws the rows. Cancel and the controller's
 * closeDialog callback both close the panel and then drop the controller from the Registry, so the
 * widgets' callbacks hold it through QPointer and test it before use.
 */
#include "app/modules/catalogue/product_detail/widgets/edit_variation_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/catalogue/kit/widgets/price_group_picker.h"
#include "app/modules/catalogue/product_detail/controllers/edit_variation_price_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::product_detail {

namespace {

// Registering comes before the lookup, so find has an entry to return even the first time the
// panel is opened.
EditVariationPriceController* editor() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<EditVariationPriceController>();
    return r.find<EditVariationPriceController>();
}

QWidget* priceTitled(const QString& title, QWidget* child, const QString& name) {
    auto* box = new FormChildWithTitle(title, child);
    box->setObjectName(name);
    return box;
}

// An empty value is replaced by one space, so the label still has a line of text to lay out.
CustomText* readOnlyText(const QString& text) {
    auto* t = new CustomText(text.isEmpty() ? QStringLiteral(" ") : text, {.size = 13, .weight = 500});
    t->setMinimumHeight(36);
    return t;
}

InputFieldOptions priceField(TextController* controller, const QString& hint) {
    InputFieldOptions o;
    o.controller = controller;
    o.hintText = hint;
    o.required = false;
    o.keyboardType = InputKind::decimal;
    // The test runs on the whole text after the edit, and a failed match returns the text from
    // before it. Typing "a" after "12" leaves "12", and a pasted "Rs 50" is refused whole, not
    // stripped down to "50". Empty text matches, so the field can be cleared.
    o.inputformatter = {[](const QString& before, const QString& after) {
        static const QRegularExpression priceCharacters(QStringLiteral("^[0-9.]*$"));
        return priceCharacters.match(after).hasMatch() ? after : before;
    }};
    return o;
}

// The price group entries, rebuilt whenever the list changes.
class PriceGroupLinesView : public QWidget {
public:
    explicit PriceGroupLinesView(EditVariationPriceController* c) : m_c(c) {
        setObjectName(QStringLiteral("priceGroupLines"));
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(0);
        // The subscription handles later changes to the list; the direct call after it draws the
        // lines that exist when the panel opens.
        c->priceGroupLines.subscribe(this, [this] { rebuild(); });
        rebuild();
    }

private:
    // Rows are recreated, not patched, because each remove button captures its row's position.
    // When row 0 of three goes, the old row 1 needs a button that holds 0.
    void rebuild() {
        // The old rows have to leave the layout first, or the lines would show twice. A remove tap
        // can lead here from the button's own click handler, so the row being cleared may be the
        // one that was tapped.
        retireLayoutRows(m_column);
        int index = 0;
        for (const PriceGroupLine& line : m_c->priceGroupLines) {
            auto* row = new QWidget;
            row->setObjectName(QStringLiteral("priceGroupLine"));
            row->setFixedHeight(75);
            auto* h = new QHBoxLayout(row);
            auto* texts = new QVBoxLayout;
            texts->addWidget(
                new CustomText(getPriceGroupNameFromId(line.group.value_or(QString())), {.size = 13, .weight = 500}));
            // A line without a price shows "Price: 0.00", and one without a group is looked up
            // with an empty id.
            texts->addWidget(new CustomText(QStringLiteral("Price: ") + QString::number(line.price.value_or(0), 'f', 2),
                                            {.size = 12}));
            h->addLayout(texts, 1);
            QPointer<EditVariationPriceController> c(m_c);
            auto* remove = new FormIconButton(IconKind::remove, [c, index] {
                if (c) c->removePriceGroupLine(index);
            });
            remove->setObjectName(QStringLiteral("removePriceGroupLine"));
            remove->setFixedSize(32, 32);
            h->addWidget(remove);
            m_column->addWidget(row);
            ++index;
        }
    }

    EditVariationPriceController* m_c;
    QVBoxLayout* m_column;
};

// Reads the variation once, while building: sub sku, batch and purchase price stay as they were at
// that moment, whereas MRP, sale price and amount live in the controller's text controllers.
QWidget* editorBody(EditVariationPriceController* c) {
    const ProductVariationModel& v = c->variation;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* first = new QHBoxLayout;
    first->addWidget(priceTitled(QStringLiteral("Sub Sku"), readOnlyText(v.subSku.value_or(QString())),
                                 QStringLiteral("subSkuField")));
    first->addWidget(priceTitled(QStringLiteral("Batch"), readOnlyText(v.batchId.value_or(QString())),
                                 QStringLiteral("batchField")));
    column->addLayout(first);
    // A missing part counts as 0: 100 before tax with 18 tax shows "118.00", and 100 with no tax
    // recorded shows "100.00".
    const double purchase = v.purchasePriceExc.value_or(0) + v.purchasePriceTax.value_or(0);
    column->addWidget(priceTitled(QStringLiteral("Purchase Price"), readOnlyText(QString::number(purchase, 'f', 2)),
                                  QStringLiteral("purchasePriceField")));
    auto* prices = new QHBoxLayout;
    prices->addWidget(priceTitled(QStringLiteral("MRP"),
                                  new CustomInputFormField(priceField(&c->mrpController, QString())),
                                  QStringLiteral("mrpField")));
    prices->addWidget(priceTitled(QStringLiteral("Sale Price"),
                                  new CustomInputFormField(priceField(&c->salePriceController, QString())),
                                  QStringLiteral("salePriceField")));
    column->addLayout(prices);
    column->addWidget(new CustomText(QStringLiteral("Price Group Wise"), {.size = 14, .weight = 600}));
    column->addWidget(new CustomText(QStringLiteral("Add Price Group Wise Sale Price For Customers"), {.size = 11}));
    auto* add = new QHBoxLayout;
    // The picker, the amount field and the add button capture this guarded pointer, because the
    // controller is released separately from the widgets. Once it is deleted, their callbacks do
    // nothing.
    QPointer<EditVariationPriceController> self(c);
    auto* picker = catalogue_kit::PriceGroupDropdownSearch(
        {.controller = &c->priceGroupSearchController, .nextFocusNode = &c->amountFocusNode},
        [self](const PriceGroupModel& g) {
            if (self) self->choosePriceGroup(g);
        });
    picker->setObjectName(QStringLiteral("priceGroupPicker"));
    add->addWidget(picker, 2);
    InputFieldOptions amount = priceField(&c->amountController, QStringLiteral("Amount"));
    amount.focusNode = &c->amountFocusNode;
    // Enter and the add button share one handler. The submitted text is ignored because the field
    // is bound to amountController.
    amount.onFieldSubmitted = [self](const QString&) {
        if (self) self->addPriceGroupHandler();
    };
    auto* amountField = new CustomInputFormField(amount);
    amountField->setObjectName(QStringLiteral("amountField"));
    add->addWidget(amountField, 1);
    auto* addButton = new FormIconButton(IconKind::add, [self] {
        if (self) self->addPriceGroupHandler();
    });
    addButton->setObjectName(QStringLiteral("addPriceGroupButton"));
    addButton->setFixedSize(38, 38);
    add->addWidget(addButton);
    column->addLayout(add);
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    column->addWidget(rule);
    column->addWidget(new PriceGroupLinesView(c));
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    // Lets the body follow the panel's width and grow as price group rows are added; without it
    // the scroll area would leave the body's size alone.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

// The steps depend on their order: editorBody reads the variation, so setData comes before the
// panel opens, and closeDialog needs the id that openSidePanel returns, so it is set last.
void editVariationDialog(const ProductVariationModel& variation, std::function<void()> onClosed) {
    EditVariationPriceController* c = editor();
    c->setData(variation);
    QPointer<EditVariationPriceController> controller(c);
    // Captures nothing, so it can be copied into several callbacks. The registration check lets it
    // run twice: the second call finds nothing to remove.
    const auto release = [] {
        Registry& r = Registry::instance();
        if (r.isRegistered<EditVariationPriceController>()) r.remove<EditVariationPriceController>(true);
    };
    const OwnerId id = administration_kit::openSidePanel(
        [controller, release]() -> QWidget* {
            if (!controller) return new QWidget;
            auto* frame = new SideDialogueWrapper(QStringLiteral("Update Variation / Batch"), editorBody(controller),
                                                  [controller] {
                                                      if (!controller) return;
                                                      auto t = controller->saveHandler();
                                                      Q_UNUSED(t);
                                                  },
                                                  {.onCancel = [release] {
                                                      if (Navigator* nav = Navigator::instance()) nav->back();
                                                      release();
                                                  }});
            frame->setObjectName(QStringLiteral("editVariationDialog"));
            // Save waits for its request; a second tap meanwhile would send it again.
            if (auto* save = frame->findChild<SaveButton*>()) {
                save->setObjectName(QStringLiteral("saveButton"));
                QPointer<QWidget> button(save);
                // Both pointers are tested because the button and the controller can go away
                // independently of each other.
                controller->isSaving.subscribe(save, [button, controller] {
                    if (button && controller) button->setEnabled(!controller->isSaving.value());
                });
            }
            return frame;
        },
        true,
        [onClosed = std::move(onClosed)] {
            // Calling an empty std::function throws, so this test lets a caller pass no callback.
            if (onClosed) onClosed();
        });
    // Closes this panel's own entry by id, where Cancel goes back one step in the navigator.
    c->closeDialog = [id, release] {
        if (Navigator* nav = Navigator::instance()) nav->closeEntry(id);
        release();
    };
}

}  // namespace kemora::product_detail
