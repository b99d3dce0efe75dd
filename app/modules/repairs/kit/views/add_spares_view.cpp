/*
 * Builds the form that collects spare lines for a job sheet, in a large and a small layout, and
 * opens it as a dialog. Both layouts work on the one AddSparesController in the Registry: the
 * entry fields are bound to its text and focus objects, the buttons call its handlers, and the
 * table or the cards are drawn again when itemLines changes. openAddSparesForm empties the
 * controller, gives it the job sheet, shows the view and waits. A save closes through closeSaved
 * with true, which becomes the result of openAddSparesForm.
 */
#include "app/modules/repairs/kit/views/add_spares_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/kit/helpers/spare_line_texts.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

QLabel* label(const QString& t, double size = 13, int weight = 400, const QString& name = {}) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The line-note dialog: "Done" hands back the text; any other close keeps the note.
void editLineNote(AddSparesController* c, int index, bool small) {
    // QList::value gives a default line for an index out of range, so the dialog then opens with
    // an empty note instead of reading past the list.
    const QString current = c->itemLines.value().value(index).lineNote.value_or(QString());
    QPointer<AddSparesController> guard(c);
    Navigator* nav = Navigator::instance();
    const QWidget* host = nav ? nav->host() : nullptr;
    // The dialog takes 30% of the window, with a floor of 320 by 240. On the fallback size that is
    // 410 wide, while the height of 230 is raised to 240.
    const QSize window = host ? host->size() : QSize(1366, 768);
    CustomDialogue::showAdaptiveDialogue(
        nullptr,
        [current, small] {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("lineNoteDialog"));
            auto* column = new QVBoxLayout(page);
            column->addWidget(label(QStringLiteral("Note"), 15, 600));
            auto* edit = new QPlainTextEdit(current);
            edit->setObjectName(QStringLiteral("lineNoteField"));
            // The height follows the font: with a line spacing of 16 the field is 5 * 16 + 12 = 92
            // high on the small layout and 2 * 16 + 12 = 44 on the large one.
            edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * (small ? 5 : 2) + 12);
            column->addWidget(new FormChildWithTitle(QStringLiteral("Add IMEI / SN / Note"), edit));
            auto* done = new SaveButton(QStringLiteral("Done"),
                                        [edit] {
                                            if (Navigator* nav = Navigator::instance()) nav->back(edit->toPlainText());
                                        },
                                        {200, 45});
            done->setObjectName(QStringLiteral("doneButton"));
            column->addWidget(done, 0, Qt::AlignHCenter);
            column->addStretch(1);
            return page;
        },
        [guard, index](const QVariant& value) {
            // The type is tested, not the text, because a note cleared by the user is still a
            // string and has to reach the controller. A test for an empty text would make it
            // impossible to remove a note.
            if (guard && value.typeId() == QMetaType::QString) guard->updateLineNoteHandler(index, value.toString());
        },
        qMax(320, qRound(window.width() * 0.3)), qMax(240, qRound(window.height() * 0.3)));
}

// One number field of the entry row, bound to the controller's own text and focus objects, so what
// is typed needs no copying before Add. `next` names the field that follows: quantity leads to
// cost, cost to billable, and billable passes null because it ends the chain.
QWidget* entryField(TextController* text, FocusNode* focus, FocusNode* next, const QString& hint, const QString& name,
                    bool decimal) {
    InputFieldOptions o{.controller = text,
                        .hintText = hint,
                        .focusNode = focus,
                        .nextfocusNode = next,
                        .required = false,
                        .keyboardType = InputKind::decimal};
    if (decimal) o.inputformatter = {&decimalOnlyInput};
    o.textAlign = Qt::AlignCenter;
    auto* f = new CustomInputFormField(o);
    f->setObjectName(name);
    return f;
}

QWidget* productPicker(AddSparesController* c, const QString& hint) {
    QPointer<AddSparesController> guard(c);
    auto* picker = ProductDropDownSearch({&c->productName, &c->productFocusNode, &c->qtyFocusNode},
                                         [guard](const ProductModel& p) {
                                             if (!guard) return;
                                             // The task is not awaited, so the focus moves on to
                                             // the quantity even while the handler still has work
                                             // pending.
                                             auto task = guard->selectProductHandler(p);
                                             Q_UNUSED(task);
                                             guard->qtyFocusNode.requestFocus();
                                         },
                                         {.hintText = hint, .withoutExpenseItems = true});
    picker->setObjectName(QStringLiteral("spareProductPicker"));
    return picker;
}

