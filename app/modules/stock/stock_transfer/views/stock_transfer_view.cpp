/*
 * Builds the screens for stock transfers: a list as a grid or as cards, and the form that adds or
 * edits one transfer. Both list layouts share one registered list controller, whose records feed
 * the rows and whose callbacks open the form or start a delete. The form page owns a controller of
 * its own for as long as it is open; the fields write into that controller's text holders, and its
 * signals redraw the lines and the totals. Leaving a figure cell or pressing Enter in it sends the
 * line back to the controller to be worked out. The factories at the end join controllers to
 * navigation and dialogs.
 */
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/stock/kit/widgets/stock_list_parts.h"
#include "app/modules/stock/stock_transfer/bindings/stock_transfer_binding.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::stock_transfer {

namespace {

// Names the export only; the bar above the list has its own plural title.
const QString kTransferTitle = QStringLiteral("Stock Transfer");

// The view and each of its layouts call this, so the binding runs more than once and has to cope
// with a controller that is already registered.
StockTransferController* transferList() {
    StockTransferBinding::dependencies();
    return Registry::instance().find<StockTransferController>();
}

// The rupee sign stands in both when there is no session and when the session's currency has no
// symbol. A symbol that is set but empty is used as it is.
QString transferCurrencySymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
}

// Only draws the two rounds. Clicks on them are picked up by watchEditDeleteRounds in the large
// view, so the drawing and the click areas both have to come from the same kit.
void paintTransferActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    stock_kit::paintEditDeleteRounds(p, cell, row, ThemeHelper::primaryColor());
}

// Both layouts get the title and the refresh. Export, its totals and the add button are set for
// the large layout alone; the small one adds through its round button instead. The callbacks hold
// a QPointer because the bar can outlive the controller.
QWidget* transferBar(StockTransferController* c, bool large) {
    QPointer<StockTransferController> self(c);
    stock_kit::ListBarOptions o{.title = QStringLiteral("Stock Transfers"), .refresh = [self] {
                                    if (self) fire(self->getData());
                                }};
    if (large) {
        o.grid = &c->grid;
        o.controller = c;
        o.exportTitle = kTransferTitle;
        // These are column keys, the same two columns that carry a sum in the grid's footer.
        o.excelTotals = {QStringLiteral("qty"), QStringLiteral("amount")};
        o.addTitle = QStringLiteral("Add");
        o.add = [self] {
            if (!self) return;
            Q_ASSERT(self->openForm);
            // An empty optional asks for a blank form; a record would open it for editing.
            if (self->openForm) self->openForm(std::nullopt);
        };
    }
    auto* bar = stock_kit::listBar(backControl(), o);
    auto* holder = new QWidget;
    holder->setLayout(bar);
    bar->setContentsMargins(0, 0, 0, 0);
    return holder;
}

QWidget* transferLargeView() {
    StockTransferController* c = transferList();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockTransferLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    column->addWidget(transferBar(c, true));
    // The painter has to be set before the columns are copied for the rows and before the grid is
    // built below, or the copy would go without it.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == u"action") col.painter = paintTransferActions;
    // The records, shown through one model for the view's life; each row numbered by its place.
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(
        columns, c->stockTransfers,
        [](const QList<GridColumn>& cols, const StockTransferModel& r, qsizetype i) {
            // The index counts from 0 and the serial number from 1, so the record at index 0 is
            // shown as 1.
            return stockTransferRow(cols, r, int(i) + 1);
        },
        view);
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::localPaging, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("StockTransferTable"));
    QPointer<StockTransferController> self(c);
    stock_kit::watchEditDeleteRounds(
        list, c, &c->grid, [self](const QString& id) { self->edit(id); },
        [self](const QString& id) { self->deleteHandler(id); });
    column->addWidget(list, 1);
    return view;
}

