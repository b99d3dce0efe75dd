/*
 * Lays out a title bar, scrolling cards and a Cancel and Save row, with a round button floating
 * over them. A change of the entry's `variationLines` runs rebuildCards(), which draws the cards
 * anew. The sheet's inputs write into the entry's `variationStaticLine`, and its "Add" has the
 * entry turn that into a batch through addVariationDependenciesHandler(). Back, Cancel and Save
 * each call their own entry handler first and `m_close` after it. The entry is held as a plain
 * pointer, so it must outlive the page and the sheet.
 */
#include "app/modules/purchases/kit/views/add_variation_lines_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/text_binding.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

namespace {

QLabel* batchSheetTitle(const QString& text) {
    auto* l = new QLabel(text + ':');
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

}  // namespace

// The entry is borrowed, while the product and `close` are moved in. `close` may be empty: each
// way out tests it before the call.
AddVariationLinesView::AddVariationLinesView(PurchaseBatchEntry* entry, ProductModel product,
                                             std::function<void(QVariantList)> close, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_product(std::move(product)), m_close(std::move(close)) {
    setObjectName(QStringLiteral("addVariationLinesView"));
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("batchLinesBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#batchLinesBar { background: palette(button); }"));
    auto* top = new QHBoxLayout(bar);
    top->setContentsMargins(8, 8, 8, 8);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName(QStringLiteral("batchLinesBack"));
    back->setFixedWidth(36);
    back->setFocusPolicy(Qt::NoFocus);
    // Back and Cancel answer `m_close` alike but call different entry handlers, so they are not
    // interchangeable. The handler runs first, so the entry is settled when the opener gets its
    // answer.
    connect(back, &QPushButton::clicked, this, [this] {
        m_entry->resetVariationDependencies();
        if (m_close) m_close(QVariantList{true, QVariant()});
    });
    top->addWidget(back);
    auto* title = new QLabel(QStringLiteral("Batch Wise Entry"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600;"));
    top->addWidget(title, 1);
    // Balances the 36 wide back button on the left; without it the title would sit off the middle
    // of the bar.
    top->addSpacing(36);
    root->addWidget(bar);

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* cards = pane.body;
    m_cards = pane.column;
    cards->setObjectName(QStringLiteral("batchCards"));
    // The 72 below the last card lets it scroll clear of the round button. Over a 56 high button
    // row (40 plus two margins of 8) that button covers the band from 16 to 68 above the row.
    m_cards->setContentsMargins(12, 12, 12, 72);
    m_cards->setSpacing(10);
    m_cards->setAlignment(Qt::AlignTop);
    root->addWidget(scroll, 1);

    auto* buttons = new QWidget;
    auto* h = new QHBoxLayout(buttons);
    h->setContentsMargins(8, 8, 8, 8);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelBatches"));
    cancel->setMinimumHeight(40);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("saveBatches"));
    save->setMinimumHeight(40);
    save->setStyleSheet(QStringLiteral("background: #1f6feb; color: white; border: none; border-radius: 6px;"));
    h->addWidget(cancel, 1);
    h->addWidget(save, 1);
    root->addWidget(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_entry->cancelVariationsHandler();
        if (m_close) m_close(QVariantList{true, QVariant()});
    });
    // The batches travel inside a QVariant, so the receiver has to take them out as the same
    // `QList<ProductVariationModel>`.
    connect(save, &QPushButton::clicked, this, [this] {
        const QList<ProductVariationModel> batches = m_entry->saveVariationsHandler();
        if (m_close) m_close(QVariantList{false, QVariant::fromValue(batches)});
    });

    // Has the page as parent but sits in no layout, so its place comes from resizeEvent().
    auto* fab = new IconPushButton(IconKind::add, QStringLiteral("Add batch"), 24, QColor(Qt::white), this);
    fab->setObjectName(QStringLiteral("addBatchFab"));
    fab->setFixedSize(52, 52);
    fab->setStyleSheet(QStringLiteral("QPushButton { background: #1f6feb; border: none; border-radius: 26px; }"));
    connect(fab, &QPushButton::clicked, this, [this] { openAddSheet(); });
    m_fab = fab;

    // The direct call after the subscription draws the batches the entry already holds when the
    // page opens.
    m_entry->variationLines.subscribe(this, [this] { rebuildCards(); });
    rebuildCards();
}

// On a 400 by 700 page the round button goes to x = 400 - 52 - 16 = 332 and y = 700 - 52 - 72 =
// 576. Qt delivers a resize before a widget is first shown, so the button has its place from the
// start.
void AddVariationLinesView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Floats over the cards, above the bottom bar.
    m_fab->move(width() - m_fab->width() - 16, height() - m_fab->height() - 72);
    m_fab->raise();
}