QWidget* addButton(AddSparesController* c, bool large) {
    QPointer<AddSparesController> guard(c);
    auto* add = new SaveButton(QStringLiteral("Add"),
                               [guard, large]() {
                                   if (!guard) return;
                                   auto task = guard->confirmAddProductHandler();
                                   Q_UNUSED(task);
                                   // Only the large layout goes back to the product search, ready
                                   // for the next line. This too happens without waiting for the
                                   // handler, whatever its outcome.
                                   if (large) guard->productFocusNode.requestFocus();
                               },
                               {90, 40});
    add->setObjectName(QStringLiteral("addLineButton"));
    return add;
}

// The stepper of one line. Its figure is a plain label that the buttons do not touch: they only
// call the controller, and a new figure appears when itemLines changes and the line is drawn again
// with a new stepper.
QWidget* qtyStepper(AddSparesController* c, int index, double qty) {
    QPointer<AddSparesController> guard(c);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* minus = new RoundedIconButton(
        IconKind::minusCircle,
        {.iconColor = Qt::white, .circleColor = QColor::fromRgba(0xFFF6761A), .onTap = [guard, index] {
             if (guard) guard->qtyDecrement(index);
         }});
    minus->setObjectName(QStringLiteral("qtyMinus"));
    // Here 2 reads "2" and 1.5 reads "1.5". Both callers turn a missing quantity into 0 first, so
    // the box shows "0" and is not left blank.
    auto* shown = label(repairs_kit::spareQuantityText(qty), 13, 600, QStringLiteral("lineQty"));
    shown->setAlignment(Qt::AlignCenter);
    shown->setFixedWidth(50);
    // HexArgb keeps the 25% opacity in the colour's name; the default form, #RRGGBB, would drop it
    // and draw a solid border.
    shown->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 5px; padding: 4px; }")
                             .arg(withOpacity(inkColor(), 0.25).name(QColor::HexArgb)));
    auto* plus = new RoundedIconButton(
        IconKind::add, {.iconColor = Qt::white, .circleColor = ThemeHelper::primaryColor(), .onTap = [guard, index] {
                            if (guard) guard->qtyIncrement(index);
                        }});
    plus->setObjectName(QStringLiteral("qtyPlus"));
    row->addWidget(minus);
    row->addWidget(shown);
    row->addWidget(plus);
    return box;
}

