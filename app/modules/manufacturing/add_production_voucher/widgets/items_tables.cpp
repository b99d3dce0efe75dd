/*
 * Builds the produced and consumed line views of a production voucher, as tables with inputs and
 * as read-only card lists. Each builder subscribes a closure to the controller's voucher and also
 * runs it once itself. The tables keep a shared state holding the lines version last laid out: the
 * closure rebuilds the grid when the version or the line count differs, and otherwise writes new
 * text into the labels it kept. Edits travel the other way, from a field's callback to a
 * controller handler with the row index. The card lists share one helper that rebuilds everything
 * on each change.
 */
#include "app/modules/manufacturing/add_production_voucher/widgets/items_tables.h"

#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

namespace kemora::add_production_voucher {

namespace {

using production_voucher_model::EdLine;

// Fixed notation with two digits and a point whatever the locale, so 12.5 gives "12.50".
QString twoDecimals(double v) {
    return QString::number(v, 'f', 2);
}

// The object name is set only when one is given, so titles and plain cells such as the row number
// stay unnamed.
CustomText* cell(const QString& text, const char* name = nullptr, bool bold = false) {
    auto* label = new CustomText(text, {.size = 13, .weight = bold ? 600 : 400});
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Callers pass either a text controller, which then carries the text, or a null one together with
// an initial text. The focus node may be null too, as it is for the rate fields.
CustomInputFormField* numberInput(TextController* text, FocusNode* focus, const QString& hint,
                                  std::function<void(const QString&)> onChanged, const QString& initial = {}) {
    InputFieldOptions o;
    o.controller = text;
    o.initialValue = initial;
    o.focusNode = focus;
    o.hintText = hint;
    o.required = false;
    o.keyboardType = InputKind::decimal;
    o.showBorder = false;
    o.inputformatter = {&manufacturing_kit::leadingDecimal};
    o.onChanged = std::move(onChanged);
    return new CustomInputFormField(o);
}

// A framed table whose body is laid out by `build` into a grid of the given column stretches.
struct Table {
    QWidget* frame = nullptr;
    QVBoxLayout* column = nullptr;
    QPointer<QWidget> body;
};

// The name doubles as the id selector of the style sheet, which keeps the border on the frame
// itself; a rule without a selector would reach the child widgets as well. It must therefore be
// usable as a selector, without spaces.
Table frameTable(const char* name) {
    Table t;
    t.frame = new QFrame;
    t.frame->setObjectName(QString::fromLatin1(name));
    t.frame->setStyleSheet(
        QStringLiteral("#%1{border:1px solid rgba(128,128,128,70);border-radius:6px;}").arg(QString::fromLatin1(name)));
    t.column = new QVBoxLayout(t.frame);
    t.column->setContentsMargins(10, 8, 10, 8);
    return t;
}

// Row 0 takes the titles, so callers place line i in row i + 1. There must be a title for each
// stretch, because titles.at(c) is read for every column.
QGridLayout* newGrid(QWidget* body, const QList<int>& stretch, const QStringList& titles) {
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int c = 0; c < stretch.size(); ++c) {
        grid->setColumnStretch(c, stretch.at(c));
        grid->addWidget(cell(titles.at(c), nullptr, true), 0, c);
    }
    return grid;
}

// The figures a row shows, kept to be written again after each change.
struct ProducedRow {
    // Turns null when the label is destroyed along with its grid; the refresh tests it before
    // writing.
    QPointer<CustomText> amount;
};
struct ConsumedRow {
    QPointer<CustomText> net, rate, amount;
    QPointer<QWidget> batches;
    // The state the present batches button was made for, compared with the line's own on each
    // refresh to see whether another button is needed.
    bool pending = true;
};

}  // namespace

// The controller must not be null, since it is used directly to subscribe; only the closures hold
// a guarded pointer. The frame is returned without a parent, so the caller has to place it.
QWidget* itemsProducedTable(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    Table t = frameTable("ItemsProducedTable");
    struct State {
        // With no lines the row count already matches the empty list, so it is this differing
        // version that gets the titles and the total row built the first time.
        int version = -1;
        QList<ProducedRow> rows;
        QPointer<CustomText> qty, rate, amount;
    };
    // Held on the heap because the closure is copied into the subscription: every copy then sees
    // the same rows and version. The body pointer is shared for the same reason.
    auto state = std::make_shared<State>();
    QVBoxLayout* column = t.column;
    auto body = std::make_shared<QPointer<QWidget>>();
    auto refresh = [c, column, body, state] {
        // The subscription may still fire after the controller is gone, and everything below reads
        // from it.
        if (!c) return;
        const QList<EdLine>& lines = c->voucher.value().generatedLines;
        // While version and count both match, the input fields are left alone, so focus and cursor
        // survive a change caused by typing. A rebuild replaces every field.
        if (state->version != c->linesVersion() || state->rows.size() != lines.size()) {
            retireFromLayout(column, *body);
            auto* w = new QWidget;
            QGridLayout* grid = newGrid(w, {1, 5, 2, 1, 2, 2}, {"Sn", "Item", "Qty", "Unit", "Rate", "Amount"});
            state->rows.clear();
            // The input lists run parallel to the lines: entry i belongs to line i.
            auto& inputs = c->producedLineInputs;
            for (int i = 0; i < lines.size(); ++i) {
                const EdLine& line = lines.at(i);
                const int r = i + 1;
                grid->addWidget(cell(QString::number(r)), r, 0);
                grid->addWidget(cell(voucherLineItem(line), "lineItem"), r, 1);
                // A line that has no controller gets no quantity field and its cell stays empty.
                // The focus nodes are read at the same index, so that list must be at least as
                // long as the controllers.
                if (i < int(inputs.qtyControllers.size())) {
                    auto* qty = numberInput(inputs.qtyControllers.at(i).get(), inputs.qtyFocusNodes.at(i).get(),
                                            QStringLiteral("0"), [c, i](const QString& text) {
                                                if (c) c->handleOutProductQtyChange(i, text);
                                            });
                    qty->setObjectName(QStringLiteral("producedQty"));
                    grid->addWidget(qty, r, 2);
                }
                grid->addWidget(cell(voucherLineUnit(line)), r, 3);
                // The output's rate field follows its cost per unit through its text controller.
                TextController* rateText =
                    i < int(inputs.rateControllers.size()) ? inputs.rateControllers.at(i).get() : nullptr;
                // With a controller the initial text is left empty, so that the controller's text
                // is what counts. Without one the field starts from the line's rate, a missing
                // rate showing as "0.00".
                auto* rate = numberInput(
                    rateText, nullptr, QStringLiteral("Sale Price"),
                    [c, i](const QString& text) {
                        if (c) c->handleOutProductPriceChange(i, text);
                    },
                    rateText ? QString() : twoDecimals(line.rate.value_or(0.0)));
                rate->setObjectName(QStringLiteral("producedRate"));
                grid->addWidget(rate, r, 4);
                ProducedRow row;
                // Left blank here; the loop after the rebuild fills it, so a new row and a kept
                // row get their figures from the same code.
                row.amount = cell(QString(), "producedAmount");
                grid->addWidget(row.amount, r, 5);
                state->rows.append(row);
            }
            // The total row follows the last line: with 3 lines in rows 1 to 3 it is row 4. Its
            // figures stand under Qty, Rate and Amount, and the Unit column stays empty.
            const int last = int(lines.size()) + 1;
            grid->addWidget(cell(QStringLiteral("Total"), nullptr, true), last, 1);
            state->qty = cell(QString(), "producedTotalQty", true);
            state->rate = cell(QString(), "producedTotalRate", true);
            state->amount = cell(QString(), "producedTotalAmount", true);
            grid->addWidget(state->qty, last, 2);
            grid->addWidget(state->rate, last, 4);
            grid->addWidget(state->amount, last, 5);
            *body = w;
            column->addWidget(w);
            // Stored once the grid is complete, so the next refresh with the same version and
            // count goes straight to the figures.
            state->version = c->linesVersion();
        }
        // The rows were rebuilt above if their number differed from the lines, so index i is valid
        // in both lists.
        for (int i = 0; i < state->rows.size(); ++i)
            if (state->rows[i].amount) state->rows[i].amount->setText(c->fixed(voucherLineAmount(lines.at(i))));
        // The totals arrive from the controller as finished text and are shown unchanged.
        const SummaryRow totals = c->producedTotals();
        if (state->qty) state->qty->setText(totals.quantity);
        if (state->rate) state->rate->setText(totals.rate);
        if (state->amount) state->amount->setText(totals.amount);
    };
    controller->voucher.subscribe(t.frame, refresh);
    // Draws the first content without waiting for the voucher to change.
    refresh();
    return t.frame;
}

// Works like the produced table, with two inputs per line, a button for the batches and several
// summary rows in place of one total. The controller must not be null here either.
QWidget* itemsConsumedTable(AddProductionVoucherController* controller) {
    QPointer<AddProductionVoucherController> c(controller);
    Table t = frameTable("ItemsConsumedTable");
    struct State {
        int version = -1;
        QList<ConsumedRow> rows;
        // One entry per summary row, holding its quantity, rate and amount labels in that order.
        QList<std::array<QPointer<CustomText>, 3>> summary;
        // The grid belongs to the current body widget and is set again in each rebuild. It is kept
        // so that a single batches button can be exchanged later without a rebuild.
        QGridLayout* grid = nullptr;
    };
    auto state = std::make_shared<State>();
    QVBoxLayout* column = t.column;
    auto body = std::make_shared<QPointer<QWidget>>();
    // The row index and the colour are both bound when the button is made. The handler gets the
    // index only, so a button is valid for its row until the lines are laid out again.
    auto batchesButton = [c](int i, bool pending) {
        auto* b = new RoundedIconButton(
            IconKind::box, {.circleColor = QColor::fromRgba(pending ? kBatchesPendingColor : kBatchesMatchColor),
                            .onTap =
                                [c, i] {
                                    if (c) fire(c->selectVariationsConsumedHandler(i));
                                },
                            .tooltip = QStringLiteral("Batches")});
        b->setObjectName(QStringLiteral("batchesButton"));
        // Repeats the state as a property, so it can be read from the button without comparing
        // colours.
        b->setProperty("pending", pending);
        return b;
    };
    auto refresh = [c, column, body, state, batchesButton] {
        if (!c) return;
        const QList<EdLine>& lines = c->voucher.value().consumedLines;
        if (state->version != c->linesVersion() || state->rows.size() != lines.size()) {
            retireFromLayout(column, *body);
            auto* w = new QWidget;
            QGridLayout* grid =
                newGrid(w, {1, 5, 1, 1, 2, 1, 2, 2, 2},
                        {"Sn", "Item", "Batches", "Used Qty", "Wastage Qty", "Net Qty", "Unit", "Rate", "Amount"});
            state->grid = grid;
            state->rows.clear();
            state->summary.clear();
            auto& inputs = c->consumedLineInputs;
            for (int i = 0; i < lines.size(); ++i) {
                const EdLine& line = lines.at(i);
                const int r = i + 1;
                ConsumedRow row;
                grid->addWidget(cell(QString::number(r)), r, 0);
                grid->addWidget(cell(voucherLineItem(line), "lineItem"), r, 1);
                // Remembers the same value the button is made with, so the check further down
                // finds no difference right after a rebuild.
                row.pending = line.batchesPending;
                row.batches = batchesButton(i, row.pending);
                // Centred so that the button keeps its own size instead of being stretched over
                // the cell.
                grid->addWidget(row.batches, r, 2, Qt::AlignCenter);
                // Only the used quantity controllers are checked. The wastage controllers and both
                // focus node lists are read at the same index and must be at least as long.
                if (i < int(inputs.usedQtyControllers.size())) {
                    // Shared by the used and wastage fields: the typed text is ignored and the
                    // handler learns only which line changed.
                    auto changed = [c, i](const QString&) {
                        if (c) c->handleConsumedProductQtyChange(i);
                    };
                    auto* used = numberInput(inputs.usedQtyControllers.at(i).get(),
                                             inputs.usedQtyFocusNodes.at(i).get(), QStringLiteral("0"), changed);
                    used->setObjectName(QStringLiteral("usedQty"));
                    auto* wastage = numberInput(inputs.wastageQtyControllers.at(i).get(),
                                                inputs.wastageQtyFocusNodes.at(i).get(), QStringLiteral("0"), changed);
                    wastage->setObjectName(QStringLiteral("wastageQty"));
                    grid->addWidget(used, r, 3);
                    grid->addWidget(wastage, r, 4);
                }
                row.net = cell(QString(), "netQty");
                row.rate = cell(QString(), "consumedRate");
                row.amount = cell(QString(), "consumedAmount");
                grid->addWidget(row.net, r, 5);
                grid->addWidget(cell(voucherLineUnit(line)), r, 6);
                grid->addWidget(row.rate, r, 7);
                grid->addWidget(row.amount, r, 8);
                state->rows.append(row);
            }
            // Summary rows start below the last line: with 4 lines the first one is in row 5. The
            // three figures go under Used Qty, Rate and Amount.
            int r = int(lines.size()) + 1;
            for (const SummaryRow& s : c->consumedSummary()) {
                // The label is written only here, during a rebuild; later refreshes change the
                // three figures beside it.
                auto* label = cell(s.label, nullptr, true);
                grid->addWidget(label, r, 1);
                std::array<QPointer<CustomText>, 3> texts{cell(QString(), "summaryQty", true),
                                                          cell(QString(), "summaryRate", true),
                                                          cell(QString(), "summaryAmount", true)};
                // Tags each figure with its row's label, since the object names repeat from one
                // summary row to the next.
                for (auto& text : texts) text->setProperty("summary", s.label);
                grid->addWidget(texts[0], r, 3);
                grid->addWidget(texts[1], r, 7);
                grid->addWidget(texts[2], r, 8);
                state->summary.append(texts);
                ++r;
            }
            *body = w;
            column->addWidget(w);
            state->version = c->linesVersion();
        }
        // Net quantity comes from the line's own quantity, not from the two fields, and a missing
        // quantity or rate counts as 0. Valid indices follow from the rebuild test above, which
        // leaves one row per line.
        for (int i = 0; i < state->rows.size(); ++i) {
            ConsumedRow& row = state->rows[i];
            const EdLine& line = lines.at(i);
            if (row.net) row.net->setText(twoDecimals(line.quantity.value_or(0.0)));
            if (row.rate) row.rate->setText(plainQuantity(line.rate.value_or(0.0)));
            if (row.amount) row.amount->setText(c->fixed(voucherLineAmount(line)));
            if (row.pending != line.batchesPending && row.batches && state->grid) {
                // The button's colour is fixed when it is made: a new one takes the old one's place.
                QWidget* fresh = batchesButton(i, line.batchesPending);
                // The new button takes over the cell before the old one is retired, so the
                // position in the grid is still known. Storing the button and its state afterwards
                // stops the next refresh from exchanging it again.
                state->grid->replaceWidget(row.batches, fresh);
                retireWidget(row.batches);
                row.batches = fresh;
                row.pending = line.batchesPending;
            }
        }
        const QList<SummaryRow> summary = c->consumedSummary();
        // Stops at the shorter list, because the number of summary rows is not part of the rebuild
        // test and indexing must not run past either list.
        for (int s = 0; s < summary.size() && s < state->summary.size(); ++s) {
            if (state->summary[s][0]) state->summary[s][0]->setText(summary[s].quantity);
            if (state->summary[s][1]) state->summary[s][1]->setText(summary[s].rate);
            if (state->summary[s][2]) state->summary[s][2]->setText(summary[s].amount);
        }
    };
    controller->voucher.subscribe(t.frame, refresh);
    refresh();
    return t.frame;
}

namespace {

// Cards of label-value rows, then "Total" with three rows; laid out anew on every change.
QWidget* cardList(AddProductionVoucherController* controller, const char* name,
                  std::function<QList<QList<std::pair<QString, QString>>>(AddProductionVoucherController*)> cards,
                  std::function<QList<std::pair<QString, QString>>(AddProductionVoucherController*)> totals) {
    // The two callbacks deliver label and value pairs already formatted; this helper only arranges
    // them. They are called on each fill, so they should read the voucher afresh and keep nothing
    // between calls.
    QPointer<AddProductionVoucherController> c(controller);
    auto* holder = new QWidget;
    holder->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Shared by the copies of the closure, so each fill finds the widget the previous one put in
    // the column.
    auto shown = std::make_shared<QPointer<QWidget>>();
    // Returns a layout without a parent; the addLayout call of the user takes ownership of it.
    auto pair = [](const QString& label, const QString& value) {
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
        auto* v = new CustomText(value, {.size = 13, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter});
        // Stores the label on the value, so one figure can be found among many that look alike.
        v->setProperty("figure", label);
        row->addWidget(v, 1);
        return row;
    };
    // There is no version check as in the tables: the cards hold no inputs, so a rebuild cannot
    // disturb typing.
    auto fill = [c, column, shown, cards, totals, pair] {
        if (!c) return;
        retireFromLayout(column, *shown);
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        for (const auto& card : cards(c)) {
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("lineCard"));
            auto* b = new QVBoxLayout(box);
            b->setContentsMargins(0, 4, 0, 4);
            for (const auto& [label, value] : card) b->addLayout(pair(label, value));
            v->addWidget(box);
            // Every card is followed by a divider, the last one too, which sets it off from the
            // total. Without lines only the total part appears.
            v->addWidget(dividerLine());
        }
        v->addWidget(new CustomText(QStringLiteral("Total"), {.size = 14, .weight = 600}));
        auto* total = new QWidget;
        total->setObjectName(QStringLiteral("lineTotals"));
        auto* tv = new QVBoxLayout(total);
        tv->setContentsMargins(0, 0, 0, 0);
        for (const auto& [label, value] : totals(c)) tv->addLayout(pair(label, value));
        v->addWidget(total);
        *shown = w;
        column->addWidget(w);
    };
    controller->voucher.subscribe(holder, fill);
    fill();
    return holder;
}

}  // namespace

