/*
 * Builds the product form's page as a widget tree around one AddProductController. The form page
 * finds or registers that controller, a responsive body picks the large, medium or small layout,
 * and each layout puts its sections together from the builder functions of the anonymous
 * namespace. Typed texts, focus nodes and the product itself live in the controller, so a layout
 * can be replaced on a resize without losing what was entered. Switches and lists write through
 * the controller's methods, and several follow its `product` by subscription, so a change made
 * elsewhere reaches them too. Each layout also installs its own form as the one `validateInputs`
 * checks, so the layout built last is the one validated.
 */
#include "app/modules/catalogue/add_product/views/add_product_view.h"

#include "app/data/models/settings_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/add_product/controllers/add_product_controller.h"
#include "app/modules/catalogue/add_product/widgets/product_form_parts.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/platform/translator.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::add_product {

namespace {

using Ctl = QPointer<AddProductController>;

// False when there is no session, no tax settings or no value for the flag. It is read at the
// moment of the call, so a widget built earlier keeps its look until it is built again.
bool gstEnabled() {
    const SessionState* s = SessionState::current();
    // One branch is a temporary, so the whole conditional yields a value of its own; binding it to
    // a const reference keeps that value alive to the end of the function.
    const SettingsModel& settings = s ? s->settingsModel.value() : SettingsModel{};
    return settings.tax && settings.tax->isGstEnable.value_or(false);
}

// Independent of the GST flag: both can hold at once, and the large layout then shows two tax
// lists side by side.
bool vatEnabled() {
    const SessionState* s = SessionState::current();
    const SettingsModel& settings = s ? s->settingsModel.value() : SettingsModel{};
    return settings.tax && settings.tax->isVatEnable.value_or(false);
}

// Decides whether the second name is part of a layout at all. The same test picks the focus node
// that follows the category, so both must read the same flag.
bool arabicEnabled() {
    const SessionState* s = SessionState::current();
    return s && s->isArabicEnabled.value();
}

// `required` goes to the title wrapper alone. The field inside carries its own `.required`, so the
// two have to be set alike, as prices() does with `!edit`.
QWidget* titled(const QString& title, QWidget* child, bool required = false) {
    return new FormChildWithTitle(title, child, {.isRequired = required});
}

// Each pair is a widget and its stretch: 0 keeps a button at its own width, while 2 next to 1
// splits the remaining width two to one. AlignTop keeps a low item level with the top of a taller
// neighbour instead of centring it.
QWidget* rowOf(const QList<std::pair<QWidget*, int>>& items, int spacing = 12) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (const auto& [item, stretch] : items) row->addWidget(item, stretch, Qt::AlignTop);
    return w;
}

QWidget* tintedBox(QWidget* child, const QString& title = {}) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("tintedBox"));
    // The `#tintedBox` selector confines the style to this frame; a style without a selector would
    // pass to every child widget. HexArgb writes the opacity into the colour, which the default
    // form of name() leaves out, and the tint would then be solid.
    box->setStyleSheet(QStringLiteral("#tintedBox{background:%1;border-radius:6px;}")
                           .arg(withOpacity(ThemeHelper::primaryColor(), 0.06).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 8, 10, 10);
    if (!title.isEmpty()) column->addWidget(new CustomText(title, {.size = 14, .weight = 600}));
    column->addWidget(child);
    return box;
}

// Has the tinted box's structure with a border for the background. The style hangs on the object
// name, so a caller that renames the box has to set the style again, as variationsBox() does.
QWidget* borderedBox(QWidget* child) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("borderedBox"));
    box->setStyleSheet(QStringLiteral("#borderedBox{border:1px solid rgba(128,128,128,90);border-radius:6px;}"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 8, 10, 8);
    column->addWidget(child);
    return box;
}

// The mobile field is a kind of CustomInputFormField, so both layouts share this path and callers
// need not know which one they got. The object name lets the field be found with findChild.
CustomInputFormField* field(bool small, InputFieldOptions options, const QString& name) {
    CustomInputFormField* f = small ? new CustomInputFormFieldMobile(options) : new CustomInputFormField(options);
    f->setObjectName(name);
    return f;
}

// A switch that follows the product and writes `set` into it.
CustomToggleButtonV2* productSwitch(AddProductController* c, const QString& label, const QString& name,
                                    std::function<bool(const ProductModel&)> get,
                                    std::function<void(ProductModel&, bool)> set, FocusNode* focus, FocusNode* passTo) {
    // The handlers below can run long after this builder has returned, so they hold the controller
    // in a QPointer, which turns null when the controller is deleted.
    Ctl self(c);
    // The first value is read from the product now. After that a tap writes into the product
    // through updateProduct, which announces the change.
    auto* s = new CustomToggleButtonV2(get(c->product()),
                                       [self, set, passTo](bool on) {
                                           if (!self) return;
                                           self->updateProduct([&](ProductModel& p) { set(p, on); });
                                           // `passTo` points at a member of the controller, so it
                                           // may be used only after the check of `self` above.
                                           // Null leaves the focus where it is.
                                           if (passTo) passTo->requestFocus();
                                       },
                                       {.label = label, .focusNode = focus});
    s->setObjectName(name);
    // Covers changes that did not come from this switch, such as a product loaded after the form
    // was built.
    c->product.subscribe(s, [s, self, get] {
        if (self) s->setValue(get(self->product()));
    });
    return s;
}

// A scheme without an id gets an empty value. chosenOptions never preselects an empty value, so
// such an entry is not mistaken for "nothing chosen".
QList<DropDownItem> schemeItems(const AddProductController* c) {
    QList<DropDownItem> items;
    for (const TaxSchemeModel& t : c->taxSchemes.value())
        items.append({t.id.value_or(QString()), t.name.value_or(QString())});
    return items;
}