// The index must lie within the list. The record is held by reference only while the card is being
// built; the buttons keep a copy of its id and look the record up again when clicked, so a list
// replaced in between does no harm.
QWidget* transferCard(StockTransferController* c, int index) {
    const StockTransferModel& t = c->stockTransfers.at(index);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("transferCard"));
    card->setStyleSheet(
        QStringLiteral("#transferCard { border: 1px solid rgba(128,128,128,70); border-radius: 10px; }"));
    auto* column = new QVBoxLayout(card);
    const QStringList lines = transferCardLines(
        t.voucherNo.value_or(QString()), t.location ? t.location->name.value_or(QString()) : QString(),
        t.toLocation ? t.toLocation->name.value_or(QString()) : QString(),
        t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(), transferQuantity(t),
        transferCurrencySymbol(), t.finalTotal.value_or(0));
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines.at(i));
        label->setObjectName(QStringLiteral("transferCardLine"));
        label->setWordWrap(true);
        // Index 3 is the date in the order transferCardLines returns. If a line is added or moved
        // there, this number must follow, or the calendar icon lands beside another text.
        if (i != 3) {
            column->addWidget(label);
            continue;
        }
        // The date after a calendar icon.
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        auto* icon = new QLabel;
        icon->setPixmap(
            iconPixmap(IconKind::calendar, card->palette().color(QPalette::WindowText), 14, card->devicePixelRatioF()));
        row->addWidget(icon);
        row->addWidget(label, 1);
        column->addLayout(row);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const QString id = t.id.value_or(QString());
    QPointer<StockTransferController> self(c);
    // The first pass makes the edit button and the second the delete button. The flag is captured
    // by value, so each click handler keeps the one it was made with.
    for (bool edit : {true, false}) {
        auto* b = new QPushButton;
        b->setToolTip(edit ? QStringLiteral("Edit") : QStringLiteral("Delete"));
        b->setIcon(makeIcon(edit ? IconKind::edit : IconKind::remove, Qt::white, 18));
        b->setIconSize(QSize(18, 18));
        b->setObjectName(edit ? QStringLiteral("transferEdit") : QStringLiteral("transferDelete"));
        b->setFixedSize(36, 36);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 18px; }")
                             .arg(edit ? ThemeHelper::primaryColor().name() : stock_kit::deleteRoundColor().name()));
        QObject::connect(b, &QPushButton::clicked, card, [self, id, edit] {
            if (!self) return;
            if (edit)
                self->edit(id);
            else
                self->deleteHandler(id);
        });
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    return card;
}

QWidget* transferSmallView() {
    StockTransferController* c = transferList();
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockTransferMobileScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    column->addWidget(transferBar(c, false));
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* cards = pane.body;
    auto* cardColumn = pane.column;
    column->addWidget(scroll, 1);
    QPointer<StockTransferController> self(c);
    // Every change of the list throws away all the cards and builds them anew, which keeps the
    // index given to each card in step with the list. The stretch at the end takes up spare
    // height, so a few cards stay at the top instead of spreading out.
    auto rebuild = [self, cards, cardColumn] {
        if (!self) return;
        deleteLayoutRowsLater(cardColumn);
        for (int i = 0; i < self->stockTransfers.size(); ++i) cardColumn->addWidget(transferCard(self, i));
        cardColumn->addStretch(1);
        Q_UNUSED(cards);
    };
    c->stockTransfers.subscribe(view, rebuild);
    // The subscription covers later changes; this call shows the records already held when the
    // layout is built, for instance after the window is narrowed.
    rebuild();
    auto* fab = new QPushButton(view);
    fab->setIcon(makeIcon(IconKind::add, Qt::white, 26));
    fab->setIconSize(QSize(26, 26));
    fab->setObjectName(QStringLiteral("newStockTransfer"));
    fab->setToolTip(QStringLiteral("New Stock Transfer"));
    fab->setFixedSize(56, 56);
    fab->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border-radius: 28px; font-size: 26px; }")
            .arg(ThemeHelper::primaryColor().name()));
    QObject::connect(fab, &QPushButton::clicked, view, [list = QPointer<StockTransferController>(c)] {
        if (!list) return;
        Q_ASSERT(list->openForm);
        if (list->openForm) list->openForm(std::nullopt);
    });
    // The button lies outside the layout and is placed by hand: 56 pixels of its own size plus a
    // margin of 20 make 76. In a view of 400 by 700 its corner goes to 324, 624. Raising it keeps
    // it above the scrolling cards.
    auto place = [view, fab] {
        fab->move(view->width() - 76, view->height() - 76);
        fab->raise();
    };
    // The view has no final size yet while it is being built, so the first placing waits for the
    // event loop.
    QTimer::singleShot(0, fab, place);
    // Moves the button again on each resize of the view. Returning false lets the event go on to
    // the view, which still needs it for its own layout.
    struct Placer : QObject {
        std::function<void()> f;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize) f();
            return false;
        }
    };
    auto* placer = new Placer;
    placer->f = place;
    // As a child of the view the filter is deleted with it, so the raw pointers held by the
    // placing function are not used beyond the view's life.
    placer->setParent(view);
    view->installEventFilter(placer);
    return view;
}

}  // namespace

