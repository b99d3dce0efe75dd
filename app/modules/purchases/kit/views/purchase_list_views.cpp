/*
 * Shows a list of purchases or purchase returns as a table for large screens or as cards for
 * mobile, and carries out what the user picks from it. Both layouts share one
 * PurchaseListController, which holds the records, filters, paging figures and loading flag. The
 * action cell's menu, the card buttons and the bottom sheet pass a text label to
 * runPurchaseAction, which offers it to the controller, fetches the whole purchase where the label
 * needs it, and then opens a page, deletes or prints. Labels are therefore both the words shown
 * and the keys acted on. The callbacks mostly hold the controller through a QPointer, since menus,
 * forms and requests can outlast it.
 */
#include "app/modules/purchases/kit/views/purchase_list_views.h"

#include "app/helpers/haptics.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

namespace {

// The values are read as alpha, red, green, blue: 0xFFF6761A is fully opaque with red 246, green
// 118 and blue 26. Orange and green colour amounts in the table and in the mobile totals; the
// other two colour the payment row of a card.
const QColor kPurchaseOrange = QColor::fromRgba(0xFFF6761A);
const QColor kPurchaseGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kPurchasePaid = QColor::fromRgba(0xFF2DB976);
const QColor kPurchaseDue = QColor::fromRgba(0xFFEB6363);

// A null controller counts as a purchase list, so callers can ask without checking it first. The
// comparison is case-sensitive.
bool isReturnList(const PurchaseListController* c) {
    return c && c->listType() == QLatin1String("Return");
}

// Fixed notation with two decimals and no grouping, whatever the system locale: 1234.5 becomes
// "1234.50".
QString purchaseMoney(double v) {
    return QString::number(v, 'f', 2);
}

// Read from the session at each call, so a card bound later takes the currency of that moment.
// Without a session or a symbol the result is empty and the amount stands alone.
QString purchaseSymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// The tone is copied into the painter, which runs long after this function has returned. A missing
// value leaves the cell blank, so it can be told from a real zero, drawn as "0.00". The early
// return comes before save(), which keeps save() and restore() paired; without restore() the pen
// and font would carry over to whatever this painter draws next.
GridCellPainter tintedAmount(QColor tone) {
    return [tone](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
        if (!value.isValid() || value.isNull()) return;
        p.save();
        p.setPen(tone);
        p.setFont(appFont(11, 500));
        p.drawText(cell, Qt::AlignCenter, purchaseMoney(cellNumber(value)));
        p.restore();
    };
}

// The label is fixed when the painter is made; the cell's own value is ignored, so each row shows
// the same chip.
GridCellPainter actionButton(QString label) {
    return [label](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
        paintTintedActionChip(p, cell, label);
    };
}

// The cards' outline, button bar and label badges, in one sheet on the cards' canvas: parsed once
// for the grid, where a sheet of its own on every card, bar and badge was parsed for each.
QString purchaseCardSheet() {
    // HexArgb writes the colours as #AARRGGBB, a form style sheets accept; the default name()
    // leaves the alpha out and would turn the faint outline and badge fill solid. The selectors
    // match the object names that PurchaseCardMobile sets, so a rename must be made in both
    // places.
    const QColor primary = ThemeHelper::primaryColor();
    return QStringLiteral(
               "#purchaseCard{border:1px solid %1;border-radius:10px;}"
               "#cardBar{background:%2;border-bottom-left-radius:10px;border-bottom-right-radius:10px;}"
               "#cardLabel{background:%3;border-radius:6px;}")
        .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb), primary.name(QColor::HexArgb),
             withOpacity(primary, 0.12).name(QColor::HexArgb));
}

// Other pages receive a purchase in this form, as a value of its own, so a form does not depend on
// the list keeping the record.
QVariant purchaseJson(const PurchaseModel& p) {
    return QVariant(p.toJson());
}

// The callback goes at the end of the list, so call this after the route, the flag and the
// purchase are in place. The guard matters because the opened form can outlast the list; the
// callback then does nothing.
void reloadLater(PurchaseListController* c, QVariantList& arguments) {
    QPointer<PurchaseListController> guard(c);
    arguments << QVariant::fromValue(RouteCallback([guard] {
        if (guard) guard->getList();
    }));
}

}  // namespace

// The controller's own labels win when it has some. Each label should be one that its runAction or
// runOnPurchase knows: a label matched by neither shows in the menu but does nothing when picked.
QStringList purchaseRowMenuLabels(const PurchaseListController* c) {
    if (c && !c->rowMenuLabels().isEmpty()) return c->rowMenuLabels();
    // A return list offers four entries; "Print Label" and "Purchase Return" belong to the six of
    // a purchase list.
    if (isReturnList(c))
        return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Delete"),
                QStringLiteral("Print/Share")};
    return {QStringLiteral("View"),
            QStringLiteral("Edit"),
            QStringLiteral("Delete"),
            QStringLiteral("Print Label"),
            QStringLiteral("Purchase Return"),
            QStringLiteral("Print/Share")};
}