// Follows the same rule as the schemes: a missing id or name becomes an empty text, so the list
// keeps one entry for each brand.
QList<DropDownItem> brandItems(const AddProductController* c) {
    QList<DropDownItem> items;
    for (const BrandModel& b : c->brands.value()) items.append({b.id.value_or(QString()), b.name.value_or(QString())});
    return items;
}

// A drop-down showing `value` when it is one of the items.
DropDownOptions chosenOptions(const QList<DropDownItem>& items, const QString& value, DropDownOptions options) {
    // With items "a1" and "b2", the value "b2" is preselected; an empty value or "c3" leaves the
    // options as they came. An id whose list has not arrived yet therefore shows as no choice
    // instead of a wrong one.
    for (const DropDownItem& i : items)
        if (!value.isEmpty() && i.value == value) options.initialvalue = value;
    return options;
}

// An empty text stands both for no scheme and for a scheme without an id; chosenOptions treats
// them alike.
QString schemeId(const ProductModel& p) {
    return p.taxScheme ? p.taxScheme->id.value_or(QString()) : QString();
}
QString brandId(const ProductModel& p) {
    return p.brand ? p.brand->id.value_or(QString()) : QString();
}

// HSN or SAC code (by the product's type), the tax lists and the brand: redrawn with the product.
QWidget* taxAndBrand(AddProductController* c, bool small) {
    Ctl self(c);
    // LiveBox calls this builder again on each rebuild(), so the type, the tax flags and both
    // lists are read afresh. The typed tax code survives because its text is kept by the
    // controller's taxIdController, not by the field that is replaced.
    auto* box = new LiveBox([self, small]() -> QWidget* {
        auto* w = new QWidget;
        // A builder has to return a widget, so an empty one stands in when the controller is gone.
        if (!self) return w;
        const ProductModel& p = self->product();
        const bool service = p.type.value_or(QString()) == QLatin1String("Service");
        QList<QWidget*> parts;
        // This lambda and `scheme` capture by reference, which holds because both are called
        // before the builder returns. The drop-downs' own callbacks live longer and therefore
        // capture `self` by value.
        auto brand = [&] {
            const QList<DropDownItem> items = brandItems(self);
            DropDownOptions o = chosenOptions(items, brandId(p), {.currentFocus = &self->brandFocus});
            auto* d = small ? new CustomDropDownListMobile(
                                  QStringLiteral("Select Brand"), items,
                                  [self](const QString& id, FocusNode*) {
                                      if (self) self->setBrand(id);
                                  },
                                  o)
                            : new CustomDropDownList(
                                  QStringLiteral("Select Brand"), items,
                                  [self](const QString& id, FocusNode*) {
                                      if (self) self->setBrand(id);
                                  },
                                  o);
            d->setObjectName(QStringLiteral("brandField"));
            // Each rebuild makes a new combo box, so the focus node has to be bound again;
            // otherwise a focus request would not reach the list now shown.
            bindFocus(d->comboBox(), &self->brandFocus);
            return titled(QStringLiteral("Brand"), d);
        };
        // Serves both the GST and the VAT list, which differ in label, object name and focus node.
        // Either one names the stock mode field as the next stop.
        auto scheme = [&](const QString& label, const QString& name, FocusNode* focus) {
            const QList<DropDownItem> items = schemeItems(self);
            DropDownOptions o =
                chosenOptions(items, schemeId(p), {.currentFocus = focus, .nextFocus = &self->modeFocus});
            DropDownChanged onChanged = [self](const QString& id, FocusNode* next) {
                if (!self) return;
                // The choice is written before the focus moves. If that redraws this box, the
                // focus still lands well, because the mode field lies outside it and is not
                // replaced.
                self->onSelectTaxScheme(id);
                if (next) next->requestFocus();
            };
            auto* d = small ? new CustomDropDownListMobile(QStringLiteral("Tax Scheme"), items, onChanged, o)
                            : new CustomDropDownList(QStringLiteral("Tax Scheme"), items, onChanged, o);
            d->setObjectName(name);
            bindFocus(d->comboBox(), focus);
            return titled(label, d);
        };
        // The brand's place depends on the layout. The small one shows brand, tax code, tax
        // percentage; the large one shows tax code, tax percentage, VAT percentage, brand, each
        // subject to its tax flag.
        if (small) parts << brand();
        if (gstEnabled()) {
            // The code field is one and the same for goods and services: a product of type
            // "Service" changes its hint and title, while the text stays in taxIdController.
            auto* code =
                field(small,
                      {.controller = &self->taxIdController,
                       .hintText = service ? QStringLiteral("Enter SAC Code") : QStringLiteral("Enter HSN Code"),
                       .focusNode = &self->taxIdFocus,
                       .required = false,
                       .textAlign = Qt::AlignLeft | Qt::AlignVCenter},
                      QStringLiteral("taxIdField"));
            parts << titled(service ? QStringLiteral("SAC Code") : QStringLiteral("HSN Code"), code);
            parts << scheme(QStringLiteral("Tax Percentage"), QStringLiteral("taxSchemeField"), &self->taxSchemeFocus);
        }
        // Both tax lists show the product's single `taxScheme` and report to the same
        // onSelectTaxScheme, so they are two views of one value, not two settings.
        if (vatEnabled() && !small)
            parts << scheme(QStringLiteral("VAT Percentage"), QStringLiteral("vatField"), &self->vatFocus);
        if (!small) parts << brand();
        if (small) {
            auto* column = new QVBoxLayout(w);
            column->setContentsMargins(0, 0, 0, 0);
            for (QWidget* part : parts) column->addWidget(part);
        } else {
            auto* row = new QHBoxLayout(w);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            for (QWidget* part : parts) row->addWidget(part, 1, Qt::AlignTop);
        }
        return w;
    });
    // Brands and schemes can arrive after the first build. An edited product's brand is then not
    // yet among the items; the rebuild on arrival runs chosenOptions again and preselects it.
    c->product.subscribe(box, [box] { box->rebuild(); });
    c->brands.subscribe(box, [box] { box->rebuild(); });
    c->taxSchemes.subscribe(box, [box] { box->rebuild(); });
    return box;
}