// Joins two parallel lists: the SKU and variation values come from the line, the three figures
// from the batch's text controllers. `i` must be below the size of both, which rebuildCards() sees
// to. The figures are copied as text, not bound, so a later change of a text shows at the next
// rebuild.
QWidget* AddVariationLinesView::card(int i) {
    const ProductVariationModel& line = m_entry->variationLines.at(i);
    BatchFields& texts = *m_entry->variationDependencies.at(i);
    auto* box = new QFrame;
    // The index makes the name unique, so the style rule hits this frame alone. A QLabel is a
    // QFrame too, and a rule for the type would put a border round each text.
    box->setObjectName(QStringLiteral("batchCard_%1").arg(i));
    box->setStyleSheet(QStringLiteral("#batchCard_%1 { border: 1px solid palette(mid); border-radius: 8px; }").arg(i));
    auto* row = new QHBoxLayout(box);
    auto* left = new QVBoxLayout;
    auto* sku = new QLabel(QStringLiteral("SKU:  ") + line.subSku.value_or(QStringLiteral("N/A")));
    sku->setObjectName(QStringLiteral("cardSku"));
    sku->setStyleSheet(QStringLiteral("font-weight: 700; color: #1f6feb;"));
    left->addWidget(sku);
    auto figure = [&](const QString& label, const QString& value, const QString& name) {
        auto* r = new QHBoxLayout;
        auto* l = new QLabel(label);
        l->setStyleSheet(QStringLiteral("color: grey;"));
        auto* v = new QLabel(value);
        v->setObjectName(name);
        r->addWidget(l);
        r->addStretch(1);
        r->addWidget(v);
        left->addLayout(r);
    };
    figure(QStringLiteral("MRP:"), texts.mrpController.text.value(), QStringLiteral("cardMrp"));
    figure(QStringLiteral("SALE PRICE:"), texts.salePriceController.text.value(), QStringLiteral("cardSalePrice"));
    figure(QStringLiteral("STOCK:"), texts.quantityController.text.value(), QStringLiteral("cardStock"));
    auto* values = new QFrame;
    values->setObjectName(QStringLiteral("cardValues"));
    values->setStyleSheet(QStringLiteral("#cardValues { background: rgba(31, 111, 235, 20); border-radius: 6px; }"));
    auto* vv = new QVBoxLayout(values);
    vv->setContentsMargins(8, 4, 8, 4);
    // Pointers to the three named members let one loop serve them. A slot that is null or has no
    // `id` is passed over and the others keep their numbers: with the second missing, the rows are
    // `slot1` and `slot3`.
    const Box<product_variation_model::Variation>* slots[] = {&line.variation1, &line.variation2, &line.variation3};
    bool anySlot = false;
    for (int k = 0; k < 3; ++k) {
        const Box<product_variation_model::Variation>& slot = *slots[k];
        if (!slot || !slot->id) continue;
        anySlot = true;
        auto* r = new QWidget;
        r->setObjectName(QStringLiteral("slot%1").arg(k + 1));
        auto* rl = new QHBoxLayout(r);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(slot->id->name.value_or(QString()));
        name->setStyleSheet(QStringLiteral("color: grey;"));
        rl->addWidget(name);
        rl->addStretch(1);
        rl->addWidget(new QLabel(slot->value.value_or(QString())));
        vv->addWidget(r);
    }
    // The tinted box goes in if at least one slot was drawn. Otherwise it is deleted by hand, as
    // it has no parent yet that would free it.
    if (anySlot)
        left->addWidget(values);
    else
        delete values;
    row->addLayout(left, 1);
    auto* remove = new IconPushButton(IconKind::minus, QStringLiteral("Remove"), 18, QColor(Qt::white));
    remove->setObjectName(QStringLiteral("removeBatch_%1").arg(i));
    remove->setFixedWidth(50);
    remove->setStyleSheet(QStringLiteral("QPushButton { background: #f08c00; border: none; border-radius: 6px; }"));
    // The captured index holds for this build of the cards. Removing card 0 of 3 turns the old 1
    // and 2 into 0 and 1, so the buttons depend on the rebuild that follows a change of
    // `variationLines`.
    connect(remove, &QPushButton::clicked, this, [this, i] { m_entry->removeVariationLine(i); });
    row->addWidget(remove, 0, Qt::AlignVCenter);
    return box;
}

