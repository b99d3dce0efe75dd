/*
 * Shows the batch-wise entry of a product's variations as a table and returns the batches to the
 * awaiting caller. openPurchaseBatchEntry() opens the dialog and suspends until the view answers.
 * The table's fields are bound to text controllers and focus nodes held by the PurchaseBatchEntry,
 * so each add or remove changes the entry first and then builds the whole table anew from it. Save
 * and cancel both answer with a two-item list, a cancelled flag and the batches, which travels
 * through the navigator back to the coroutine. The entry must therefore outlive the view.
 */
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/views/add_variation_lines_view.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

using namespace purchases_kit;

namespace {

constexpr QRgb kOrange = 0xFFF6761Au;
constexpr QRgb kGreen = 0xFF2E9D4Du;

// The number fields keep the leading digits with at most one point.
void numbersOnly(QLineEdit* edit) {
    // Matches an empty field, "12", "12." and ".5", but not "-1" or "1.2.3". Empty has to match:
    // QLineEdit emits returnPressed only for acceptable text, and the Enter steps between the
    // fields rely on it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*")), edit));
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

// A cell of the batch table: the lines between the cells are the table's own ground showing
// through the spacing, so every cell is filled.
QWidget* tableCell(QWidget* content, bool header = false, Qt::Alignment align = Qt::AlignTop) {
    auto* cell = new QWidget;
    cell->setAutoFillBackground(true);
    QPalette pal = cell->palette();
    // The header's tint laid on the cell's ground: the cell stays opaque over the lines' colour.
    const QColor base = pal.color(QPalette::Base);
    const QColor primary = ThemeHelper::primaryColor();
    // Nine parts base to one part primary, per channel: a base of 1.0 and a primary of 0.2 give
    // 0.9 + 0.02 = 0.92. Mixing the colours by hand avoids an alpha value, which would let the
    // grey ground show through.
    const QColor tint =
        QColor::fromRgbF(base.redF() * 0.9 + primary.redF() * 0.1, base.greenF() * 0.9 + primary.greenF() * 0.1,
                         base.blueF() * 0.9 + primary.blueF() * 0.1);
    pal.setColor(QPalette::Window, header ? tint : base);
    cell->setPalette(pal);
    auto* box = new QVBoxLayout(cell);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(4);
    // Without content the cell is still made and filled, so it leaves no grey hole in the table.
    // The stretch after it keeps short content at the top of a tall row.
    if (content) box->addWidget(content, 0, align);
    box->addStretch(1);
    return cell;
}

QLabel* centred(const QString& text, bool bold = false) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    if (bold) l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

// "k: name", the label of a variation value.
QString slotLabel(int number, const VariationModel& type) {
    // A type called "Size" in the second slot reads "2: Size"; a type without a name leaves "2: ".
    // The name goes in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(number).arg(type.name.value_or(QString()));
}

}  // namespace

// Builds the fixed frame once: bar, scrolling panel and buttons. The table inside the panel is
// left to rebuild(), which runs again after each change, so nothing that must survive a change
// belongs in it. `entry` is kept as a bare pointer, while the product is the view's own copy.
SelectVariationPurchaseView::SelectVariationPurchaseView(PurchaseBatchEntry* entry, ProductModel product,
                                                         std::function<void(QVariantList)> close, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_product(std::move(product)), m_close(std::move(close)) {
    setObjectName("selectVariationPurchaseView");
    setAutoFillBackground(true);  // a sheet over the form: nothing of the form shows through
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 8);

    // The bar: the back arrow at the left, the title centred over the whole width.
    auto* bar = new QWidget;
    bar->setObjectName("batchViewBar");
    auto* barGrid = new QGridLayout(bar);
    barGrid->setContentsMargins(0, 0, 0, 0);
    auto* back = new FormIconButton(IconKind::chevronLeft, [this] { cancel(); });
    back->setObjectName("batchBackButton");
    back->setFocusPolicy(Qt::NoFocus);
    barGrid->addWidget(back, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* title = new QLabel(QStringLiteral("Batch Wise Entry"));
    title->setObjectName("batchViewTitle");
    title->setAlignment(Qt::AlignCenter);
    title->setFont(appFont(16, 600));
    // Shares cell 0,0 with the arrow, so the arrow's width does not push the title off centre. The
    // centre alignment also keeps the label at its own size instead of stretching it over the
    // arrow.
    barGrid->addWidget(title, 0, 0, Qt::AlignCenter);
    root->addWidget(bar);

    // The rounded, bordered panel that holds the table and scrolls.
    auto* panel = new QFrame;
    panel->setObjectName("batchPanel");
    // The id selector keeps the border on the panel; a bare rule would pass it on to the widgets
    // inside.
    panel->setStyleSheet(QStringLiteral("#batchPanel { border: 1px solid %1; border-radius: 10px; }")
                             .arg(QColor(0x80, 0x80, 0x80, 90).name(QColor::HexArgb)));
    auto* panelBox = new QVBoxLayout(panel);
    // One pixel, the border's width, so that the scroll area does not paint over it.
    panelBox->setContentsMargins(1, 1, 1, 1);
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    panelBox->addWidget(m_scroll);
    root->addWidget(panel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(15);
    buttons->addStretch(1);
    auto* cancelButton = new CancelButton([this] { cancel(); }, QStringLiteral("Cancel"), {.width = 200, .height = 45});
    cancelButton->setObjectName("cancelBatches");
    auto* saveButton = new SaveButton(QStringLiteral("Save"), [this] { save(); }, {.width = 200, .height = 45});
    saveButton->setObjectName("saveBatches");
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto* buttonBar = new QWidget;
    buttonBar->setFixedHeight(50);
    buttonBar->setLayout(buttons);
    root->addWidget(buttonBar);

    // Bound here and not in rebuild(), which would add a second set of the same shortcuts on each
    // change and make them ambiguous.
    if (m_entry->keyboardTable) bindKeys();
    rebuild();
}

// Shortcuts for entries that ask for a keyboard-driven table. Their context is the view with its
// children, so they act only while the focus is inside it and leave the form underneath alone.
void SelectVariationPurchaseView::bindKeys() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });
    // Qt reports the main and the keypad Enter as different keys, so each gets its own shortcut.
    // Alt is needed because plain Enter already steps from field to field.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this] { save(); });
    }
    // The arrows walk the controls, also out of a text field.
    auto* up = new QShortcut(QKeySequence(Qt::Key_Up), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // Steps through Qt's tab order, which passes over widgets with the NoFocus policy, such as the
    // back arrow and the scan icons.
    connect(up, &QShortcut::activated, this, [this] { focusNextPrevChild(false); });
    auto* down = new QShortcut(QKeySequence(Qt::Key_Down), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(down, &QShortcut::activated, this, [this] { focusNextPrevChild(true); });
}

// Makes the whole table again from the entry's present state and swaps it into the scroll area.
// Widgets, row numbers and object names are new each time, while the typed text and focus nodes
// stay in the entry's BatchFields. Whatever changes the number of lines must call this, since the
// handlers below hold line indexes fixed at build time.
void SelectVariationPurchaseView::rebuild() {
    const int n = PurchaseBatchEntry::valueCount(m_product);
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    auto* table = new QWidget;
    table->setObjectName("batchLines");
    // The table's ground is the colour of its lines.
    table->setAutoFillBackground(true);
    QPalette ground = table->palette();
    ground.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80, 90));
    table->setPalette(ground);
    auto* grid = new QGridLayout(table);
    // The single pixel at the bottom lets the ground show as a closing line under the last row.
    grid->setContentsMargins(0, 0, 0, 1);
    grid->setSpacing(1);
    // Relative widths, twelve parts in all: in a table 1200 pixels wide the variations get about
    // 400 and the quantity about 200, as long as no cell needs more.
    const int shares[] = {1, 4, 2, 2, 2, 1};
    for (int c = 0; c < 6; ++c) grid->setColumnStretch(c, shares[c]);
    grid->setAlignment(Qt::AlignTop);

    // Header.
    const QStringList heads{QStringLiteral("S/n"), QStringLiteral("Variations"), QStringLiteral("Quantity"),
                            QStringLiteral("MRP"), QStringLiteral("Sale Price")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(tableCell(centred(heads.at(c), true), true, Qt::AlignHCenter), 0, c);
    auto* mark = new QLabel;
    mark->setObjectName("batchHeaderIcon");
    mark->setPixmap(iconPixmap(IconKind::box, QColor::fromRgba(kOrange), 18, devicePixelRatioF()));
    mark->setAlignment(Qt::AlignCenter);
    grid->addWidget(tableCell(mark, true, Qt::AlignHCenter), 0, 5);

    QList<QWidget*> chain;  // the entry row's fields in Enter order
    auto numberField = [](const QString& name, const QString& hint, TextController* text, FocusNode* focus) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setPlaceholderText(hint);
        numbersOnly(edit);
        bindLineEdit(edit, text, focus);
        return edit;
    };
    // A value input by its type: a text field, a drop-down of the type's values, or none.
    auto valueInput = [](const VariationModel& type, const QString& name, TextController* text, FocusNode* focus,
                         bool entry, bool readOnly) -> QWidget* {
        // isFixed has three states: unset gives no input at all, true a drop-down and false a text
        // field. Callers must be ready for the null.
        if (!type.isFixed.has_value()) return nullptr;
        if (*type.isFixed) {
            DropDownOptions o;
            // The entry row's drop-down gets no initial value. In an added line the stored text is
            // preselected only if the type still lists it: "Blue" against the values Red and Green
            // is not passed on.
            if (!entry && type.itemLines.contains(text->text.value())) o.initialvalue = text->text.value();
            o.currentFocus = focus;
            auto* list = new CustomDropDownList(
                QStringLiteral("Slect a value"), dropDownItems(type.itemLines),
                [text](const QString& value, FocusNode*) { text->setText(value); }, o);
            list->setObjectName(name);
            return list;
        }
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setPlaceholderText(QStringLiteral("Enter value"));
        bindLineEdit(edit, text, focus);
        if (readOnly) {
            // Without a focus policy a read-only value is also skipped when the arrows walk the
            // table.
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        if (entry) {
            edit->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
        }
        return edit;
    };
    // One labelled value row: "k: name", then the input twice as wide.
    auto valueRow = [](int number, const VariationModel& type, QWidget* input, const QString& name) {
        auto* row = new QWidget;
        row->setObjectName(name);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        auto* label = new QLabel(slotLabel(number, type));
        label->setObjectName(name + QStringLiteral("Label"));
        h->addWidget(label, 1);
        // The stretch stands in for a missing input, so the label keeps its third of the row and
        // lines up with the rows above and below.
        if (input)
            h->addWidget(input, 2);
        else
            h->addStretch(2);
        return row;
    };
    // The layout belongs to the returned widget; the pair only saves looking it up again when
    // filling it.
    auto column = [] {
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        return std::pair{w, v};
    };

    // The lines added, in order.
    const QList<ProductVariationModel> lines = m_entry->variationLines.value();
    int row = 1;
    for (int i = 0; i < m_entry->variationDependencies.size(); ++i, ++row) {
        // The inputs below are given pointers into this object, so it has to stay alive for as
        // long as the table shown uses it.
        BatchFields& l = *m_entry->variationDependencies[i];
        // The fields and the saved lines are parallel lists matched by index. If there are fewer
        // lines than fields, an empty model stands in: the row shows its quantity and prices but
        // no variation values.
        const ProductVariationModel line = i < lines.size() ? lines.at(i) : ProductVariationModel{};
        grid->addWidget(tableCell(centred(QString::number(i + 1)), false, Qt::AlignHCenter), row, 0);
        auto [values, valuesBox] = column();
        // These point into the local copy `line` and are good for this pass of the loop only; no
        // handler that runs later may capture them.
        const product_variation_model::Variation* slots[3] = {line.variation1.get(), line.variation2.get(),
                                                              line.variation3.get()};
        for (int k = 0; k < 3; ++k) {
            // An empty slot is skipped without renumbering: with the first and third filled, the
            // labels start with 1 and 3. The controller index k stays in step with the slot in the
            // same way.
            if (!slots[k] || !slots[k]->id) continue;
            const VariationModel& type = *slots[k]->id;
            QWidget* input = valueInput(type, QStringLiteral("batch%1_value%2").arg(i).arg(k + 1), &l.values[k],
                                        nullptr, false, m_entry->lineValuesReadOnly);
            valuesBox->addWidget(valueRow(k + 1, type, input, QStringLiteral("batch%1_slot%2").arg(i).arg(k + 1)));
        }
        grid->addWidget(tableCell(values), row, 1);
        grid->addWidget(
            tableCell(numberField(QStringLiteral("batch%1_quantity").arg(i), QStringLiteral("Enter quantity"),
                                  &l.quantityController, &l.quantityFocusNode)),
            row, 2);
        grid->addWidget(tableCell(numberField(QStringLiteral("batch%1_mrp").arg(i), QStringLiteral("MRP"),
                                              &l.mrpController, &l.mrpFocusNode)),
                        row, 3);
        auto [prices, pricesBox] = column();
        auto* salePrice = numberField(QStringLiteral("batch%1_salePrice").arg(i), QStringLiteral("Sale Price"),
                                      &l.salePriceController, &l.salePriceFocusNode);
        pricesBox->addWidget(salePrice);
        QLineEdit* firstGroup = nullptr;
        for (int g = 0; g < l.priceGroups.size(); ++g) {
            auto* edit = numberField(QStringLiteral("batch%1_group%2").arg(i).arg(g), QStringLiteral("Sale Price"),
                                     &l.priceGroups[g]->value, &l.priceGroups[g]->valueFocusNode);
            if (!firstGroup) firstGroup = edit;
            pricesBox->addWidget(new FormChildWithTitle(l.priceGroups[g]->title, edit));
        }
        // Enter in the sale price goes on to the first price group, if there is one. The target is
        // also the connection's context, so the link ends with it.
        if (firstGroup)
            connect(salePrice, &QLineEdit::returnPressed, firstGroup, [firstGroup] { firstGroup->setFocus(); });
        grid->addWidget(tableCell(prices), row, 4);
        auto* remove = new RoundedIconButton(IconKind::remove, {.iconColor = QColor(Qt::white),
                                                                .circleColor = QColor::fromRgba(kOrange),
                                                                .iconSize = 14,
                                                                .padding = 7,
                                                                .onTap = [this, i] {
                                                                    m_entry->removeVariationLine(i);
                                                                    rebuild();
                                                                }});
        remove->setObjectName(QStringLiteral("removeBatch_%1").arg(i));
        remove->setToolTip(QStringLiteral("Remove"));
        grid->addWidget(tableCell(remove, false, Qt::AlignHCenter), row, 5);
    }

    // The entry row, last.
    BatchFields& e = *m_entry->variationStaticLine;
    grid->addWidget(tableCell(centred(QStringLiteral("#")), false, Qt::AlignHCenter), row, 0);
    auto [values, valuesBox] = column();
    QLineEdit* firstTyped = nullptr;
    // Stops at the shorter of the value count and the product's list of types, so a count larger
    // than the list does not read past its end.
    for (int k = 0; k < n && k < types.size(); ++k) {
        const VariationModel& type = types.at(k);
        // An unset isFixed counts as not fixed here, yet valueInput() returns null for it. The
        // checks on `input` below then leave out the scan icon and the Enter step, and the row
        // shows its label alone.
        const bool fixed = type.isFixed.value_or(false);
        QWidget* input = valueInput(
            type, fixed ? QStringLiteral("batchChoice%1").arg(k + 1) : QStringLiteral("batchValue%1").arg(k + 1),
            &e.values[k], &e.valueFocusNodes[k], true, false);
        QWidget* shown = input;
        if (input && !fixed) {
            // A typed value with its scan icon: a scanned code replaces what was typed.
            auto* cell = new QWidget;
            auto* h = new QHBoxLayout(cell);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(4);
            h->addWidget(input, 1);
            auto* scan = new RoundedIconButton(IconKind::qrCode, {.iconColor = ThemeHelper::primaryColor(),
                                                                  .circleColor = Qt::transparent,
                                                                  .iconSize = 18,
                                                                  .padding = 4,
                                                                  .onTap =
                                                                      [this, k] {
                                                                          // The scan is a coroutine and the tap returns
                                                                          // without waiting for it, so nothing here may count
                                                                          // on the value being there yet.
                                                                          auto task =
                                                                              m_entry->scanVariationItemValueHandler(k);
                                                                          Q_UNUSED(task);
                                                                      },
                                                                  .tooltip = QStringLiteral("Scan")});
            scan->setObjectName(QStringLiteral("batchScan%1").arg(k + 1));
            scan->setFocusPolicy(Qt::NoFocus);
            h->addWidget(scan);
            shown = cell;
        }
        // The field itself goes into the chain, not the cell around it: the Enter step needs a
        // QLineEdit to listen to and a widget that can take the focus.
        if (input) chain << input;
        // Stays null if the first value is a drop-down or has no input; the first focus then goes
        // to the quantity.
        if (k == 0 && !fixed) firstTyped = qobject_cast<QLineEdit*>(input);
        valuesBox->addWidget(valueRow(k + 1, type, shown, QStringLiteral("batchSlot%1").arg(k + 1)));
    }
    grid->addWidget(tableCell(values), row, 1);
    auto* quantity =
        numberField("batchQuantity", QStringLiteral("Enter quantity"), &e.quantityController, &e.quantityFocusNode);
    auto* mrp = numberField("batchMrp", QStringLiteral("MRP"), &e.mrpController, &e.mrpFocusNode);
    auto* salePrice =
        numberField("batchSalePrice", QStringLiteral("Sale Price"), &e.salePriceController, &e.salePriceFocusNode);
    for (QLineEdit* f : {quantity, mrp, salePrice})
        f->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
    // The order of appending is the order Enter follows: values, quantity, MRP, sale price, price
    // groups, add button. A field added to the row must be appended at its place.
    chain << quantity << mrp << salePrice;
    grid->addWidget(tableCell(quantity), row, 2);
    grid->addWidget(tableCell(mrp), row, 3);
    auto [prices, pricesBox] = column();
    pricesBox->addWidget(salePrice);
    for (int g = 0; g < e.priceGroups.size(); ++g) {
        auto* edit = numberField(QStringLiteral("batchGroup%1").arg(g), QStringLiteral("Sale Price"),
                                 &e.priceGroups[g]->value, &e.priceGroups[g]->valueFocusNode);
        chain << edit;
        pricesBox->addWidget(new FormChildWithTitle(e.priceGroups[g]->title, edit));
    }
    grid->addWidget(tableCell(prices), row, 4);
    // The entry's saveButtonFocusNode is attached to this add button, not to the Save button under
    // the table, so a focus request on it leads here.
    auto* addButton = new IconButtonV2({.bgColor = QColor::fromRgba(kGreen),
                                        .iconColor = QColor(Qt::white),
                                        .onTap = [this] { add(); },
                                        .icon = IconKind::add,
                                        .iconsize = 16,
                                        .radius = 15,
                                        .horizontalPadding = 7,
                                        .verticalPadding = 7,
                                        .focusNode = &m_entry->saveButtonFocusNode});
    addButton->setObjectName("addBatchLine");
    addButton->setToolTip(QStringLiteral("Add"));
    grid->addWidget(tableCell(addButton, false, Qt::AlignHCenter), row, 5);
    chain << addButton;
    // Enter moves along the entry row; the last field hands over to the add button.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* next = chain.at(i + 1);
        auto* edit = qobject_cast<QLineEdit*>(chain.at(i));
        if (!edit) continue;  // a drop-down moves on by its own choice
        connect(edit, &QLineEdit::returnPressed, next, [next] { next->setFocus(Qt::OtherFocusReason); });
    }
    // A text field of the table selects its whole text when tapped.
    if (m_entry->keyboardTable)
        for (QLineEdit* edit : table->findChildren<QLineEdit*>()) edit->installEventFilter(this);

    // The rows keep their own heights; the space below the table stays empty.
    auto* holder = new QWidget;
    auto* holderBox = new QVBoxLayout(holder);
    holderBox->setContentsMargins(0, 0, 0, 0);
    holderBox->addWidget(table);
    holderBox->addStretch(1);
    // This can run from a tap on a button of the old table, so the old content must not be
    // destroyed before that button's handler has returned.
    swapScrollContent(m_scroll, holder);
    // First focus: the first value when it is typed, else the quantity.
    if (!m_entry->keyboardTable) return;
    // A guarded pointer, because another rebuild() may replace the field before the timer fires.
    QPointer<QWidget> target(firstTyped ? static_cast<QWidget*>(firstTyped) : quantity);
    // Waits for the next turn of the event loop, after the handler that led here has finished, so
    // that the focus is set last.
    QTimer::singleShot(0, this, [target] {
        if (target) target->setFocus();
    });
}