QWidget* stockBox(AddProductController* c, bool small) {
    Ctl self(c);
    // The null at the end leaves the focus on this switch after a tap, unlike the "Active" switch,
    // which hands it on.
    auto* manage = productSwitch(
        c, QStringLiteral("Manage Stock"), QStringLiteral("manageStockSwitch"),
        [](const ProductModel& p) { return p.isStockManaged.value_or(false); },
        [](ProductModel& p, bool on) { p.isStockManaged = on; }, &c->manageStockFocus, nullptr);
    auto* left = new QWidget;
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(manage);
    if (small) leftColumn->addWidget(dividerLine());
    leftColumn->addWidget(new CustomText(QStringLiteral("Enable Stock Management For This Product"), {.size = 12}));
    leftColumn->addWidget(new CustomText(QStringLiteral("Regular / BatchWise / Serial Wise Stock Management"),
                                         {.size = 11, .color = withOpacity(inkColor(), 0.6)}));
    const QList<DropDownItem> modes = dropDownItems(c->stockManagementMethods);
    // A product without a method is shown as "Normal". This sets the display only; the product is
    // written when the user makes a choice.
    DropDownOptions mo = chosenOptions(modes, c->product().stockManagementMethod.value_or(QStringLiteral("Normal")),
                                       {.currentFocus = &c->modeFocus});
    DropDownChanged onMode = [self](const QString& m, FocusNode*) {
        if (self) self->setStockManagementMethod(m);
    };
    CustomDropDownList* mode = small ? new CustomDropDownListMobile(QStringLiteral("Select Mode"), modes, onMode, mo)
                                     : new CustomDropDownList(QStringLiteral("Select Mode"), modes, onMode, mo);
    mode->setObjectName(QStringLiteral("modeField"));
    bindFocus(mode->comboBox(), &c->modeFocus);
    // The small layout ends here with the mode list below the texts. It has no opening stock field
    // or button, so their two focus nodes are not bound to anything in that layout.
    if (small) {
        leftColumn->addWidget(titled(QStringLiteral("Mangement Mode"), mode));
        return tintedBox(left);
    }
    // Only the large and medium layouts get this far, hence the fixed `false` here and in the
    // button's call of addOpeningStockButtonHandler.
    auto* opening = field(false,
                          {.controller = &c->openingStockController,
                           .hintText = QStringLiteral("Product Opening Stock"),
                           .focusNode = &c->openingStockFocus,
                           .required = false,
                           .keyboardType = InputKind::decimal,
                           .inputformatter = {numberFilter}},
                          QStringLiteral("openingStockField"));
    auto* button = new RoundedIconButton(IconKind::box, {.iconColor = Qt::white,
                                                         .circleColor = ThemeHelper::primaryColor(),
                                                         .iconSize = 18,
                                                         .padding = 8,
                                                         .focusNode = &c->openingStockButtonFocus,
                                                         .onTap =
                                                             [self] {
                                                                 if (self) self->addOpeningStockButtonHandler(false);
                                                             },
                                                         .tooltip = QStringLiteral("Opening Stock Entry")});
    button->setObjectName(QStringLiteral("openingStockButton"));
    // The field takes all the width that the button, with its stretch of 0, leaves over.
    auto* openingRow = rowOf({{opening, 1}, {button, 0}}, 6);
    // The stretches 2, 1 and 1 give the texts about half of the width and the other two a quarter
    // each: of 1000 pixels, two gaps of 12 leave 976, shared as 488, 244 and 244.
    return tintedBox(rowOf({{left, 2},
                            {titled(QStringLiteral("Mangement Mode"), mode), 1},
                            {titled(QStringLiteral("Opening Stock"), openingRow), 1}}));
}

QWidget* switchesRow(AddProductController* c, bool small) {
    // A tap hands the focus along the chain Active, Featured, Expense Only, POS Hidden. In the
    // small layout the chain stops at Featured. Digital Menu stands outside it and keeps the
    // focus.
    QList<QWidget*> switches{
        productSwitch(
            c, QStringLiteral("Digital Menu"), QStringLiteral("digitalMenuSwitch"),
            [](const ProductModel& p) { return p.isDigitalMenu.value_or(false); },
            [](ProductModel& p, bool on) { p.isDigitalMenu = on; }, &c->digitalMenuFocus, nullptr),
        productSwitch(
            c, QStringLiteral("Active"), QStringLiteral("activeSwitch"),
            [](const ProductModel& p) { return p.isEnabled.value_or(false); },
            [](ProductModel& p, bool on) { p.isEnabled = on; }, &c->activeFocus, &c->featuredFocus),
        productSwitch(
            c, QStringLiteral("Featured"), QStringLiteral("featuredSwitch"),
            [](const ProductModel& p) { return p.isFeatured.value_or(false); },
            [](ProductModel& p, bool on) { p.isFeatured = on; }, &c->featuredFocus,
            small ? nullptr : &c->expenseOnlyFocus),
        productSwitch(
            c, QStringLiteral("Expense Only"), QStringLiteral("expenseOnlySwitch"),
            [](const ProductModel& p) { return p.isForExpenseOnly.value_or(false); },
            [](ProductModel& p, bool on) { p.isForExpenseOnly = on; }, &c->expenseOnlyFocus, &c->posHiddenFocus),
        productSwitch(
            c, QStringLiteral("POS Hidden"), QStringLiteral("posHiddenSwitch"),
            [](const ProductModel& p) { return p.isPosHidden.value_or(false); },
            [](ProductModel& p, bool on) { p.isPosHidden = on; }, &c->posHiddenFocus, nullptr)};
    auto* w = new QWidget;
    // The two layout classes are different pointer types with no common one in a conditional, so
    // one branch is cast to their shared base.
    QBoxLayout* layout = small ? static_cast<QBoxLayout*>(new QVBoxLayout(w)) : new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* s : switches) layout->addWidget(s, 0, Qt::AlignLeft);
    // The stretch at the end takes the spare width, so the switches stay together on the left.
    if (!small) layout->addStretch(1);
    return w;
}