QWidget* statusLabel(const QString& status) {
    auto* l = label(status, 11, 500, QStringLiteral("lineStatus"));
    l->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: #F6761A; border-radius: 4px; padding: 2px 6px; }"));
    // Maximum width keeps the badge as narrow as its text; otherwise the column would stretch the
    // coloured background across the whole cell.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QWidget* linesTable(AddSparesController* c) {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("spareLinesTable"));
    auto* grid = new QGridLayout(table);
    QPointer<AddSparesController> guard(c);
    const auto rebuild = [guard, grid] {
        vouchers_kit::retireLayoutItems(grid);
        // QGridLayout remembers a row's stretch after its items are gone. With three lines the
        // stretch sits on row 5; with a fourth line the total moves to row 5 and would be pulled
        // tall if the old stretch stayed.
        for (int r = 0; r < grid->rowCount(); ++r) grid->setRowStretch(r, 0);  // the last drawing's spare row
        // The old rows are retired before this check, so a table whose controller is gone ends up
        // empty and keeps no buttons.
        if (!guard) return;
        const QStringList heads{QStringLiteral("S/n"),  QStringLiteral("Item Name"), QStringLiteral("Qty"),
                                QStringLiteral("Cost"), QStringLiteral("Billable"),  QString()};
        for (int i = 0; i < heads.size(); ++i) {
            QLabel* h = label(heads[i], 12, 600);
            if (heads[i].isEmpty()) {  // the remove column is headed by the bin icon its rows carry
                h->setObjectName(QStringLiteral("removeHead"));
                h->setPixmap(iconPixmap(IconKind::remove, inkColor(), 16, h->devicePixelRatioF()));
                h->setAlignment(Qt::AlignCenter);
            }
            h->setStyleSheet(QStringLiteral("QLabel { background: %1; padding: 6px; }")
                                 .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
            grid->addWidget(h, 0, i);
        }
        // The other columns keep a stretch of 0, so spare width goes to the item name.
        grid->setColumnStretch(1, 4);
        const QList<SparesUsedModel> lines = guard->itemLines.value();
        for (int r = 0; r < lines.size(); ++r) {
            const SparesUsedModel& line = lines[r];
            // Row 0 holds the headings, so line r is drawn in row r + 1 and numbered the same way,
            // while the callbacks below pass the zero-based r to the controller.
            grid->addWidget(label(QString::number(r + 1)), r + 1, 0);
            auto* item = new QWidget;
            auto* column = new QVBoxLayout(item);
            column->setContentsMargins(0, 4, 0, 4);
            auto* top = new QHBoxLayout;
            top->addWidget(label(line.item ? line.item->name.value_or(QString()) : QString(), 13, 500,
                                 QStringLiteral("lineName")));
            // The mark only tells the user that the line is hidden; the line keeps its row and its
            // buttons. The small layout's cards carry no such mark.
            if (line.isHidden.value_or(false)) {
                auto* hidden = new QLabel;
                hidden->setObjectName(QStringLiteral("lineHidden"));
                hidden->setPixmap(
                    iconPixmap(IconKind::eyeOff, withOpacity(inkColor(), 0.5), 14, item->devicePixelRatioF()));
                top->addWidget(hidden);
            }
            auto* note = new RoundedIconButton(
                IconKind::info,
                {.iconColor = ThemeHelper::primaryColor(), .circleColor = Qt::transparent, .onTap = [guard, r] {
                     if (guard) editLineNote(guard, r, false);
                 }});
            note->setObjectName(QStringLiteral("lineNoteButton"));
            top->addWidget(note);
            top->addStretch(1);
            column->addLayout(top);
            if (line.lineNote && !line.lineNote->isEmpty()) {
                QLabel* n = label(*line.lineNote, 11, 400, QStringLiteral("lineNote"));
                n->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
                column->addWidget(n);
            }
            if (line.currentStatus && !line.currentStatus->isEmpty())
                column->addWidget(statusLabel(*line.currentStatus));
            grid->addWidget(item, r + 1, 1);
            grid->addWidget(qtyStepper(guard, r, line.qty.value_or(0)), r + 1, 2);
            // Cost and billable keep the decimals they have, 1500 as "1500.0" and 1499.5 as
            // "1499.5"; a missing amount reads "0.0".
            grid->addWidget(
                label(repairs_kit::plainAmountText(line.cost.value_or(0)), 13, 400, QStringLiteral("lineCost")), r + 1,
                3);
            grid->addWidget(label(repairs_kit::plainAmountText(line.salePrice.value_or(0)), 13, 400,
                                  QStringLiteral("lineBillable")),
                            r + 1, 4);
            auto* remove = new RoundedIconButton(
                IconKind::remove,
                {.iconColor = QColor::fromRgba(0xFFEB6363), .circleColor = Qt::transparent, .onTap = [guard, r] {
                     if (guard) guard->removeItemLineHandler(r);
                 }});
            remove->setObjectName(QStringLiteral("removeLine"));
            grid->addWidget(remove, r + 1, 5);
        }
        // The total row comes right after the lines: row 4 for three lines, row 1, directly under
        // the headings, for none.
        const int last = int(lines.size()) + 1;
        grid->addWidget(label(QStringLiteral("Total"), 13, 600), last, 1);
        // Totals have fixed decimals, unlike the rows above: a quantity of 3 reads "3.0" and a
        // cost of 1500 reads "1500.00". The sums come from the controller, so they are not added
        // up a second time here.
        grid->addWidget(label(QString::number(guard->totalQty(), 'f', 1), 13, 600, QStringLiteral("totalQty")), last,
                        2);
        grid->addWidget(label(QString::number(guard->totalCost(), 'f', 2), 13, 600, QStringLiteral("totalCost")), last,
                        3);
        grid->addWidget(
            label(QString::number(guard->totalSalePrice(), 'f', 2), 13, 600, QStringLiteral("totalSalePrice")), last,
            4);
        // An empty row below the total takes the spare height, which keeps a short table together
        // at the top.
        grid->setRowStretch(last + 1, 1);
    };
    rebuild();
    // The first drawing is made by the direct call above; from here on a change of itemLines
    // brings the next one.
    c->itemLines.subscribe(table, rebuild);
    return table;
}

// The small layout's counterpart of linesTable, redrawn in the same way, with one card for each
// line. It shows the billable price but neither the cost nor any totals.
QWidget* linesList(AddSparesController* c) {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("spareLinesList"));
    auto* column = new QVBoxLayout(list);
    QPointer<AddSparesController> guard(c);
    const auto rebuild = [guard, column] {
        vouchers_kit::retireLayoutItems(column);
        if (!guard) return;
        const QList<SparesUsedModel> lines = guard->itemLines.value();
        for (int r = 0; r < lines.size(); ++r) {
            const SparesUsedModel& line = lines[r];
            auto* card = new QWidget;
            card->setObjectName(QStringLiteral("spareLineCard"));
            card->setAttribute(Qt::WA_StyledBackground);
            // The rule selects the card by its object name, so the background and the rounded
            // corners do not spread to the labels and buttons inside. Renaming the card means
            // changing the selector too.
            card->setStyleSheet(
                QStringLiteral("#spareLineCard { background: %1; border-radius: 8px; }")
                    .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3)).name()));
            auto* row = new QHBoxLayout(card);
            auto* left = new QVBoxLayout;
            QLabel* name =
                label(line.item ? line.item->name.value_or(QString()) : QString(), 13, 500, QStringLiteral("lineName"));
            name->setWordWrap(true);
            // A long name wraps and is cut off after three lines: with a line spacing of 16 the
            // limit is 3 * 16 + 2 = 50.
            name->setMaximumHeight(QFontMetrics(name->font()).lineSpacing() * 3 + 2);
            left->addWidget(name);
            auto* price = new QHBoxLayout;
            // Two fixed decimals here, so 1500 reads "1500.00" where the table shows "1500.0".
            price->addWidget(
                label(QString::number(line.salePrice.value_or(0), 'f', 2), 12, 400, QStringLiteral("lineBillable")));
            auto* note = new RoundedIconButton(
                IconKind::info,
                {.iconColor = ThemeHelper::primaryColor(), .circleColor = Qt::transparent, .onTap = [guard, r] {
                     // The last argument asks for the taller, five-line note field.
                     if (guard) editLineNote(guard, r, true);
                 }});
            note->setObjectName(QStringLiteral("lineNoteButton"));
            price->addWidget(note);
            if (line.currentStatus && !line.currentStatus->isEmpty())
                price->addWidget(statusLabel(*line.currentStatus));
            price->addStretch(1);
            left->addLayout(price);
            row->addLayout(left, 1);
            row->addWidget(qtyStepper(guard, r, line.qty.value_or(0)));
            column->addWidget(card);
        }
        // The stretch at the end keeps a few cards at the top instead of spreading them over the
        // height.
        column->addStretch(1);
    };
    rebuild();
    c->itemLines.subscribe(list, rebuild);
    return list;
}