// Can run from inside the click of a card's own Remove button, so the old cards must not be
// deleted on the spot.
void AddVariationLinesView::rebuildCards() {
    retireLayoutRows(m_cards);
    // The redraw follows the lines alone, so it can find the two lists at different lengths; the
    // shorter one bounds the loop. With 3 lines and 2 sets of texts, 2 cards are drawn.
    const int count = qMin<int>(m_entry->variationLines.size(), m_entry->variationDependencies.size());
    for (int i = 0; i < count; ++i) m_cards->addWidget(card(i));
}

// The builder returns the sheet's widgets from top to bottom: a box for each value, the three
// figures, the buttons. It holds a guarded pointer to the page and its own copy of the product,
// and returns an empty list if the page is gone.
void AddVariationLinesView::openAddSheet() {
    QPointer<AddVariationLinesView> self(this);
    PurchaseBatchEntry* entry = m_entry;
    const ProductModel product = m_product;
    customBottomSheetMobile([self, entry, product]() -> QList<QWidget*> {
        QList<QWidget*> out;
        if (!self) return out;
        // The inputs write straight into this pending batch. The sheet's Cancel just goes back,
        // without clearing what was typed.
        BatchFields& e = *entry->variationStaticLine;
        const QList<VariationModel> types = product.variations.value_or(QList<VariationModel>{});
        // `k` indexes both the product's types and `e.values`, so this count must not exceed
        // either.
        const int n = PurchaseBatchEntry::valueCount(product);
        // The value inputs in order; Enter moves from one to the next, the last to "Qty".
        QList<QWidget*> inputs;
        for (int k = 0; k < n; ++k) {
            const VariationModel& type = types.at(k);
            if (!type.isFixed) continue;  // a type without the flag leaves no trace
            const QString name = type.name.value_or(QString());
            auto* box = new QWidget;
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 20);
            v->addWidget(batchSheetTitle(name));
            // A fixed type offers its listed values in a drop-down, which writes the chosen one
            // into the batch; the other kind takes typed or scanned text.
            if (*type.isFixed) {
                QList<DropDownItem> items;
                for (const QString& value : type.itemLines) items.append({value, value});
                TextController* text = &e.values[k];
                auto* drop = new CustomDropDownList(QStringLiteral("Slect ") + name, items,
                                                    [text](const QString& value, FocusNode*) { text->setText(value); });
                drop->setObjectName(QStringLiteral("sheetValue%1").arg(k + 1));
                v->addWidget(drop);
                inputs << drop;
            } else {
                auto* r = new QHBoxLayout;
                auto* edit = new QLineEdit;
                edit->setObjectName(QStringLiteral("sheetValue%1").arg(k + 1));
                edit->setPlaceholderText(QStringLiteral("Enter ") + name);
                bindLineEdit(edit, &e.values[k], &e.valueFocusNodes[k]);
                r->addWidget(edit, 1);
                if (entry->keyboardTable) {
                    // The purchase form: a square scan button beside the field.
                    r->addSpacing(8);
                    auto* scan = new IconPushButton(IconKind::qrCode, QStringLiteral("Scan"), 20);
                    scan->setObjectName(QStringLiteral("sheetScan%1").arg(k + 1));
                    scan->setFramed();
                    scan->setFixedSize(40, 40);
                    QObject::connect(scan, &QPushButton::clicked, scan,
                                     [entry, k] { fire(entry->scanVariationItemValueHandler(k)); });
                    r->addWidget(scan);
                } else {
                    // The return form: the scan icon inside the field, at its end.
                    QAction* scan = edit->addAction(makeIcon(IconKind::qrCode, ThemeHelper::primaryColor(), 18),
                                                    QLineEdit::TrailingPosition);
                    scan->setObjectName(QStringLiteral("sheetScan%1").arg(k + 1));
                    scan->setToolTip(QStringLiteral("Scan"));
                    QObject::connect(scan, &QAction::triggered, edit,
                                     [entry, k] { fire(entry->scanVariationItemValueHandler(k)); });
                }
                v->addLayout(r);
                inputs << edit;
            }
            out << box;
        }
        QList<QLineEdit*> figures;
        auto figure = [&](const QString& title, const QString& name, TextController* text, FocusNode* focus,
                          int gapAfter) {
            auto* box = new QWidget;
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, gapAfter);
            v->addWidget(batchSheetTitle(title));
            auto* edit = new QLineEdit;
            edit->setObjectName(name);
            bindLineEdit(edit, text, focus);
            keepDecimalText(edit);
            v->addWidget(edit);
            figures << edit;
            out << box;
        };
        figure(QStringLiteral("Qty"), QStringLiteral("sheetQuantity"), &e.quantityController, &e.quantityFocusNode, 20);
        figure(QStringLiteral("MRP"), QStringLiteral("sheetMrp"), &e.mrpController, &e.mrpFocusNode, 20);
        figure(QStringLiteral("Sale Price"), QStringLiteral("sheetSalePrice"), &e.salePriceController,
               &e.salePriceFocusNode, 50);
        // Runs after the figures exist, since the last value leads to `figures.first()`. A
        // drop-down can be a target but gets no Enter link of its own: with text, drop-down, text,
        // Enter goes from the first to the drop-down and from the third to "Qty".
        for (int i = 0; i < inputs.size(); ++i) {
            auto* edit = qobject_cast<QLineEdit*>(inputs.at(i));
            if (!edit) continue;
            QWidget* next = i + 1 < inputs.size() ? inputs.at(i + 1) : figures.first();
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [next] { next->setFocus(); });
        }
        for (int i = 0; i + 1 < figures.size(); ++i) {
            QWidget* next = figures.at(i + 1);
            QObject::connect(figures.at(i), &QLineEdit::returnPressed, figures.at(i), [next] { next->setFocus(); });
        }
        QWidget* first = inputs.isEmpty() ? figures.first() : inputs.first();
        // While the builder runs its widgets are not in the sheet yet, so focus is asked for from
        // the event loop. With `first` as context the call is dropped if that input is destroyed
        // before.
        QTimer::singleShot(0, first, [first] { first->setFocus(); });

        auto* buttons = new QWidget;
        auto* h = new QHBoxLayout(buttons);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(10);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setObjectName(QStringLiteral("sheetCancel"));
        auto* add = new QPushButton(QStringLiteral("Add"));
        add->setObjectName(QStringLiteral("sheetAdd"));
        // The purchase form's two are 200 by 45 at most; the return form's each fill half the row.
        for (QPushButton* b : {cancel, add}) {
            if (entry->keyboardTable) b->setMaximumSize(200, 45);
            b->setMinimumHeight(40);
        }
        QObject::connect(cancel, &QPushButton::clicked, cancel, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
        // After back() this uses the captured entry and product and nothing of the closing sheet.
        // The typed batch lives in the entry, not in the inputs.
        QObject::connect(add, &QPushButton::clicked, add, [entry, product] {
            if (Navigator* nav = Navigator::instance()) nav->back();
            entry->addVariationDependenciesHandler(product, std::nullopt, true);
        });
        h->addWidget(cancel);
        h->addWidget(add);
        out << buttons;
        return out;
    });
}

}  // namespace kemora::purchases_kit