// A switch under its title over a table shown while the product's flag holds; the switch and the
// table follow the product whatever changes it.
QWidget* switchedTable(AddProductController* c, const QString& title, bool (*flag)(const ProductModel&),
                       const QString& switchName, std::function<void(bool)> toggled,
                       const std::function<QWidget*()>& makeTable) {
    Ctl self(c);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(new CustomText(title, {.size = 14, .weight = 500}), 1);
    // `flag` is a plain function pointer, which the callers' lambdas can become because they
    // capture nothing. It can thus be copied into `follow` without tying it to anything that may
    // be deleted.
    auto* toggle = new CustomToggleButtonV2(flag(c->product()), std::move(toggled));
    toggle->setObjectName(switchName);
    line->addWidget(toggle);
    column->addLayout(line);
    // The table is made at once, even while its flag is off, and is then hidden or shown.
    // Switching off and on again therefore keeps the same table widget.
    QWidget* table = makeTable();
    column->addWidget(table);
    auto follow = [self, toggle, table, flag] {
        // `toggle` and `table` are children of `inner`, and the subscription below is made for
        // `inner`, so the controller is the one thing here that needs its own check.
        if (!self) return;
        const bool on = flag(self->product());
        toggle->setValue(on);
        table->setVisible(on);
    };
    c->product.subscribe(inner, follow);
    // Run once by hand so the starting visibility does not wait for the first change of the
    // product.
    follow();
    return inner;
}

// The switch goes through comboSwitchHandler instead of writing the flag itself, because switching
// off also has to drop the components. The table's maker may hold the plain pointer, since
// switchedTable calls it before returning.
QWidget* comboBox(AddProductController* c) {
    Ctl self(c);
    return borderedBox(switchedTable(
        c, QStringLiteral("Enable Combo"), [](const ProductModel& p) { return p.isCombo.value_or(false); },
        QStringLiteral("comboSwitch"),
        [self](bool on) {
            if (self) self->comboSwitchHandler(on);
        },
        [c] { return new ComboTable(c); }));
}

QWidget* variationsBox(AddProductController* c) {
    Ctl self(c);
    auto* box = borderedBox(switchedTable(
        c, QStringLiteral("Enable Variations"), [](const ProductModel& p) { return p.isVariable.value_or(false); },
        QStringLiteral("variationsSwitch"),
        [self](bool on) {
            // Only the flag changes here. Variation lines already entered stay in the product when
            // it is switched off, unlike the components of a combo.
            if (self) self->updateProduct([on](ProductModel& p) { p.isVariable = on; });
        },
        [c] { return new VariationsTable(c); }));
    // The new name takes the frame out of the `#borderedBox` rule, so the same border is set again
    // under the new name; without the next line the box would have none.
    box->setObjectName(QStringLiteral("variationsBox"));
    box->setStyleSheet(QStringLiteral("#variationsBox{border:1px solid rgba(128,128,128,90);border-radius:6px;}"));
    return box;
}

// The second name with its translate button (only while the session's Arabic switch is on).
QWidget* secondName(AddProductController* c, bool small) {
    Ctl self(c);
    auto* translate = new RoundedIconButton(IconKind::swap, {.iconColor = Qt::white,
                                                             .circleColor = ThemeHelper::primaryColor(),
                                                             .iconSize = 16,
                                                             .padding = 7,
                                                             .focusNode = &c->translateFocus,
                                                             .onTap =
                                                                 [self] {
                                                                     // translate() is a coroutine and a tap handler
                                                                     // cannot await it, so fire() starts it and the
                                                                     // handler returns at once.
                                                                     if (self) fire(self->translate());
                                                                 },
                                                             .disabled = !Translator::instance().isAvailable(),
                                                             .tooltip = QStringLiteral("Translate")});
    translate->setObjectName(QStringLiteral("translateButton"));
    // Besides the look, this takes the button out of keyboard use: moveFocus passes over a
    // disabled widget, so the arrows go straight on to the name field. Whether a translator is
    // available is asked once, when the layout is built.
    translate->setEnabled(Translator::instance().isAvailable());
    // In the large layout this field sits between the category and the purchase price in the focus
    // order: categoryPicker names it as its next node when Arabic is on, and it names the purchase
    // price in turn.
    auto* name2 = field(small,
                        {.controller = &c->name2Controller,
                         .focusNode = &c->name2Focus,
                         .nextfocusNode = small ? nullptr : &c->purchasePriceFocus,
                         .autofocus = small,
                         .required = false,
                         .textAlign = Qt::AlignRight | Qt::AlignVCenter},
                        QStringLiteral("name2Field"));
    auto* label = new CustomText(QStringLiteral("  :اسم العنصر "), {.size = 13, .weight = 500});
    return rowOf({{translate, 0}, {name2, 1}, {label, 0}}, 6);
}