// Every close empties the form; a close after a save the server took gives true.
void closeForm(AddSparesController* c, bool saved) {
    // The form is emptied before it closes, so the holds-data test set in openAddSparesForm finds
    // nothing left to ask about. A controller that is already gone does not stop the close.
    if (c) c->resetHandler();
    if (Navigator* nav = Navigator::instance()) nav->back(saved);
}

// Cancel: on the form's own page the back gesture, which asks before the entries go; over a job
// sheet (a dialog of its own) it empties the form and closes it.
void cancelSparesForm(AddSparesController* c) {
    Navigator* nav = Navigator::instance();
    // Without a navigator the second branch runs: closeForm still empties the form and then has
    // nothing to close.
    if (nav && !nav->isDialogOnTop())
        guardedBack();
    else
        closeForm(c, false);
}

QWidget* largeLayout(AddSparesController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddSparesLargeView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    // The number is read once, while the layout is built, and does not follow later changes. The
    // job sheet has to be in the controller before this runs.
    column->addWidget(label(QStringLiteral("Add Spares - ") + c->jobSheet.value().jobSheetNo.value_or(QString()), 16,
                            600, QStringLiteral("addSparesTitle")));
    auto* entry = new QHBoxLayout;
    entry->setAlignment(Qt::AlignBottom);
    // The stretch factors give the product search five shares of the row against one for each
    // number field and for Add; the switch has none and keeps its own width.
    entry->addWidget(new FormChildWithTitle(QStringLiteral("Search Product"), productPicker(c, QString())), 5);
    entry->addWidget(new FormChildWithTitle(QStringLiteral("Qty"),
                                            entryField(&c->quantity, &c->qtyFocusNode, &c->purchasePriceFocusNode,
                                                       QStringLiteral("qty"), QStringLiteral("qtyField"), true)),
                     1);
    entry->addWidget(
        new FormChildWithTitle(QStringLiteral("Cost"),
                               entryField(&c->purchasePrice, &c->purchasePriceFocusNode, &c->salePriceFocusNode,
                                          QStringLiteral("Cost"), QStringLiteral("costField"), true)),
        1);
    entry->addWidget(
        new FormChildWithTitle(QStringLiteral("Billabe"),
                               entryField(&c->salePrice, &c->salePriceFocusNode, nullptr, QStringLiteral("Billabe"),
                                          QStringLiteral("billableField"), true)),
        1);
    QPointer<AddSparesController> guard(c);
    // The switch starts from the controller's value and reports each flip back to it. The second
    // argument of setHidden is true here and false on the small layout.
    auto* hidden = new CustomSwitch(c->isHidden.value(), [guard](bool on) {
        if (guard) guard->setHidden(on, true);
    });
    hidden->setObjectName(QStringLiteral("hiddenSwitch"));
    // The other direction: a change made in the controller, such as a reset, must move the switch
    // as well. After a flip by the user both sides are already equal, and the comparison ends the
    // round trip there.
    c->isHidden.subscribe(hidden, [hidden, guard] {
        if (guard && hidden->value() != guard->isHidden.value()) hidden->setValue(guard->isHidden.value());
    });
    entry->addWidget(new FormChildWithTitle(QStringLiteral("Hidden"), hidden));
    entry->addWidget(addButton(c, true), 1, Qt::AlignBottom);
    column->addLayout(entry);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The first nested QWidget in the selector is the scroll area's viewport and the second is the
    // content, so both let the page's background through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(linesTable(c));
    column->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // No check of the guard is needed here, because closeForm accepts a null controller.
    auto* cancel = new CancelButton([guard] { cancelSparesForm(guard); }, QStringLiteral("Cancel"), {200, 45});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [guard] {
                                    // Nothing is closed here: the form stays open after the press
                                    // until closeSaved, set in addSparesView, is called.
                                    if (guard) guard->saveHandler();
                                },
                                {200, 45});
    save->setObjectName(QStringLiteral("saveButton"));
    // Save follows isLoading, so it cannot be pressed again while a request is under way; the
    // cover added below follows the same flag.
    disableWhile(save, c->isLoading);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    busyCover(page, QStringLiteral("addSparesBusy"), c->isLoading);
    return page;
}

