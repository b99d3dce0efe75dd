/*
 * Builds a product search field and a category tick dialog on top of the registered
 * InventryController. Typing in the field goes to that controller's search, and its result list
 * comes back as the field's options. Both entry points still work without the controller, but then
 * have nothing to offer.
 */
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"

#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/widgets/search_picker/picker_text.h"

#include <QLineEdit>
#include <QPointer>

namespace kemora::catalogue_kit {

// A variable product has no single price, so its subtitle is just the SKU in brackets; a
// non-variable one puts the currency symbol and its first line's sale price in front. Stock shows
// at the end only when it is managed.
PickerRow expenseCategoryRow(const ProductModel& p) {
    QString subtitle;
    if (!p.isVariable.value_or(false) && p.variationLines && !p.variationLines->isEmpty()) {
        auto* state = SessionState::current();
        const QString symbol = state ? state->currency().symbol.value_or(QString()) : QString();
        subtitle = symbol + plainNumber(p.variationLines->first().salePriceInc.value_or(0)) + QLatin1Char(' ');
    }
    subtitle += QLatin1Char('(') + textOrEmpty(p.sku) + QLatin1Char(')');
    QString trailing;
    if (p.isStockManaged.value_or(false)) {
        trailing = plainNumber(p.inStock.value_or(0)) + QLatin1Char(' ');
        if (p.unit && p.unit->shortName) trailing += *p.unit->shortName;
    }
    return PickerRow{textOrEmpty(p.name), subtitle, trailing};
}

SearchPicker<ProductModel>* ExpenseCategoryDropDownSearch(PickerBinding binding,
                                                          std::function<void(const ProductModel&)> onSelected,
                                                          QString hintText, QWidget* parent) {
    PickerKind<ProductModel> kind;
    kind.look.hintText = hintText.isEmpty() ? QStringLiteral("Select Category") : hintText;
    kind.look.focus = FocusAfter::moves;
    kind.look.textSize = 13;
    kind.look.popupWidth = PopupWidth::field;
    // Looks the controller up on each call, so the options follow its current results instead of a
    // list captured at creation.
    kind.items = [] {
        auto* inventory = Registry::instance().find<InventryController>();
        return inventory ? inventory->searchedProducts.value() : QList<ProductModel>();
    };
    kind.rule = LocalRule{0, -1, false};
    kind.row = expenseCategoryRow;
    kind.display = [](const ProductModel& p) { return textOrEmpty(p.name); };
    kind.matchTexts = [](const ProductModel&) { return QStringList(); };
    auto* picker = new SearchPicker<ProductModel>(std::move(kind), binding, std::move(onSelected), parent);
    if (auto* inventory = Registry::instance().find<InventryController>()) {
        // A user's edit starts the catalogue's search; its answer arrives as a new result list,
        // which redraws the options without touching the field's text.
        QObject::connect(picker->lineEdit(), &QLineEdit::textEdited, picker,
                         [inventory = QPointer<InventryController>(inventory)](const QString& text) {
                             // The picker can outlive the controller, so the pointer is checked on
                             // each edit.
                             if (inventory) inventory->searchProductHandler(text);
                         });
        inventory->searchedProducts.subscribe(picker, [picker] { picker->refreshOptions(); });
    }
    return picker;
}

QCoro::Task<> showMultiCategoryFilter(RxList<MultiSelectItem>* list, TickDialogClosed onClose) {
    TickDialogSpec spec;
    // Without the controller the dialog still opens, with no choices.
    if (auto* inventory = Registry::instance().find<InventryController>())
        for (const CategoryModel& c : inventory->categories.value())
            spec.choices.append({textOrEmpty(c.name), textOrEmpty(c.id)});
    spec.frame = TickDialogFrame::inset;
    spec.closesOnOutsideClick = true;
    // `list` is a raw pointer handed over for the dialog's whole run, so the caller has to keep it
    // alive until the dialog closes.
    const QVariant closed = co_await openTickDialog(std::move(spec), list);
    if (onClose) onClose(closed);
}

}  // namespace kemora::catalogue_kit