// The three prices; in an edit they are shown read-only with where to change them.
QWidget* prices(AddProductController* c, bool small) {
    Ctl self(c);
    // Read once for the whole section, so the controller has to know whether it is editing before
    // a layout is built.
    const bool edit = c->isEdit();
    auto price = [&](TextController* text, const QString& label, FocusNode* focus, FocusNode* next,
                     const QString& name) {
        // In an edit the field is read-only and also not required. Both go together: a required
        // field that is empty but cannot be typed into would make the validation fail with no way
        // to put it right.
        auto* f = field(small,
                        {.controller = text,
                         .hintText = label,
                         .focusNode = focus,
                         .nextfocusNode = next,
                         .isStatic = edit,
                         .required = !edit,
                         .keyboardType = InputKind::decimal,
                         .inputformatter = {numberFilter},
                         .labelText = label},
                        name);
        return f;
    };
    const QString purchaseLabel =
        small ? QStringLiteral("Purchase Price (Exc)*") : QStringLiteral("Purchase Price (Exc)");
    const QString mrpLabel = small ? QStringLiteral("MRP (Inc)*") : QStringLiteral("MRP (Inc)");
    const QString saleLabel = small ? QStringLiteral("Sale Price (Inc)*") : QStringLiteral("Sale Price");
    auto* purchase = price(&c->purchasePriceController, purchaseLabel, &c->purchasePriceFocus, &c->mrpFocus,
                           QStringLiteral("purchasePriceField"));
    auto* mrp = price(&c->mrpController, mrpLabel, &c->mrpFocus, &c->salePriceFocus, QStringLiteral("mrpField"));
    // The small layout has no tax type list, so the sale price hands the focus to the unit there;
    // a jump to taxTypeFocus would find no control bound to it.
    auto* sale = price(&c->salePriceController, saleLabel, &c->salePriceFocus, small ? &c->unitFocus : &c->taxTypeFocus,
                       QStringLiteral("salePriceField"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (small) {
        // The floating labels carry the titles ("Purchase Price (Exc)*": the star is part of the text).
        for (QWidget* f : {purchase, mrp, sale}) column->addWidget(f);
    } else {
        const QList<DropDownItem> types = dropDownItems({QStringLiteral("Inclusive"), QStringLiteral("Exclusive")});
        // There is no fallback here, unlike the stock mode: a product without a tax type matches
        // neither item, and the list starts with nothing chosen.
        DropDownOptions to = chosenOptions(types, c->product().salePriceTaxType.value_or(QString()),
                                           {.currentFocus = &c->taxTypeFocus, .nextFocus = &c->descriptionFocus});
        auto* taxType = new CustomDropDownList(
            QStringLiteral("Sale Price"), types,
            [self](const QString& t, FocusNode* next) {
                if (!self) return;
                self->setSalePriceTaxType(t);
                if (next) next->requestFocus();
            },
            to);
        taxType->setObjectName(QStringLiteral("taxTypeField"));
        bindFocus(taxType->comboBox(), &c->taxTypeFocus);
        // The stars follow `edit` for the prices, but the tax type keeps its star in both cases,
        // since it can still be changed in an edit.
        column->addWidget(rowOf({{titled(QStringLiteral("Purchase Price (Exc)"), purchase, !edit), 1},
                                 {titled(QStringLiteral("MRP (Inc)"), mrp, !edit), 1},
                                 {titled(QStringLiteral("Sale Price"), sale, !edit), 1},
                                 {titled(QStringLiteral("S.Price Tax Type"), taxType, true), 1}}));
    }
    if (edit) {
        auto* note =
            new CustomText(QStringLiteral("Prices are changed per line in the product detail (variation price editor)"),
                           {.size = 12, .color = QColor::fromRgba(palette::kAccent)});
        note->setObjectName(QStringLiteral("pricesNote"));
        column->addWidget(note);
    }
    return tintedBox(body, QStringLiteral("Price Details"));
}

QWidget* productTypeSwitch(AddProductController* c, bool small) {
    Ctl self(c);
    QWidget* window = QApplication::activeWindow();
    // There may be no active window, for instance while another application has the focus; 1366
    // then serves as the width. It gives int(409.8) = 409 for the large layout and int(1229.4) =
    // 1229 for the small one.
    const int windowWidth = window ? window->width() : 1366;
    auto* types = new CustomToggleButtons(
        {QStringLiteral("Product"), QStringLiteral("Service")}, c->product().type.value_or(QStringLiteral("Product")),
        [self](const QString& t) {
            if (self) self->setType(t);
        },
        int(windowWidth * (small ? 0.9 : 0.3)));
    types->setObjectName(QStringLiteral("productTypeSwitch"));
    // Uses the same "Product" fallback as the first build, so a product without a type looks the
    // same before and after a change.
    c->product.subscribe(types, [types, self] {
        if (self) types->setChosen(self->product().type.value_or(QStringLiteral("Product")));
    });
    return titled(QStringLiteral("Product Type"), types, true);
}

QWidget* unitPicker(AddProductController* c) {
    Ctl self(c);
    // The three pointers are the picker's text, its own focus node and the node that comes next.
    // The text shown and the unit chosen are kept apart: the text in unitController, the unit in
    // the product through setUnit.
    auto* unit = UnitDropDownSearch({&c->unitController, &c->unitFocus, &c->categoryFocus}, [self](const UnitModel& u) {
        if (self) self->setUnit(u);
    });
    unit->setObjectName(QStringLiteral("unitPicker"));
    return unit;
}

QWidget* categoryPicker(AddProductController* c, bool small) {
    Ctl self(c);
    // Each branch names a control that its layout really holds: the brand is present in the small
    // layout, and the second name is built only when arabicEnabled() is true. Otherwise the order
    // goes on to the purchase price.
    FocusNode* next = small ? &c->brandFocus : (arabicEnabled() ? &c->name2Focus : &c->purchasePriceFocus);
    // The picker gets a function instead of a finished list, so it can ask again after the
    // categories were reloaded. An empty list answers when the controller is gone.
    auto* category = CategoryDropDownSearch([self] { return self ? self->categories() : QList<CategoryModel>{}; },
                                            {&c->categoryController, &c->categoryFocus, next},
                                            [self](const CategoryModel& cat) {
                                                if (self) self->setCategory(cat);
                                            });
    category->setObjectName(QStringLiteral("categoryPicker"));
    return category;
}

QWidget* skuRow(AddProductController* c, bool small) {
    Ctl self(c);
    // `.required` is not set here, so the field's default applies, as it does for the name; the
    // optional fields of this form state `false` themselves.
    auto* sku = field(small,
                      {.controller = &c->skuController,
                       .hintText = small ? QString() : QStringLiteral("SKU"),
                       .focusNode = &c->skuFocus,
                       .nextfocusNode = small ? nullptr : &c->unitFocus,
                       .autofocus = small,
                       .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                       .onChanged =
                           [self](const QString& t) {
                               if (self) self->onSkuEdited(t);
                           },
                       .labelText = QStringLiteral("SKU")},
                      QStringLiteral("skuField"));
    // Scanning waits for the user, so it runs as a coroutine of its own started by fire(), and the
    // form goes on handling events meanwhile.
    auto* scan = new RoundedIconButton(IconKind::qrCode, {.iconColor = Qt::white,
                                                          .circleColor = ThemeHelper::primaryColor(),
                                                          .iconSize = 16,
                                                          .padding = 7,
                                                          .focusNode = &c->scanFocus,
                                                          .onTap =
                                                              [self] {
                                                                  if (self) fire(self->scanBarcodeSku());
                                                              },
                                                          .tooltip = QStringLiteral("Scan")});
    scan->setObjectName(QStringLiteral("scanButton"));
    QWidget* row = rowOf({{sku, 1}, {scan, 0}}, 6);
    // The small layout returns the bare row, as the field's label text already says what it is.
    return small ? row : titled(QStringLiteral("SKU"), row, true);
}

// In the large layout both the name and the SKU name the unit as the next stop, so going on from
// the name passes over the SKU. The small layout sets no next node for either.
QWidget* nameField(AddProductController* c, bool small) {
    return field(small,
                 {.controller = &c->nameController,
                  .hintText = QStringLiteral("Name"),
                  .focusNode = &c->nameFocus,
                  .nextfocusNode = small ? nullptr : &c->unitFocus,
                  .autofocus = true,
                  .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                  .labelText = QStringLiteral("Name")},
                 QStringLiteral("nameField"));
}

// The node that follows has to suit the layout: the tax code stands right below the description in
// the large one, while the small one goes back up to the unit.
QWidget* descriptionField(AddProductController* c, bool small) {
    return titled(QStringLiteral("Description"), field(small,
                                                       {.controller = &c->descriptionController,
                                                        .hintText = QStringLiteral("Description"),
                                                        .focusNode = &c->descriptionFocus,
                                                        .nextfocusNode = small ? &c->unitFocus : &c->taxIdFocus,
                                                        .required = false,
                                                        .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                                                        .verticalPadding = small ? 18.0 : 30.0,
                                                        .labelText = QStringLiteral("Description")},
                                                       QStringLiteral("descriptionField")));
}

void installValidator(AddProductController* c, QWidget* form) {
    QPointer<QWidget> f(form);
    // The function is stored in the controller and can outlive the form, so it holds a QPointer.
    // With the form gone there are no inputs left to check and it answers true; the controller's
    // saveError still examines the product. Installing a second form replaces the first.
    c->validateInputs = [f] { return !f || validateForm(f); };
}

// A section's column: no margins, 10 between its rows.
QVBoxLayout* sectionColumn(QWidget* section) {
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return column;
}

QWidget* productInformation(QWidget* info) {
    return new ContainerWrapper(info, {.title = QStringLiteral("Product Information"),
                                       .subtitle = QStringLiteral("Please Fill Product Information, Required *")});
}

// The optional fields; the small layout has no combo table and keeps the images here, at the end.
QWidget* additionalInformation(AddProductController* c, bool small) {
    auto* extra = new QWidget;
    auto* extraColumn = sectionColumn(extra);
    // The order of the rows matches the focus order, in which the description hands on to the tax
    // code and the tax list to the stock mode.
    extraColumn->addWidget(descriptionField(c, small));
    extraColumn->addWidget(taxAndBrand(c, small));
    extraColumn->addWidget(stockBox(c, small));
    extraColumn->addWidget(switchesRow(c, small));
    if (!small) extraColumn->addWidget(comboBox(c));
    // An edit leaves the variations table out, in line with its prices being read-only in this
    // form.
    if (!c->isEdit()) extraColumn->addWidget(variationsBox(c));
    if (small) extraColumn->addWidget(new ImagesAndTags(c, true));
    return new ContainerWrapper(extra, {.title = QStringLiteral("Additional Informations"),
                                        .subtitle = QStringLiteral("Optional Informations"),
                                        .badgeColor = QColor::fromRgba(palette::kAccent)});
}

}  // namespace

// ---- page ---------------------------------------------------------------------------------------

AddProductView::AddProductView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddProductView"));
    askBeforeLeaving(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The form page is created as an argument, so its constructor, and the controller with it,
    // runs before the permission view exists and decides what to show.
    column->addWidget(
        new PermissionCheckerView({QStringLiteral("Inventory Management"), QStringLiteral("Add New Product")},
                                  new AddProductFormPage, true, this));
}

AddProductFormPage::AddProductFormPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddProductFormPage"));
    Registry& r = Registry::instance();
    // A controller that the opener registered beforehand is reused, along with the
    // `openingArguments` it may carry. Otherwise put() gets the factory, which fills in the dialog
    // callbacks before the registry holds the controller.
    AddProductController* c = r.isRegistered<AddProductController>()
                                  ? r.find<AddProductController>()
                                  : r.put<AddProductController>(&newAddProductController);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget;
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 10, 16, 10);
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, guardedBack);
    back->setObjectName(QStringLiteral("backButton"));
    barRow->addWidget(back);
    // The title is set once and does not follow isEdit, so the arguments must have been read by
    // the time the controller is found or put.
    auto* title = new CustomText(c->isEdit() ? QStringLiteral("Edit Product") : QStringLiteral("Add New Product"),
                                 {.size = 18, .weight = 600});
    title->setObjectName(QStringLiteral("pageTitle"));
    barRow->addWidget(title, 1);
    auto addCategory = [] {
        // The category list reloads when the category form closes, so a new category is offered at once.
        fire([]() -> QCoro::Task<> {
            // The closure of this coroutine is a temporary that is gone once the call is over,
            // while the coroutine goes on after its wait. It captures nothing, so nothing it uses
            // later can dangle; a capture added here would.
            Navigator* nav = Navigator::instance();
            if (!nav) co_return;
            co_await nav->pushNamed(QStringLiteral("/add-category"), QVariantList{QVariant(), false});
            // Asked after the wait, not before: the list's controller may have been registered or
            // removed while the category form was open.
            if (Registry::instance().isRegistered<InventryController>())
                fire(Registry::instance().find<InventryController>()->getCategories());
        }());
    };
    // Both forms of the button are made and share one handler; placeButtons below shows the one
    // that suits the current layout.
    auto* addCategoryLarge = new AppBarButton(QStringLiteral("Add Category"), IconKind::add, addCategory);
    addCategoryLarge->setObjectName(QStringLiteral("addCategoryButton"));
    auto* addCategorySmall = new AppBarButtonMobile(IconKind::add, addCategory);
    addCategorySmall->setObjectName(QStringLiteral("addCategoryIcon"));
    barRow->addWidget(addCategoryLarge);
    barRow->addWidget(addCategorySmall);
    column->addWidget(bar);
    QPointer<AddProductController> self(c);
    // The bodies are given as functions so the widget can build the one that fits its width. Large
    // and medium are the same class, told apart by whether the images get a column of their own.
    auto* body = new ResponsiveWidget(
        [self]() -> QWidget* { return self ? new AddProductLargeScreenView(self, true) : new QWidget; },
        [self]() -> QWidget* { return self ? new AddProductLargeScreenView(self, false) : new QWidget; },
        [self]() -> QWidget* { return self ? new AddProductMobileView(self) : new QWidget; });
    body->setObjectName(QStringLiteral("addProductBody"));
    auto placeButtons = [body, addCategoryLarge, addCategorySmall] {
        // Only two cases matter for the bar: the medium layout counts as not small and gets the
        // button with the text.
        const bool small = body->shownLayout() == ScreenClass::small;
        addCategoryLarge->setVisible(!small);
        addCategorySmall->setVisible(small);
        // A layout built on a resize takes the whole width at once, not at the next layout pass:
        // its first frame is then drawn at the right size.
        if (QWidget* view = body->currentView()) view->setGeometry(body->contentsRect());
    };
    connect(body, &ResponsiveWidget::layoutChanged, this, placeButtons);
    // The body may have its first layout before the connection above exists, so the buttons are
    // placed once by hand.
    placeButtons();
    column->addWidget(body, 1);
}