// The narrow form: the entry fields in a card over several rows, then the line cards. It binds the
// same text and focus objects as largeLayout, so what is typed belongs to the controller and not
// to either layout. Object names are shared as well; only the page names differ.
QWidget* smallLayout(AddSparesController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("AddSparesSmallView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 8, 12, 8);
    QLabel* title = label(QStringLiteral("Add Spares"), 16, 600, QStringLiteral("addSparesTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("spareEntryCard"));
    auto* e = new QVBoxLayout(entry);
    e->addWidget(new FormChildWithTitle(QStringLiteral("Product"), productPicker(c, QStringLiteral("Search Product"))));
    auto* first = new QHBoxLayout;
    first->addWidget(new FormChildWithTitle(QStringLiteral("Quantity"),
                                            entryField(&c->quantity, &c->qtyFocusNode, &c->purchasePriceFocusNode,
                                                       QStringLiteral("Qty"), QStringLiteral("qtyField"), true)),
                     1);
    first->addWidget(
        new FormChildWithTitle(QStringLiteral("Purchase Price"),
                               entryField(&c->purchasePrice, &c->purchasePriceFocusNode, &c->salePriceFocusNode,
                                          QStringLiteral("Cost"), QStringLiteral("costField"), true)),
        2);
    e->addLayout(first);
    auto* second = new QHBoxLayout;
    second->addWidget(
        new FormChildWithTitle(QStringLiteral("Sale Price"),
                               entryField(&c->salePrice, &c->salePriceFocusNode, nullptr, QStringLiteral("Billabe"),
                                          QStringLiteral("billableField"), true)),
        2);
    QPointer<AddSparesController> guard(c);
    auto* hide = new CustomSwitch(c->isHidden.value(), [guard](bool on) {
        if (guard) guard->setHidden(on, false);
    });
    hide->setObjectName(QStringLiteral("hiddenSwitch"));
    c->isHidden.subscribe(hide, [hide, guard] {
        if (guard && hide->value() != guard->isHidden.value()) hide->setValue(guard->isHidden.value());
    });
    second->addWidget(new FormChildWithTitle(QStringLiteral("Hide"), hide));
    // With false, Add leaves the focus where it is.
    second->addWidget(addButton(c, false), 0, Qt::AlignBottom);
    e->addLayout(second);
    column->addWidget(entry);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(linesList(c));
    column->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new CancelButton([guard] { cancelSparesForm(guard); }, QStringLiteral("Cancel"), {200, 45, true});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [guard] {
                                    if (guard) guard->saveHandler();
                                },
                                {200, 45, true});
    save->setObjectName(QStringLiteral("saveButton"));
    disableWhile(save, c->isLoading);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    column->addLayout(buttons);
    busyCover(page, QStringLiteral("addSparesBusy"), c->isLoading);
    return page;
}

// Puts the question to the user and waits for the answer, which the two callbacks send back
// through the navigator. The question is taken by value because the coroutine is suspended while
// the popup is open, and a reference could outlive its text.
QCoro::Task<bool> askOutOfStock(QString question) {
    const NavResult answer = co_await ConfirmationHelper::confirmationPopup(
        question,
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    // A popup closed without an answer counts as no.
    co_return answer && answer->toBool();
}

}  // namespace

AddSparesController* newAddSparesController() {
    auto* c = new AddSparesController;
    // The controller asks for a batch and for the out-of-stock confirmation through these two
    // hooks. They are set in this factory because both functions below register the controller
    // with it, so whichever runs first, the hooks are there.
    c->chooseBatch = [](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches));
    };
    c->confirmOutOfStock = &askOutOfStock;
    return c;
}