// The order is relied on by transferCard, which treats the fourth line as the date. Missing values
// arrive here as empty text or 0, so there are always six lines and a card keeps its shape.
QStringList transferCardLines(const QString& voucherNo, const QString& from, const QString& to, const QString& date,
                              double qty, const QString& currency, double amount) {
    return {QStringLiteral("Voucher No: ") + voucherNo,
            QStringLiteral("From: ") + from,
            QStringLiteral("To:") + to,
            QStringLiteral(" Date: ") + date,
            QStringLiteral("Qty:") + pointNumberText(qty),
            QStringLiteral("Total Amount:") + currency + pointNumberText(amount)};
}

StockTransferView::StockTransferView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StockTransferView"));
    transferList();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are given as functions, so each is built when the responsive widget asks for it.
    // The middle one is left empty: there is no layout of its own for a medium width.
    auto* layouts = new ResponsiveWidget([] { return transferLargeView(); }, {}, [] { return transferSmallView(); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Stock Transfers")}, layouts, true));
}

AddStockTransferView::AddStockTransferView(QVariant arguments, QWidget* parent) : LinesFormPage(parent) {
    setObjectName(QStringLiteral("AddStockTransferView"));
    // Each opening works on a fresh controller, which lives as long as this page.
    Registry& r = Registry::instance();
    if (r.isRegistered<AddStockTransferController>()) r.remove<AddStockTransferController>(true);
    r.lazyPut<AddStockTransferController>(&newAddStockTransferController);
    // The controller is only registered as a factory so far and is built by the find below. The
    // arguments must therefore be in place first, or the new controller would start without them
    // and a stored transfer would open as a new one.
    AddStockTransferController::nextOpening = arguments;
    m_c = r.find<AddStockTransferController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new QWidget;
    buildForm(page);
    // The rights asked for depend on whether this is an edit, which the controller knows from its
    // arguments; it must exist before this line.
    layout->addWidget(
        new PermissionCheckerView(AddStockTransferController::getPermissions(m_c->isEdit.value()), page, true));
}

AddStockTransferView::~AddStockTransferView() {
    Registry& r = Registry::instance();
    // A later opening may already have put its own controller in the registry. Comparing with this
    // page's own pointer keeps a page that closes late from removing the controller of the newer
    // one.
    if (m_c && r.findIfRegistered<AddStockTransferController>() == m_c) r.remove<AddStockTransferController>(true);
}

void AddStockTransferView::buildForm(QWidget* page) {
    AddStockTransferController* c = m_c;
    QPointer<AddStockTransferController> self(c);
    Navigator* nav = Navigator::instance();
    // Read once while the form is built, so a later resize doesn't rearrange the fields. Without a
    // navigator or a host the wide arrangement is used. A host 767 wide gets the small one, 768
    // the wide one.
    const bool small = nav && nav->host() && nav->host()->width() < 768;
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    auto* title = stock_kit::formTitle(QStringLiteral("font-size: 18px; font-weight: 600;"));
    title->setText(c->isEdit.value() ? QStringLiteral("Edit Stock Transfer") : QStringLiteral("Add Stock Transfer"));
    root->addLayout(stock_kit::formTopBar(page, title));

    auto* header = new QGridLayout;
    header->setContentsMargins(12, 0, 12, 8);
    header->setHorizontalSpacing(12);
    auto* date = stock_kit::formDateField(this, QStringLiteral("transferDate"), &c->dateController, &c->dateFocusNode,
                                          c, &c->voucherNoFocusNode);
    auto* number = stock_kit::formTextField(this, QStringLiteral("transferVoucherNo"), &c->voucherNoController,
                                            &c->voucherNoFocusNode);
    number->setPlaceholderText(QStringLiteral("auto"));
    auto* narration = stock_kit::formTextField(this, QStringLiteral("transferNarration"), &c->narrationController,
                                               &c->narrationFocusNode);
    narration->setPlaceholderText(QStringLiteral("optional"));
    auto* from = LocationDropDownSearch({.controller = &c->fromLocationController,
                                         .focusNode = &c->fromLocationFocusNode,
                                         .nextFocusNode = &c->toLocationFocusNode},
                                        [self](const LocationModel& l) {
                                            if (self) self->setFrom(l);
                                        });
    from->setObjectName(QStringLiteral("transferFrom"));
    auto* to = LocationDropDownSearch({.controller = &c->toLocationController, .focusNode = &c->toLocationFocusNode},
                                      [self](const LocationModel& l) {
                                          if (!self) return;
                                          self->setTo(l);
                                          // With both places chosen the header is done, so typing
                                          // goes straight on to the product of the entry row.
                                          self->entryLine.focus(QStringLiteral("productFocusNode")).requestFocus();
                                      });
    to->setObjectName(QStringLiteral("transferTo"));
    // An edited transfer keeps its places.
    if (c->isEdit.value()) {
        from->setAttribute(Qt::WA_TransparentForMouseEvents);
        to->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto titled = [](const char* caption, QWidget* w) { return new FormChildWithTitle(QString::fromUtf8(caption), w); };
    if (small) {
        header->addWidget(titled("Date", date), 0, 0);
        header->addWidget(titled("Voucher No", number), 0, 1);
        header->addWidget(titled("Narration", narration), 1, 0, 1, 2);
        header->addWidget(titled("From", from), 2, 0);
        header->addWidget(titled("To", to), 2, 1);
    } else {
        header->addWidget(titled("Date", date), 0, 0);
        header->addWidget(titled("Voucher No", number), 0, 1);
        header->addWidget(titled("Narration", narration), 0, 2);
        header->addWidget(titled("From", from), 1, 0);
        header->addWidget(titled("To", to), 1, 1);
    }
    root->addLayout(header);

    m_lines = new QWidget;
    m_lines->setObjectName(QStringLiteral("transferLines"));
    root->addWidget(stock_kit::linesScroll(m_lines), 1);
    const RxNotifier* lines = c->itemLines.notifier();
    // The handlers in each row keep the row's index from when it was built. After a line is added
    // or removed those indexes no longer fit, so the rows have to be built again. The direct call
    // after this one makes the first rows.
    stock_kit::rebuildOnLineCount(this, lines, [this] { rebuildLines(); });
    rebuildLines();

    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(16, 8, 16, 12);
    auto* count = new QLabel;
    count->setObjectName(QStringLiteral("transferItems"));
    auto* final = new QLabel;
    final->setObjectName(QStringLiteral("transferFinal"));
    final->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    // Two sources lead here: the list of lines for the count, and the totals signal for figures
    // that change while the count stays the same. Without the second, a changed quantity would
    // leave the old total standing.
    auto redraw = [self, count, final] {
        if (!self) return;
        count->setText(QStringLiteral("Total Items : %1").arg(self->itemLines.size()));
        final->setText(QStringLiteral("Final: ") + transferCurrencySymbol() +
                       QString::number(self->grandTotal(), 'f', 2));
    };
    c->itemLines.subscribe(count, redraw);
    c->totalsSignal.subscribe(count, redraw);
    redraw();
    foot->addWidget(count);
    foot->addSpacing(24);
    foot->addWidget(final);
    foot->addStretch(1);
    auto* save =
        stock_kit::formSaveButton(QStringLiteral("Save"), small ? QSize(150, 70) : QSize(200, 45), c->isSaving);
    if (small) {
        // The large box of a small window: "Save" and a play icon after it.
        save->setIcon(makeIcon(IconKind::play, Qt::white, 22));
        save->setIconSize(QSize(22, 22));
        // Right-to-left direction puts the icon after the text; the words themselves still read as
        // usual.
        save->setLayoutDirection(Qt::RightToLeft);
    }
    connect(save, &QPushButton::clicked, page, [self] {
        if (self) fire(self->saveHandler());
    });
    foot->addWidget(save);
    root->addLayout(foot);
    // Waits for the event loop, so the page has been built and handed to its parent before the
    // date asks for the focus.
    QTimer::singleShot(0, this, [self] {
        if (self) self->dateFocusNode.requestFocus();
    });
}

// Makes one text cell and puts it in the current grid, so rebuildLines must have set that grid
// first. The entry row and the stored lines keep their texts in different holders, and the flag
// chooses between them; the index counts only for stored lines.
QLineEdit* AddStockTransferView::cell(int row, int column, bool entry, int index, TransferLineText line,
                                      const QString& focusKey, const QString& hint, bool editable) {
    QLineEdit* edit = stock_kit::lineCell(this, m_c->entryLine, m_c->lineFields, entry, index, transferLineKey(line),
                                          focusKey, hint, editable);
    TextController* text = entry ? &m_c->entryText(line) : &m_c->lineText(line, index);
    // The SKU is free text and the line total is read-only, so neither gets the decimal filter or
    // the reworking. Quantity, MRP and unit cost get both.
    if (editable && line != TransferLineText::sku) {
        stock_kit::keepDecimalTyping(edit, text, nullptr, {});
        // Left by Tab or a click as by Enter, the line is worked out again: never a stale total.
        QPointer<AddStockTransferController> c(m_c);
        reworkWhenLeft(edit, [c, entry, index] {
            if (c) c->subTotalAmountHandler(entry, entry ? 0 : index);
        });
    }
    if (entry) edit->setStyleSheet(stock_kit::entryCellStyle());
    m_grid->addWidget(edit, row, column);
    return edit;
}

// Lays out one row for each stored line and one more for entry. With two lines the loop runs over
// 0, 1 and 2: the first two are stored lines in grid rows 1 and 2, and the last is the entry row,
// marked "#", in row 3. Row 0 is left to the headings. The columns used below, 0 to 7, must agree
// with the eight headings and eight stretch factors.
void AddStockTransferView::rebuildLines() {
    if (!m_c) return;
    m_grid = stock_kit::resetLinesGrid(
        m_lines, {"S/n", "SKU", "Item", "Qty", "MRP", "Unit Cost", "Line Total", QString()}, {1, 2, 4, 2, 2, 2, 2, 2});
    QPointer<AddStockTransferController> c(m_c);
    const int n = int(m_c->itemLines.size());
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        auto* sn = new QLabel(entry ? QStringLiteral("#") : QString::number(i + 1));
        sn->setAlignment(Qt::AlignCenter);
        m_grid->addWidget(sn, row, 0);
        cell(row, 1, entry, i, TransferLineText::sku, QStringLiteral("skuFocusNode"), QStringLiteral("SKU"), true);
        const PickerBinding binding =
            stock_kit::linePicker(m_c->entryLine, m_c->lineFields, entry, i,
                                  transferLineKey(TransferLineText::productName), QStringLiteral("productFocusNode"));
        // A product picked in the entry row starts a new line, while one picked in a stored line
        // replaces that line's product. Either way the focus goes to the quantity of the same row,
        // and only after the handler has run, so the quantity is typed into a filled line.
        auto* product = ProductDropDownSearch(binding, [c, entry, i](const ProductModel& p) {
            if (!c) return;
            if (entry)
                c->selectProductHandler(p);
            else
                c->editProduct(i, p);
            if (entry)
                c->entryLine.focus(QStringLiteral("qtyFocusNode")).requestFocus();
            else
                c->lineFields.focus(QStringLiteral("qtyFocusNode"), i).requestFocus();
        });
        // Object names count from 0, unlike the serial number shown: the first line is "0_product"
        // and the last row "entry_product".
        product->setObjectName(QStringLiteral("%1_product").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(product, row, 2);
        // Enter works the line out and moves on; after the unit cost, to the next line's SKU 200 ms later.
        QLineEdit* qty = cell(row, 3, entry, i, TransferLineText::quantity, QStringLiteral("qtyFocusNode"),
                              QStringLiteral("1"), true);
        QLineEdit* mrp = cell(row, 4, entry, i, TransferLineText::unitMrp, QStringLiteral("unitMrpFocusNode"),
                              QStringLiteral("0"), true);
        QLineEdit* cost = cell(row, 5, entry, i, TransferLineText::unitCostBeforeTax,
                               QStringLiteral("unitCostFocusNode"), QStringLiteral("0"), true);
        cell(row, 6, entry, i, TransferLineText::lineTotal, QString(), QStringLiteral("0"), false);
        // The entry row passes 0 for its index because the flag already says which row is meant;
        // its loop index lies one past the last stored line.
        auto workOut = [c, entry, i] {
            if (c) c->subTotalAmountHandler(entry, entry ? 0 : i);
        };
        // The figures are worked out before the focus moves, so the next cell is entered with the
        // line already up to date.
        connect(qty, &QLineEdit::returnPressed, this, [this, workOut] {
            workOut();
            focusNextChild();
        });
        connect(mrp, &QLineEdit::returnPressed, this, [this, workOut] {
            workOut();
            focusNextChild();
        });
        connect(cost, &QLineEdit::returnPressed, this, [this, c, entry, i, workOut] {
            workOut();
            // The entry row simply moves on to the next widget, which leads towards its add
            // button. Only stored lines take the delayed jump below.
            if (entry) {
                focusNextChild();
                return;
            }
            if (QWidget* f = window()->focusWidget()) f->clearFocus();
            // The size is read when the timer fires, not when Enter is pressed, so lines removed
            // meanwhile are taken into account. With three lines, Enter on index 0 goes to the SKU
            // of index 1; on index 2 the test 3 < 3 fails and the focus goes to the entry row. The
            // controller is the timer's context, so nothing runs once it is gone.
            QTimer::singleShot(timing::scaled(200), c, [c, i] {
                if (!c) return;
                if (i + 1 < c->lineFields.size())
                    c->lineFields.focus(QStringLiteral("skuFocusNode"), i + 1).requestFocus();
                else
                    c->entryLine.focus(QStringLiteral("skuFocusNode")).requestFocus();
            });
        });
        auto* action = stock_kit::lineActionButton(entry, i);
        // The same button place adds in the entry row and removes in a stored line. Both change
        // the number of lines, which has the rows built again.
        connect(action, &QPushButton::clicked, this, [c, entry, i] {
            if (!c) return;
            if (entry)
                c->confirmAddProductHandler();
            else
                c->removeProduct(i);
        });
        m_grid->addWidget(action, row, 7, Qt::AlignCenter);
    }
}

// Sets the callback before the controller is handed out, since the list asserts that it is there
// when a form is asked for. Without a navigator the request is dropped.
StockTransferController* newStockTransferController() {
    auto* c = new StockTransferController;
    c->openForm = [](std::optional<StockTransferModel> transfer) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        // An edit travels as a list of true and the record, a new transfer as an invalid QVariant.
        // The form's controller reads this shape, so both ends must change together.
        const QVariant arguments = transfer ? QVariant(QVariantList{true, QVariant::fromValue(*transfer)}) : QVariant();
        // The navigator and the arguments are parameters, not captures. Parameters are copied into
        // the coroutine's frame, whereas captures belong to this temporary lambda and would be
        // gone when the push resumes.
        fire([](Navigator* nav, QVariant arguments) -> QCoro::Task<> {
            co_await nav->push([arguments] { return new AddStockTransferView(arguments); });
        }(nav, arguments));
    };
    return c;
}

// Serves as the factory the form page registers, so each opening gets a controller that already
// has its batch picker and its way to close. Closing goes back one page, and does nothing when
// there is no navigator.
AddStockTransferController* newAddStockTransferController() {
    auto* c = new AddStockTransferController;
    c->chooseBatch = selectVariationHandlerView;
    c->closeForm = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    return c;
}

}  // namespace kemora::stock_transfer