// Selects the text on release, since the press has only just placed the cursor. Text already
// marked by dragging is left as it is, and so are read-only fields. The event is passed on, so the
// field still handles the release itself.
bool SelectVariationPurchaseView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->isReadOnly() && !edit->hasSelectedText()) {
            // Deferred until the field has handled the release. With the field as context, the
            // call is dropped if the field is gone by then.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
    return QWidget::eventFilter(watched, event);
}

// The table is built again only if the handler returns true; otherwise the widgets stay as they
// are, with the focus where it was.
void SelectVariationPurchaseView::add() {
    if (m_entry->addVariationDependenciesHandler(m_product, std::nullopt, true)) rebuild();
}

// The first item, false, means not cancelled; the second holds the batches.
// openPurchaseBatchEntry() reads them by position, so both ends must change together.
void SelectVariationPurchaseView::save() {
    const QList<ProductVariationModel> batches = m_entry->saveVariationsHandler();
    if (m_close) m_close(QVariantList{false, QVariant::fromValue(batches)});
}

// Answers in the same two-item shape, with true first and an empty variant in place of the
// batches. The entry's own cancel handler runs before the dialog is closed.
void SelectVariationPurchaseView::cancel() {
    m_entry->cancelVariationsHandler();
    if (m_close) m_close(QVariantList{true, QVariant()});
}