// ---- large layout -------------------------------------------------------------------------------

AddProductLargeScreenView::AddProductLargeScreenView(AddProductController* c, bool rightColumn, QWidget* parent)
    : QWidget(parent) {
    setObjectName(rightColumn ? QStringLiteral("AddProductLargeScreenView")
                              : QStringLiteral("AddProductMediumScreenView"));
    Ctl self(c);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The helper hands back the scroll area, its body and the body's column as separate pieces.
    // The column is filled first and the body goes into the scroll area further down.
    const ScrollingColumn area = scrollingColumnToFill();
    auto* scroll = area.scroll;
    auto* form = area.body;
    auto* rows = area.column;
    scroll->setObjectName(QStringLiteral("formScroll"));
    rows->setContentsMargins(16, 8, 16, 16);
    rows->setSpacing(12);

    auto* info = new QWidget;
    auto* infoColumn = sectionColumn(info);
    infoColumn->addWidget(productTypeSwitch(c, false), 0, Qt::AlignLeft);
    // The name gets two thirds of the row and the SKU with its scan button one third.
    infoColumn->addWidget(
        rowOf({{titled(QStringLiteral("Name"), nameField(c, false), true), 2}, {skuRow(c, false), 1}}));
    // The row has two equal columns, and a third equal one joins when the session's Arabic switch
    // is on.
    QList<std::pair<QWidget*, int>> second{{titled(QStringLiteral("Unit"), unitPicker(c), true), 1},
                                           {titled(QStringLiteral("Category"), categoryPicker(c, false), true), 1}};
    if (arabicEnabled()) second.append({titled(QString(), secondName(c, false)), 1});
    infoColumn->addWidget(rowOf(second));
    infoColumn->addWidget(prices(c, false));
    rows->addWidget(productInformation(info));

    rows->addWidget(additionalInformation(c, false));
    // Without a right column the images go to the end of the form, where they scroll with it; with
    // one they are added to the side pane below. Each layout thus holds them once.
    if (!rightColumn) rows->addWidget(new ImagesAndTags(c, false));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(guardedBack);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancel);
    auto* save = new SaveButton(QStringLiteral("Save"), [self] {
        if (self) fire(self->saveHandler());
    });
    save->setObjectName(QStringLiteral("saveButton"));
    disableWhile(save, c->isSaving);
    buttons->addWidget(save);
    rows->addLayout(buttons);
    rows->addStretch(1);
    // The body goes in after its layout has been set and filled. QScrollArea needs the layout in
    // place by then, or the content may not be shown.
    scroll->setWidget(form);
    // The form takes four parts of the width to the side pane's one. In a window of 1366 pixels
    // the divider takes 1 and the rest is shared as about 1092 and 273. Without a right column the
    // form fills the whole width.
    outer->addWidget(scroll, 4);
    // Only the left form is validated. In the large layout the images and tags lie in the side
    // pane and so outside this check; in the medium one they are part of the form.
    installValidator(c, form);

    if (rightColumn) {
        auto* divider = new QWidget;
        divider->setFixedWidth(1);
        divider->setStyleSheet(QStringLiteral("background:rgba(128,128,128,70);"));
        outer->addWidget(divider);
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* side = pane.scroll;
        auto* panel = pane.body;
        auto* panelColumn = pane.column;
        side->setObjectName(QStringLiteral("imagesColumn"));
        panelColumn->setContentsMargins(12, 8, 12, 12);
        panelColumn->addWidget(new ImagesAndTags(c, false));
        panelColumn->addStretch(1);
        side->setWidget(panel);
        outer->addWidget(side, 1);
    }

    // The arrow keys that no control used move the focus through the page.
    scroll->installEventFilter(this);
    // A key press that an input ignores travels up through its parents: first the form, then the
    // viewport, then the scroll area. All three are watched, so the key is caught before the
    // scroll area would use it for scrolling.
    scroll->viewport()->installEventFilter(this);
    form->installEventFilter(this);

    // While the controller loads, a veil with the spinner keeps the form from being used.
    m_overlay = new QWidget(this);
    // The veil is in no layout, so nothing sizes it: `follow` and the resize branch of eventFilter
    // set its geometry by hand.
    m_overlay->setObjectName(QStringLiteral("loadingOverlay"));
    m_overlay->setAutoFillBackground(true);
    m_overlay->setStyleSheet(QStringLiteral("#loadingOverlay{background:%1;}")
                                 .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb)));
    auto* veil = new QGridLayout(m_overlay);
    auto* spinner = new Spinner(72, 4);
    // Spinner and icon share one grid cell, both centred, so the icon lies in the middle of the
    // ring.
    veil->addWidget(spinner, 0, 0, Qt::AlignCenter);
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/assets/icons/icon.svg")).pixmap(50, 50));
    veil->addWidget(icon, 0, 0, Qt::AlignCenter);
    // raise() keeps the veil above its sibling widgets, since a widget hidden beneath them would
    // neither cover the form nor take the clicks.
    auto follow = [this, self] {
        if (!self) return;
        m_overlay->setGeometry(rect());
        m_overlay->setVisible(self->isLoading());
        m_overlay->raise();
    };
    c->isLoading.subscribe(this, follow);
    // The view also watches itself, for its own resizes; eventFilter tells this case apart by
    // comparing `watched` with `this`.
    installEventFilter(this);
    // isLoading starts as true, so the first layout opens under the veil. A layout built after
    // loading has ended, for instance on a resize, starts without it.
    follow();
}