// The quantity is the text of the line's input controller, exactly as it stands there, while rate
// and amount come from the line itself.
QWidget* itemsProducedListView(AddProductionVoucherController* controller) {
    return cardList(
        controller, "ItemsProducedListView",
        [](AddProductionVoucherController* c) {
            QList<QList<std::pair<QString, QString>>> out;
            const QList<EdLine>& lines = c->voucher.value().generatedLines;
            for (int i = 0; i < lines.size(); ++i) {
                const EdLine& l = lines.at(i);
                // A line beyond the end of the controllers shows a blank quantity instead of
                // reading out of range.
                const QString qty = i < int(c->producedLineInputs.qtyControllers.size())
                                        ? c->producedLineInputs.qtyControllers.at(i)->text()
                                        : QString();
                out.append({{QStringLiteral("Item:"), voucherLineItem(l)},
                            {QStringLiteral("Qty:"), qty},
                            {QStringLiteral("Unit:"), voucherLineUnit(l)},
                            {QStringLiteral("Rate:"), twoDecimals(l.rate.value_or(0.0))},
                            {QStringLiteral("Amount:"), twoDecimals(voucherLineAmount(l))}});
            }
            return out;
        },
        [](AddProductionVoucherController* c) {
            const production_voucher_model::LineTotals t =
                production_voucher_model::lineTotals(c->voucher.value().generatedLines);
            return QList<std::pair<QString, QString>>{{QStringLiteral("Qty:"), plainQuantity(t.quantity)},
                                                      {QStringLiteral("Rate:"), plainQuantity(t.rate)},
                                                      {QStringLiteral("Amount:"), plainQuantity(t.amount)}};
        });
}