// Returns the saved batches, or `have` unchanged if the user cancels or there is no owner or
// navigator to start with. nullopt means that the owner went away while the dialog was open, so
// the caller should touch nothing of it. The parameters are taken by value because they must live
// in the coroutine's frame across the wait.
QCoro::Task<std::optional<QList<ProductVariationModel>>> openPurchaseBatchEntry(QPointer<QObject> owner,
                                                                                PurchaseBatchEntry* entry,
                                                                                ProductModel product,
                                                                                QList<ProductVariationModel> have) {
    Navigator* nav = Navigator::instance();
    if (!owner || !nav) co_return have;
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = true;
    o.margins = QMargins();
    QPointer<QWidget> host(nav->host());
    // Small windows get the cards and sheet, a dialog that nothing outside it closes.
    const bool small = host && ResponsiveWidget::isSmallScreen(host);
    if (small) o.bottomSheet = false;
    const NavResult result = co_await nav->showDialog(
        [entry, product, host, small]() -> QWidget* {
            // Looks the navigator up again when the answer comes, since `nav` may no longer be
            // there.
            auto close = [](const QVariantList& answer) {
                if (Navigator* n = Navigator::instance()) n->back(answer);
            };
            QWidget* view = small ? static_cast<QWidget*>(new AddVariationLinesView(entry, product, close))
                                  : new SelectVariationPurchaseView(entry, product, close);
            // At least as large as the host, so that the view covers it whole.
            if (host) view->setMinimumSize(host->size());
            return view;
        },
        o);
    // Must come before any use of `entry`, a bare pointer that may have gone together with the
    // owner.
    if (!owner) co_return std::nullopt;
    const QVariantList answer = result ? result->toList() : QVariantList{};
    // A dialog closed without a result gives an empty list, which counts as cancelled. The size is
    // tested first, so at(0) is not reached on an empty list.
    if (answer.size() != 2 || answer.at(0).toBool()) {
        entry->resetVariationDependencies();
        co_return have;
    }
    // Saving with no batches returns an empty list, which is not the same as nullopt.
    co_return answer.at(1).value<QList<ProductVariationModel>>();
}

}  // namespace kemora::purchases_kit