QWidget* addSparesView() {
    Registry& r = Registry::instance();
    // An existing controller is kept. That is how the view built inside openAddSparesForm gets the
    // one already holding the job sheet.
    r.lazyPutIfMissing<AddSparesController>(&newAddSparesController);
    QPointer<AddSparesController> c(r.find<AddSparesController>());
    // The callback is stored in the controller it refers to; a QPointer does not own its object,
    // so the two do not keep each other alive.
    if (c) c->closeSaved = [c] { closeForm(c, true); };
    // The builders can run after the controller is gone, in which case they return an empty
    // widget, never null.
    auto* view = new ResponsiveWidget([c]() -> QWidget* { return c ? largeLayout(c) : new QWidget; }, {},
                                      [c]() -> QWidget* { return c ? smallLayout(c) : new QWidget; });
    view->setObjectName(QStringLiteral("AddSparesView"));
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

QCoro::Task<bool> openAddSparesForm(bool asBottomSheet, JobSheetModel jobSheet) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddSparesController>(&newAddSparesController);
    AddSparesController* c = r.find<AddSparesController>();
    Navigator* nav = Navigator::instance();
    if (!c || !nav) co_return false;
    // The controller may still hold entries from an earlier use, so it is emptied first and given
    // the job sheet second. Both come before the dialog, since the large title reads the job sheet
    // number while it is built.
    c->resetHandler();
    c->setDataOnInit(jobSheet);
    const QWidget* host = nav->host();
    const QSize window = host ? host->size() : QSize(1366, 768);
    QPointer<AddSparesController> guard(c);
    // Escape is its Cancel: it asks first once a line is picked.
    DialogOptions options{.dismissible = false, .closeOnEscape = true};
    if (asBottomSheet) {
        options.bottomSheet = true;
        options.margins = QMargins();  // the whole window
    }
    auto open = nav->showDialog(
        [asBottomSheet, window, guard] {
            QWidget* view = addSparesView();
            // A picked product counts as data even before it is added as a line; a quantity or a
            // price typed alone does not.
            Navigator::setHoldsData(
                view, [guard] { return guard && (!guard->itemLines.value().isEmpty() || guard->product); });
            view->setFocus();
            // The frame's size is worked out from the size handed in: a bottom sheet takes all of
            // it, a dialog 90%, so 1366 by 768 gives 1229 by 691.
            return makeDialogFrame(view, dialogBackground(), [asBottomSheet](QSize w) {
                return asBottomSheet ? w : QSize(qRound(w.width() * 0.9), qRound(w.height() * 0.9));
            });
            Q_UNUSED(window);
        },
        options);
    const NavResult result = co_await std::move(open);
    // closeForm has already emptied the form on its own path; this covers the other ways of
    // closing. The guard is tested again because the controller may have gone during the wait.
    if (guard) guard->resetHandler();  // however it closed
    // A close without a value gives false, so the caller sees true only when the dialog handed
    // back true.
    co_return result && result->toBool();
}

}  // namespace kemora::repairs_kit