// Decided by the record, not by the kind of list as in purchaseRowMenuLabels: a purchase gets six
// entries and a return five, without "Purchase Return". An unset flag counts as a purchase. There
// is no "Delete" here.
QStringList purchaseSheetLabels(const PurchaseModel& p) {
    QStringList labels{QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Print Label")};
    if (!p.isPurchaseReturn.value_or(false)) labels << QStringLiteral("Purchase Return");
    labels << QStringLiteral("Print/Share") << QStringLiteral("Print/Share (80MM)");
    return labels;
}

namespace {

// Declared ahead because the coroutine below calls it before its definition. Both unnamed
// namespaces in this source are the same one, so the two declarations name one function.
void runOnPurchase(PurchaseListController* c, const PurchaseModel& p, const QString& label);

// The actions that send, return, label or print the purchase: they take the whole of it.
bool needsWholePurchase(const QString& label) {
    // "View" is left out because it needs no more than the id, and "Delete" because the controller
    // is given the record already held. A new action that reads more than a list record carries
    // has to be added here, or it will run on the partial one. The set is built once, at the first
    // call.
    static const QStringList labels{QStringLiteral("Edit"), QStringLiteral("Print Label"),
                                    QStringLiteral("Purchase Return"), QStringLiteral("Print/Share"),
                                    QStringLiteral("Print/Share (80MM)")};
    return labels.contains(label);
}

// The action on the whole purchase, asked by id: taken only while the list is still the page shown.
QCoro::Task<> runOnWholePurchase(QPointer<PurchaseListController> c, QString id, QString label) {
    // The parameters are values, not references, because the coroutine goes on after its caller
    // has returned; a reference to the caller's label or id would be left dangling by the wait
    // below.
    if (!c || c->fetchingWhole) co_return;  // a second tap while the first waits adds nothing
    c->fetchingWhole = true;
    // Made before the wait, so that the check afterwards compares with the page on which the user
    // tapped.
    const PageWatch page;
    const std::optional<PurchaseModel> whole = co_await c->wholeById(id);
    // The controller may have been destroyed during the wait, so this check comes before it is
    // touched again.
    if (!c) co_return;
    // Cleared ahead of the checks that follow. If it came after them, an answer dropped because
    // the user had left the page would leave the flag set, and later taps would be ignored.
    c->fetchingWhole = false;
    if (!c->isViewed() || !page.stillShown()) co_return;
    // A refusal or a failure has been told by the request; an answer without the purchase is told here.
    if (!whole || whole->id.value_or(QString()).isEmpty()) {
        if (whole) snackbarV2(AlertType::error, QStringLiteral("Purchase not found"));
        co_return;
    }
    // Goes straight to runOnPurchase. Through runPurchaseAction the same label would again ask for
    // the whole purchase, and the fetch would repeat without end.
    runOnPurchase(c, *whole, label);
}

}  // namespace

// Tries three steps in order. The controller's runAction comes first, and true from it means the
// label is dealt with; fromCard matters to that step alone. Next, a label that needs the whole
// purchase is fetched, provided the controller has a wholeById. Otherwise the action runs at once
// on the record given. So with wholeById set, "Edit" waits for a request while "View" opens
// immediately. A null controller goes directly to the last step.
void runPurchaseAction(PurchaseListController* c, const PurchaseModel& p, const QString& label, bool fromCard) {
    if (c && c->runAction(p, label, fromCard)) return;
    if (c && c->wholeById && needsWholePurchase(label)) {
        // Started without waiting: this function returns before the purchase arrives. The id and
        // label are copied into the coroutine, so p need not live that long.
        fire(runOnWholePurchase(c, p.id.value_or(QString()), label));
        return;
    }
    runOnPurchase(c, p, label);
}

namespace {

// The label chooses the branch by exact match, and an unknown one falls through with no effect.
// The controller may be null: "Delete" then does nothing, and forms open without the callback that
// reloads the list.
void runOnPurchase(PurchaseListController* c, const PurchaseModel& p, const QString& label) {
    // A purchase without an id gives an empty string here, which "View" passes on as it is.
    const QString id = p.id.value_or(QString());
    const bool isReturn = p.isPurchaseReturn.value_or(false);
    if (label == QLatin1String("View")) {
        documents_kit::document_actions::openRoute(QStringLiteral("/purchase-detail"), QVariantList{id});
    } else if (label == QLatin1String("Edit")) {
        // A return's edit is the return form; the grid of purchases refreshes when its form closes.
        const QString route =
            isReturn || isReturnList(c) ? QStringLiteral("/add-purchase-return") : QStringLiteral("/add-purchase");
        // The form pages take their arguments by position: the route, whether this is an edit, the
        // purchase, and then the optional reload callback. An edit of a purchase therefore sends
        // four values and an edit of a return three.
        QVariantList arguments{route, true, purchaseJson(p)};
        if (route == QLatin1String("/add-purchase") && c) reloadLater(c, arguments);
        documents_kit::document_actions::openRoute(route, arguments);
    } else if (label == QLatin1String("Delete")) {
        if (c) c->deleteRecord(p);
    } else if (label == QLatin1String("Print Label")) {
        Haptics::vibrate();
        documents_kit::document_actions::openRoute(QStringLiteral("/print-labels"), purchaseJson(p));
    } else if (label == QLatin1String("Purchase Return")) {
        // The flag is false because this starts a new return from the purchase, where "Edit" on a
        // return sends true to the same route. The list is reloaded afterwards, since the returned
        // total of the purchase decides whether its card carries a "RETURN" badge.
        QVariantList arguments{QStringLiteral("/add-purchase-return"), false, purchaseJson(p)};
        if (c) reloadLater(c, arguments);
        documents_kit::document_actions::openRoute(QStringLiteral("/add-purchase-return"), arguments);
    } else if (label == QLatin1String("Print/Share")) {
        documents_kit::printPurchasePdfHandler(p);
    } else if (label == QLatin1String("Print/Share (80MM)")) {
        purchases_kit::openPrintPurchasePdf80(p);
    }
}

}  // namespace

// The panel's fields work directly on the controller's search text, supplier and dates. Nothing
// has to be gathered when the filter is applied: the two closing callbacks just tell the
// controller to use those values or to reset them.
void openPurchaseListFilter(PurchaseListController* controller) {
    QPointer<PurchaseListController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        // The builder must still hand back a widget when the controller has gone, so the panel
        // comes up empty.
        if (!c) return scroll;
        auto* column = pane.column;
        column->setContentsMargins(0, 10, 6, 0);
        column->setSpacing(10);
        auto* supplier =
            CustomerDropDownSearch({.controller = &c->supplierSearchController, .focusNode = &c->supplierFocusNode},
                                   [c](const AccountModel& a) {
                                       // Checked apart from the test at the top of the builder,
                                       // because the supplier is picked later, when the controller
                                       // may no longer exist.
                                       if (!c) return;
                                       c->selectedSupplier.set(a);
                                       c->selectedSupplier.refresh();
                                   },
                                   {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
        supplier->setObjectName(QStringLiteral("filterSupplier"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Supplier"), supplier));
        column->addWidget(dividerLine());
        auto* search = new CustomInputFormField(
            {.controller = &c->searchController, .hintText = QStringLiteral("Search Voucher NO"), .required = false});
        search->setObjectName(QStringLiteral("filterSearch"));
        column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
        column->addWidget(dividerLine());
        addFilterDateChoice(column, {.owner = c.data(),
                                     .label = &c->dateFilterLabel,
                                     .from = &c->fromDateController,
                                     .to = &c->toDateController});
        column->addStretch(1);
        return closingFilterPanel(
            scroll,
            [c] {
                if (c) c->filterHandler();
            },
            [c] {
                if (c) c->resetHandler();
            });
    });
}

// ---- grid ----------------------------------------------------------------------------------------

PurchaseListTable::PurchaseListTable(PurchaseListController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    // The controller must not be null: its columns, records and loading flag are read during
    // construction.
    setObjectName(QStringLiteral("PurchaseTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The painters are written into the controller's own columns, through the reference, before
    // the model and the grid are given those columns below. Columns are matched by key, so one
    // with another key keeps the painter it came with. The action chip takes its title once, here.
    for (GridColumn& col : m_c->stateManager.tableColumns) {
        if (col.key == QLatin1String("dueAmount"))
            col.painter = tintedAmount(kPurchaseOrange);
        else if (col.key == QLatin1String("finalTotal"))
            col.painter = tintedAmount(kPurchaseGreen);
        else if (col.key == QLatin1String("action"))
            col.painter = actionButton(m_c->rowMenuTitle());
    }
    QPointer<PurchaseListController> c(m_c);
    // The page's records, shown through one model for the table's life; each row numbered by its
    // place on the page.
    auto* rows = new RecordTableModel<PurchaseModel>(
        m_c->stateManager.tableColumns,
        [c](const PurchaseModel& p, qsizetype i) { return c ? c->rowOf(p, int(i) + 1) : GridRow(); }, this);
    // Set before bind() hands over the records, so that the first fill follows it too. Row numbers
    // start at 1: the record at index 0 is passed to rowOf as 1.
    rows->buildLargeListsInSteps();
    rows->bind(m_c->records);
    m_list = new ListGrid(m_c->stateManager,
                          {.variant = ListGridVariant::serverPaging,
                           .grid = {.style = {.borderRadius = 10},
                                    .onRowTap =
                                        [c](const GridRow& r) {
                                            // A row without an id has nothing to open. The route
                                            // comes from the controller, so another kind of list
                                            // can lead to its own detail page.
                                            if (c && !r.id.isEmpty())
                                                documents_kit::document_actions::openRoute(c->detailRoute(),
                                                                                           QVariantList{r.id});
                                        },
                                    .filterBoxesPerTurn = 2},
                           .rows = rows,
                           .onServerStateChanged =
                               [c](const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
                                   // Filters and sorting go to the controller instead of being
                                   // worked out on the rows at hand, which are one page of the
                                   // list and not the whole of it.
                                   if (c) c->gridStateChanged(filters, sort);
                               },
                           // The page shows before its grid, and the grid before all its filter boxes.
                           .buildInTurns = true,
                           // "All" holds thousands: the page after it comes back in short turns.
                           .returnInTurns = true},
                          this);
    m_list->setObjectName(QStringLiteral("purchaseGrid"));
    addListTable(column, m_list, this, m_grid, m_c->isLoading,
                 [this] { return listPagerSlot(m_c, QStringLiteral("purchasePager"), this); });
    // Taps on the "action" column open the row's menu here, while the rest of the row leads to the
    // detail page through onRowTap.
    new RowTaps(
        m_list, nullptr, [this] { return m_c->stateManager.tableColumns; }, {QStringLiteral("action")},
        [this](const RowTap& tap) {
            // Looked up by id at the moment of the tap, because the records may have changed since
            // the row was drawn. If the record is gone the tap is still used up, so it does not
            // open a page instead.
            const PurchaseModel* record = m_c->recordOf(tap.row.id);
            if (!record) return true;
            QPointer<PurchaseListController> c(m_c);
            // The menu works on a copy: a reload while it is open can replace the records and
            // leave the pointer dangling.
            const PurchaseModel copy = *record;
            popupRowMenu(this, tap.cell, purchaseRowMenuLabels(m_c),
                         [c, copy](const QString& label) { runPurchaseAction(c, copy, label); });
            return true;  // the row's own tap does not follow
        });
}

DataGrid* PurchaseListTable::grid() const {
    return m_grid;
}

// ---- layouts -------------------------------------------------------------------------------------

PurchaseListLargeView::PurchaseListLargeView(PurchaseListController* controller, PurchaseListTexts texts,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("purchaseListLarge"));
    // Each viewOpened() is matched by one viewClosed() when the widget goes. The controller is
    // also the context of the connection, so if it is destroyed first the connection ends with it
    // and the raw pointer in the lambda is not used.
    if (controller) {
        controller->viewOpened();
        connect(this, &QObject::destroyed, controller, [controller] { controller->viewClosed(); });
    }
    QPointer<PurchaseListController> c(controller);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* title = new CustomText(texts.title, {.size = 16, .weight = 500});
    title->setObjectName(QStringLiteral("listTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    // Both branches lead to the same two controller calls, getList and openFilterMenuHandler; what
    // differs is the look of the buttons.
    if (texts.refreshIconOnly) {
        auto* refresh = new RefreshButton(
            [c] {
                if (c) c->getList();
            },
            false);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
        bar->addWidget(listFilterButton(
            [c] {
                if (c) c->openFilterMenuHandler();
            },
            false));
    } else {
        addRefreshAndFilter(
            bar, false,
            [c] {
                if (c) c->getList();
            },
            [c] {
                if (c) c->openFilterMenuHandler();
            });
    }
    // The exports are started and not waited for, so the button's handler returns while the work
    // goes on.
    addExportButtons(
        bar,
        [c] {
            if (c) fire(c->exportToPdf());
        },
        [c] {
            if (c) fire(c->exportToCsv());
        });
    // An empty text means that this list has no button for a new document.
    if (!texts.newButton.isEmpty()) {
        auto* add = new IconButtonV2(
            {.bgColor = ThemeHelper::primaryColor(),
             .titleColor = QColor(Qt::white),
             .iconColor = QColor(Qt::white),
             .onTap =
                 [c] {
                     // The controller may open a form of its own and answer true; the standard
                     // purchase form is the fallback.
                     if (c && c->openNewForm()) return;
                     // False and an empty value stand where an edit sends true and the purchase,
                     // so the form opens with no record to load.
                     QVariantList arguments{QStringLiteral("/add-purchase"), false, QVariant()};
                     if (c) reloadLater(c, arguments);
                     documents_kit::document_actions::openRoute(QStringLiteral("/add-purchase"), arguments);
                 },
             .title = texts.newButton,
             .icon = IconKind::add,
             .gap = 6});
        add->setObjectName(QStringLiteral("newButton"));
        bar->addWidget(add);
    }
    column->addLayout(bar);
    column->addWidget(new PurchaseListTable(controller, this), 1);
}

PurchaseListMobileView::PurchaseListMobileView(PurchaseListController* controller, PurchaseListTexts texts,
                                               QWidget* parent)
    : QWidget(parent), m_c(controller), m_texts(std::move(texts)) {
    setObjectName(QStringLiteral("purchaseListMobile"));
    // The same pairing as in the large view: opened here, closed when this widget is destroyed.
    if (controller) {
        controller->viewOpened();
        connect(this, &QObject::destroyed, controller, [controller] { controller->viewClosed(); });
    }
    QPointer<PurchaseListController> c(controller);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* title = new CustomText(m_texts.title, {.size = 16});
    title->setObjectName(QStringLiteral("listTitle"));
    bar->addWidget(title, 1);
    addRefreshAndFilter(
        bar, true,
        [c] {
            if (c) c->getList();
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        });
    column->addLayout(bar);
    // The cards have a holder of their own, and the loading overlay is given that holder, so the
    // title bar and the add button lie outside it.
    auto* holder = new QWidget(this);
    m_body = new QVBoxLayout(holder);
    m_body->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder, 1);
    new kemora::LoadingOverlay(m_c->isLoading, holder);
    if (!isReturnList(m_c)) {
        // A new purchase from here does not reload the list when its form closes.
        auto* fab = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .iconColor = QColor(Qt::white),
                                      .onTap =
                                          [c] {
                                              if (c && c->openNewForm()) return;
                                              documents_kit::document_actions::openRoute(
                                                  QStringLiteral("/add-purchase"), QVariant());
                                          },
                                      .icon = IconKind::add,
                                      .iconsize = 22,
                                      .radius = 24,
                                      .horizontalPadding = 13,
                                      .verticalPadding = 13});
        fab->setObjectName(QStringLiteral("addButton"));
        if (!m_texts.addTooltip.isEmpty()) fab->setToolTip(m_texts.addTooltip);
        column->addWidget(fab, 0, Qt::AlignRight);
    }
    m_cards = new kemora::LazyCardGrid(1, PurchaseCardMobile::kHeight, 10);
    m_cards->setObjectName(QStringLiteral("purchaseCards"));
    // The page opens first and its cards come after its first paint, one a turn: a screenful built
    // and polished in the navigation's turn was most of the opening's pause.
    m_cards->setCardsPerTurn(1);
    m_body->addWidget(m_cards);
    // The controller sets the page's records and its six paging figures one after another: the
    // cards and the totals under them are set again once, after the last of them.
    for (const RxBase* field : std::initializer_list<const RxBase*>{
             &m_c->records, &m_c->from, &m_c->to, &m_c->totalDocs, &m_c->pageNo, &m_c->limit, &m_c->totalPages})
        field->subscribe(this, [this] { scheduleRebuild(); });
    // The first build is made directly, not queued, so the totals and pager exist once
    // construction ends. Later builds come through scheduleRebuild.
    rebuild();
}

// Turns a burst of changes into one rebuild. If a new page sets all seven subscribed fields in a
// row, this is called seven times: the first call raises the flag and queues the rebuild, and the
// other six return at once. Being queued, the rebuild runs after the controller's current code is
// done and sees all the new values. With this view as its context, the queued call is dropped if
// the view is destroyed first.
void PurchaseListMobileView::scheduleRebuild() {
    if (m_rebuildPending) return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this, [this] { rebuild(); }, Qt::QueuedConnection);
}

// Works in two ways, told apart by m_pager. The first call makes the cards, the totals table and
// the pager; later calls keep those widgets and change what they show. Whatever is added to the
// first build and depends on the page's data must also be updated in the later path, or it will
// keep the first page's values.
void PurchaseListMobileView::rebuild() {
    // Lowered before the work starts, so a change that arrives during the rebuild queues another
    // one and is not lost.
    m_rebuildPending = false;
    ++m_rebuilds;
    // Only the cards in view are built (the list may hold every purchase of the business).
    QPointer<PurchaseListController> list(m_c);
    // Each card built on the canvas, under the canvas's sheet from the start: a card moved there
    // once built would have its style resolved a second time.
    auto make = [list](int i, QWidget* canvas) -> QWidget* {
        // The grid asks for cards over several turns, and the list may have become shorter in the
        // meantime, so the index is checked against the records as they are now.
        if (!list || i >= list->records.size()) return nullptr;
        return new PurchaseCardMobile(list, list->records.at(i), canvas);
    };
    // The colours the cards take now (a change of theme since the last page shows on every card).
    const QString sheet = purchaseCardSheet();
    // Setting a style sheet makes Qt restyle the widget and its children even when the text is the
    // same, so it is set only on a difference.
    if (m_cards->widget()->styleSheet() != sheet) m_cards->widget()->setStyleSheet(sheet);
    if (m_pager) {
        // The cards in view show the new page's documents, and the totals and pager its figures:
        // made again, they were most of a page's turn.
        m_cards->rebindCards(int(m_c->records.size()), make, [list](QWidget* card, int i) {
            auto* shown = qobject_cast<PurchaseCardMobile*>(card);
            if (!shown || !list || i >= list->records.size()) return false;
            shown->bind(list->records.at(i));
            return true;
        });
        for (const auto& [label, value] : totalLines()) {
            // The label text is the key to the amount built the first time; a line with no widget
            // under its label is passed over.
            if (CustomText* shown = m_totals.value(label)) shown->setText(purchaseMoney(value));
        }
        m_pager->setFigures(pagingFigures(*m_c));
        return;
    }
    m_cards->setCards(int(m_c->records.size()), make);
    auto* footer = new QWidget;
    auto* column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(10);
    auto* totals = new QWidget;
    totals->setObjectName(QStringLiteral("totalsTable"));
    auto* grid = new QGridLayout(totals);
    grid->setSpacing(0);
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    int row = 0;
    for (const auto& [label, value] : totalLines()) {
        // Left unset for "Taxable Value" and "Discount", which then pass no colour of their own.
        std::optional<QColor> tone;
        if (label == QLatin1String("Tax Value") || label == QLatin1String("Total Due"))
            tone = kPurchaseOrange;
        else if (label == QLatin1String("Total Amount"))
            tone = kPurchaseGreen;
        auto* l = new CustomText(label, {.size = 12});
        auto* v = new CustomText(purchaseMoney(value), {.size = 12, .color = tone, .weight = 500});
        v->setObjectName(QStringLiteral("total:") + label);
        // Kept by label so that later rebuilds can change the amount in place.
        m_totals.insert(label, v);
        for (CustomText* t : {l, v}) t->setStyleSheet(QStringLiteral("border:1px solid %1;padding:6px;").arg(border));
        grid->addWidget(l, row, 0);
        grid->addWidget(v, row, 1);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addWidget(totals);
    // Assigned after the totals have been filled in, because a non-null pager is what tells
    // rebuild() that the whole footer can be reused.
    m_pager = listPager(m_c, QStringLiteral("purchasePager"), /*olderLook=*/true);
    column->addWidget(m_pager);
    m_cards->setFooter(footer);
}

// The order here is the order of the rows. The labels also serve as keys, for the tone of an
// amount and for finding its widget again, so a changed wording has to be changed where rebuild()
// compares it. A return list has four lines; other lists add "Total Due" as a fifth.
QList<std::pair<QString, double>> PurchaseListMobileView::totalLines() const {
    const PurchaseListController::PageTotals t = m_c->pageTotals();
    QList<std::pair<QString, double>> lines{{QStringLiteral("Taxable Value"), t.taxable},
                                            {QStringLiteral("Tax Value"), t.tax},
                                            {QStringLiteral("Discount"), t.discount},
                                            {QStringLiteral("Total Amount"), t.grand}};
    if (!isReturnList(m_c)) lines.append({QStringLiteral("Total Due"), t.due});
    return lines;
}

// ---- card ----------------------------------------------------------------------------------------

QStringList purchaseCardLabels(const PurchaseModel& p) {
    // A purchase with GST type "local" and a returned total of 250 gives "LOCAL", "RETURN" and the
    // location's name, in that order. "RETURN" marks a purchase of which something has been
    // returned; whether the record is itself a return is not looked at. The location is added
    // without a condition, so the list has at least one entry.
    QStringList out;
    if (p.gstType && !p.gstType->isEmpty()) out << p.gstType->toUpper();
    if (p.purchaseReturnTotal.value_or(0) > 0) out << QStringLiteral("RETURN");
    out << sessionLocationName(p.location.value_or(QString()));
    return out;
}

PurchaseCardMobile::PurchaseCardMobile(PurchaseListController* controller, const PurchaseModel& p, QWidget* parent)
    : QWidget(parent) {
    // The constructor lays out empty labels and leaves the purchase's data to bind(), which is
    // also how a card is reused for another purchase. Data set here alone would stay behind on
    // reuse. The styled-background attribute is needed because a QWidget subclass does not
    // otherwise paint the border and background of a style sheet.
    setObjectName(QStringLiteral("purchaseCard"));
    // Its outline, bar and badges come from the sheet of the grid it is built on.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 0);
    column->setSpacing(6);
    m_date = new CustomText(QString(), {.size = 12, .align = Qt::AlignRight | Qt::AlignVCenter});
    column->addWidget(m_date);
    auto* voucherRow = new QHBoxLayout;
    voucherRow->setSpacing(0);
    voucherRow->addWidget(new CustomText(QStringLiteral("Voucher No:"), {.size = 18}));
    m_voucher = new CustomText(QString(), {.size = 18, .weight = 500});
    m_voucher->setObjectName(QStringLiteral("cardVoucher"));
    voucherRow->addWidget(m_voucher, 1);
    column->addLayout(voucherRow);
    auto* supplier = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(iconPixmap(IconKind::user, inkColor(), 16, devicePixelRatioF()));
    supplier->addWidget(icon);
    m_supplier = new CustomText(QString(), {.size = 15});
    supplier->addWidget(m_supplier, 1);
    column->addLayout(supplier);
    m_labels = new QHBoxLayout;
    m_labels->setSpacing(6);
    // The stretch stays last and keeps the badges to the left; bind() inserts each new badge ahead
    // of it.
    m_labels->addStretch(1);
    column->addLayout(m_labels);
    // The row starts as cash icon, mark, stretch. The positions matter, because bind() inserts the
    // balance and its word by index between the two icons.
    m_payment = new QHBoxLayout;
    m_cash = new QLabel;
    m_payment->addWidget(m_cash);
    m_mark = new QLabel;
    m_payment->addWidget(m_mark);
    m_payment->addStretch(1);
    column->addLayout(m_payment);
    // Has to follow the creation of the labels and rows above, since bind() writes to all of them
    // without checking that they exist.
    bind(p);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("cardBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* controls = new QHBoxLayout(bar);
    controls->setContentsMargins(8, 4, 8, 4);
    QPointer<PurchaseListController> c(controller);
    // Puts a stretch before each button; with the one added after the last button, they spread
    // evenly over the bar whether or not there is a delete button. The lambda captures by
    // reference but is called only within this constructor, while the tap handlers it stores hold
    // their own captures.
    auto control = [&](IconKind kind, std::function<void()> tap, const char* name) {
        auto* b = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                    .iconColor = QColor(Qt::white),
                                    .onTap = std::move(tap),
                                    .icon = kind,
                                    .iconsize = 18});
        b->setObjectName(QString::fromLatin1(name));
        controls->addStretch(1);
        controls->addWidget(b);
    };
    // The card's buttons act on the document it shows when tapped (a card is given the next page's).
    control(
        IconKind::zoom, [this, c] { runPurchaseAction(c, PurchaseModel(m_record), QStringLiteral("View")); },
        "cardView");
    // The record is copied for the call because runPurchaseAction takes a reference, and an action
    // that reloads the list could bind this card to another purchase while that reference is in
    // use.
    control(
        IconKind::print, [this, c] { runPurchaseAction(c, PurchaseModel(m_record), QStringLiteral("Print/Share")); },
        "cardPrint");
    // The last argument tells the controller's runAction that the request came from a card, so it
    // can treat it differently from the table's menu.
    control(
        IconKind::edit, [this, c] { runPurchaseAction(c, PurchaseModel(m_record), QStringLiteral("Edit"), true); },
        "cardEdit");
    // Decided once, when the card is built; binding another purchase does not add or remove the
    // button.
    if (controller && controller->cardDeletes())
        control(
            IconKind::remove,
            [this, c] { runPurchaseAction(c, PurchaseModel(m_record), QStringLiteral("Delete"), true); }, "cardDelete");
    control(
        IconKind::more,
        [this, c] {
            // Taken when the sheet opens, so its entries stay with the purchase the user tapped
            // even if the card is given another one in the meantime.
            const PurchaseModel copy = m_record;
            customBottomSheetMobile([c, copy]() {
                QList<QWidget*> tiles;
                // The controller may supply its own entries for this purchase; an empty answer, or
                // a controller that has gone, brings in the standard ones.
                QStringList labels = c ? c->sheetLabels(copy) : QStringList();
                if (labels.isEmpty()) labels = purchaseSheetLabels(copy);
                for (const QString& label : labels) {
                    // The prefix test covers both "Print/Share" and "Print/Share (80MM)", while
                    // "Print Label" has its own icon and does not match that prefix. A label not
                    // listed here gets the document icon.
                    const IconKind kind = label == QLatin1String("View")                   ? IconKind::zoom
                                          : label == QLatin1String("Edit")                 ? IconKind::edit
                                          : label == QLatin1String("Print Label")          ? IconKind::qrCode
                                          : label == QLatin1String("Purchase Return")      ? IconKind::swap
                                          : label.startsWith(QLatin1String("Print/Share")) ? IconKind::print
                                                                                           : IconKind::document;
                    auto* tile = new MobileBottomSheetOptionTile(label, kind, [c, copy, label] {
                        navigatorBack();  // the sheet closes first, so what opens comes over the list
                        // The print tiles answer with a pulse ("Print Label" gives its own).
                        if (label.startsWith(QLatin1String("Print/Share"))) Haptics::vibrate();
                        runPurchaseAction(c, copy, label, true);
                    });
                    tile->setObjectName(QStringLiteral("sheetEntry"));
                    tiles << tile;
                }
                return tiles;
            });
        },
        "cardMore");
    controls->addStretch(1);
    column->addWidget(bar);
}

// Shows another purchase on the same card. Every field is written, with an empty text where the
// purchase has no value, so nothing of the previous one remains. m_record is replaced too, as the
// buttons read it when tapped.
void PurchaseCardMobile::bind(const PurchaseModel& p) {
    m_record = p;
    setProperty("purchaseId", p.id.value_or(QString()));
    // The date is shown in local time, so the day can differ from the stored one: 20:30 UTC on the
    // 4th is 02:00 on the 5th at UTC+5:30.
    m_date->setText(p.purchaseDate ? p.purchaseDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString());
    m_voucher->setText(QLatin1Char(' ') + p.voucherNo.value_or(QString()));
    m_supplier->setText(p.supplier ? p.supplier->name.value_or(QString()) : QString());
    // The badges before the row's stretch: as many as the document has labels.
    const QStringList labels = purchaseCardLabels(p);
    // Going from three labels to one removes the last two badges. Taking a widget out of a layout
    // does not hide it, so each is deleted as well.
    while (m_badges.size() > labels.size()) {
        CustomText* badge = m_badges.takeLast();
        m_labels->removeWidget(badge);
        delete badge;
    }
    while (m_badges.size() < labels.size()) {
        auto* badge = new CustomText(
            QString(), {.size = 10, .color = ThemeHelper::primaryColor(), .weight = 500, .align = Qt::AlignCenter});
        badge->setObjectName(QStringLiteral("cardLabel"));
        badge->setFixedSize(90, 30);
        // The count of badges is also the index of the stretch: with two badges the new one goes
        // in at 2 and the stretch moves to 3.
        m_labels->insertWidget(int(m_badges.size()), badge);
        m_badges.append(badge);
    }
    for (qsizetype i = 0; i < labels.size(); ++i) m_badges[i]->setText(labels[i]);
    // A purchase that does not say whether it is paid is shown as due.
    const bool paid = p.isPaid.value_or(false);
    const QColor tone = paid ? kPurchasePaid : kPurchaseDue;
    m_cash->setPixmap(iconPixmap(IconKind::cash, tone, 16, devicePixelRatioF()));
    m_mark->setPixmap(iconPixmap(paid ? IconKind::check : IconKind::clear, tone, 16, devicePixelRatioF()));
    // The balance and its word take the tone when made: made again when it changes.
    if (!m_balance || m_paid != paid) {
        // On the first bind both pointers are still null and there is nothing to remove.
        for (CustomText* old : {m_balance, m_word}) {
            if (!old) continue;
            m_payment->removeWidget(old);
            delete old;
        }
        m_balance = new CustomText(QString(), {.size = 13, .color = tone, .weight = 500});
        m_balance->setObjectName(QStringLiteral("cardBalance"));
        m_word = new CustomText(QString(), {.size = 13, .color = tone, .weight = 500});
        m_word->setObjectName(QStringLiteral("cardBalanceWord"));
        // With the cash icon at 0 and the mark at 1, inserting at 1 and then at 2 gives cash,
        // balance, word, mark, stretch. The old pair was removed first, so the indexes hold on
        // every pass.
        m_payment->insertWidget(1, m_balance);
        m_payment->insertWidget(2, m_word);
        // Remembers which tone the two labels were made with. It is compared only once m_balance
        // exists, so its value before the first bind does not matter.
        m_paid = paid;
    }
    // Set on every bind, outside the block above: two purchases that are both due share the labels
    // but not the amount.
    m_balance->setText(purchaseBalanceText(p, purchaseSymbol()));
    m_word->setText(paid ? QStringLiteral("Paid") : QStringLiteral("Due"));
}

// Gives the controller the two functions that need widgets: opening the filter panel and turning a
// grid snapshot into a PDF. The pointer is used unchecked, so it must not be null.
void wirePurchaseList(PurchaseListController* list) {
    list->openFilterMenu = openPurchaseListFilter;
    // Title and snapshot arrive by value and are moved on, which spares a second copy of what may
    // be a long list.
    list->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
}

}  // namespace kemora::purchases_kit