bool AddProductLargeScreenView::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: the method goes on to the base class, so the event still
    // reaches the view.
    if (watched == this && event->type() == QEvent::Resize && m_overlay) m_overlay->setGeometry(rect());
    if (watched != this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            moveFocus(key == Qt::Key_Down);
            // True ends the journey of the key press. Were it false, the next watched parent would
            // handle the same press and the focus would move more than one step.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AddProductLargeScreenView::moveFocus(bool forward) {
    QWidget* from = QApplication::focusWidget();
    // With the focus outside this view, for example in an open dialogue, or nowhere at all, the
    // arrows do nothing.
    if (!from || !isAncestorOf(from)) return;
    QWidget* w = from;
    // Qt's focus chain is a ring, so coming back to `from` means that no other control can take
    // the focus. The count of 2000 bounds the walk in case the ring changes shape and `from` is
    // never met again.
    for (int guard = 0; guard < 2000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return;
        // The ring covers the whole window, so controls outside this view are passed over. So are
        // those of a hidden combo or variations table, disabled ones, and those that accept a
        // click but not Tab.
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            // The Tab reasons make the arrows act like Tab; a QLineEdit, for one, then selects its
            // text, so typing replaces it.
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// ---- small layout -------------------------------------------------------------------------------

AddProductMobileView::AddProductMobileView(AddProductController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddProductMobileView"));
    Ctl self(c);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* form = pane.body;
    auto* rows = pane.column;
    rows->setContentsMargins(12, 8, 12, 12);
    rows->setSpacing(10);

    auto* info = new QWidget;
    auto* infoColumn = sectionColumn(info);
    infoColumn->addWidget(productTypeSwitch(c, true));
    infoColumn->addWidget(nameField(c, true));
    // The second name comes right after the name here, whereas the large layout puts it beside the
    // unit and category.
    if (arabicEnabled()) infoColumn->addWidget(secondName(c, true));
    infoColumn->addWidget(skuRow(c, true));
    infoColumn->addWidget(titled(QStringLiteral("Unit"), unitPicker(c), true));
    infoColumn->addWidget(titled(QStringLiteral("Category"), categoryPicker(c, true), true));
    infoColumn->addWidget(prices(c, true));
    rows->addWidget(productInformation(info));

    rows->addWidget(additionalInformation(c, true));
    rows->addStretch(1);
    scroll->setWidget(form);
    // The stretch gives the scroll area all the height that the action bar leaves, and the bar
    // stays in view below it while the form scrolls.
    outer->addWidget(scroll, 1);
    installValidator(c, form);
    auto* bar = new ActionButtonsSmallScreen([self] {
        if (self) fire(self->saveHandler());
    });
    bar->setObjectName(QStringLiteral("smallActionBar"));
    // The save button belongs to the bar and is found by its object name. If no child has that
    // name, nothing is switched off, and the controller's own refusal of a second save still
    // applies.
    if (auto* barSave = bar->findChild<QWidget*>(QStringLiteral("save"))) disableWhile(barSave, c->isSaving);
    outer->addWidget(bar);
}

// Wires up the dialogs that the controller needs but does not open itself. `validateInputs` stays
// empty here because each layout installs its own once it has a form.
AddProductController* newAddProductController() {
    auto* c = new AddProductController;
    c->confirm = ConfirmationHelper::askYesNo;
    c->scanBarcode = [] { return scanBarcodeHelper(); };
    // The controller comes in as an argument, so the function it stores need not capture a pointer
    // to it. Inside, a QPointer takes over, as the dialogue's builder may run after the controller
    // is gone.
    c->openOpeningStock = [](AddProductController* form) {
        QPointer<AddProductController> self(form);
        // Not closed by a click outside: its lines are kept or dropped only by "Back" or "Save".
        openFilterSideDialogue([self]() -> QWidget* { return self ? new OpeningStockEntryView(self) : new QWidget; },
                               false);
    };
    return c;
}

}  // namespace kemora::add_product