// Everything on these cards is read from the voucher's lines, including the quantity, which the
// produced cards take from the input text.
QWidget* itemsConsumedListView(AddProductionVoucherController* controller) {
    return cardList(
        controller, "ItemsConsumedListView",
        [](AddProductionVoucherController* c) {
            QList<QList<std::pair<QString, QString>>> out;
            for (const EdLine& l : c->voucher.value().consumedLines)
                out.append({{QStringLiteral("Item:"), voucherLineItem(l)},
                            {QStringLiteral("Qty:"), plainQuantity(l.quantity.value_or(0.0))},
                            {QStringLiteral("Unit:"), voucherLineUnit(l)},
                            {QStringLiteral("Rate:"), twoDecimals(l.rate.value_or(0.0))},
                            {QStringLiteral("Amount:"), twoDecimals(voucherLineAmount(l))}});
            return out;
        },
        [](AddProductionVoucherController* c) {
            // Quantities of 2, none and 3.5 add up to 5.5, as a line without a quantity counts 0.
            // Amounts are added up unrounded and formatted afterwards.
            double q = 0, a = 0;
            for (const EdLine& l : c->voucher.value().consumedLines) {
                q += l.quantity.value_or(0.0);
                a += voucherLineAmount(l);
            }
            // The rate is the controller's raw materials cost and not a sum over the line rates.
            return QList<std::pair<QString, QString>>{
                {QStringLiteral("Qty:"), plainQuantity(q)},
                {QStringLiteral("Rate:"), plainQuantity(c->totalRawMaterialsCost())},
                {QStringLiteral("Amount:"), plainQuantity(a)}};
        });
}

}  // namespace kemora::add_production_voucher
