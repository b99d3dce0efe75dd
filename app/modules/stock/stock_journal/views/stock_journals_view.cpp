/*
 * Builds the stock journals page and the delivery challan dialog, and supplies the controller with
 * the functions that reach the window system. The page shows the controller's journals through a
 * row model, and a tap in the action cell opens a menu whose entries call back into the controller
 * by journal id. The challan view keeps no choices of its own: it writes ticks and template to the
 * controller, asks it to render, and redraws when the controller's lists change. Handlers that run
 * later hold guarded pointers, because the controller may be gone by then.
 */
#include "app/modules/stock/stock_journal/views/stock_journals_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/stock/kit/widgets/stock_form_parts.h"
#include "app/modules/stock/kit/widgets/stock_list_parts.h"
#include "app/modules/stock/stock_journal/bindings/stock_journal_binding.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/file_share.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::stock_journal {

namespace {

const QString kJournalsTitle = QStringLiteral("Stock Journals");

// The binding runs before every lookup, so the page's constructor and the layout builder can both
// call this without relying on the route having done it.
StockJournalsController* journalsList() {
    StockJournalBinding::dependencies();
    return Registry::instance().find<StockJournalsController>();
}

// The amount cell: "C/D:" with the consumed value and quantity, "G/D:" with the generated ones.
GridCellPainter journalAmountPainter(QPointer<StockJournalsController> c) {
    // The figures come from the journal looked up by row id at each paint, not from the cell's
    // value. A row whose journal is no longer held is left blank.
    return [c](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
        if (!c) return;
        const StockJournalVoucherModel* j = c->journal(row.id);
        if (!j) return;
        const int places = c->decimals;
        // With 2 decimals a value of 1250.5 and a quantity of 3 read "1250.50 (3.00)"; a missing
        // figure counts as 0 and reads "0.00".
        auto pair = [places](const std::optional<double>& value, const std::optional<double>& qty) -> QString {
            return QString::number(value.value_or(0), 'f', places) + QStringLiteral(" (") +
                   QString::number(qty.value_or(0), 'f', places) + QLatin1Char(')');
        };
        // The painter is the grid's own, so the font change is undone by the restore below and
        // does not reach the next cell.
        p.save();
        p.setFont(getPlutoTableStyle().cellFont);
        const QRect inner = cell.adjusted(6, 2, -6, -2);
        const QRect top(inner.left(), inner.top(), inner.width(), inner.height() / 2);
        // The lower half takes what the integer division leaves: an inner height of 41 splits into
        // 20 and 21, so no pixel row is lost.
        const QRect bottom(inner.left(), inner.top() + inner.height() / 2, inner.width(),
                           inner.height() - inner.height() / 2);
        p.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("C/D:"));
        p.drawText(top, Qt::AlignRight | Qt::AlignVCenter, pair(j->totalConsumedValue, j->totalConsumedQuantity));
        p.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("G/D:"));
        p.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, pair(j->totalGeneratedValue, j->totalGeneratedQuantity));
        p.restore();
    };
}

// The button is only painted; the tap on it is handled by the RowTaps of the large view. A row
// without an id gets no button, as the menu would have no journal to act on.
void paintJournalAction(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    if (row.id.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 80 by 28 size is taken off the cell's centre, which keeps the button in the
    // middle at any row height or column width.
    const QRect r(cell.center().x() - 40, cell.center().y() - 14, 80, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.15));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(ThemeHelper::primaryColor());
    p.setFont(getPlutoTableStyle().cellFont);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("Action ▾"));
    p.restore();
}

// The order matters here: the painters go into the controller's columns first, then those columns
// are copied for the row model and the grid is built on them.
QWidget* journalsLargeView() {
    StockJournalsController* c = journalsList();
    QPointer<StockJournalsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StockJournalLargeScreenView"));
    QVBoxLayout* column = stock_kit::voucherListColumn(view, kJournalsTitle, c);
    // Taken by reference, so the painters land in the controller's own columns. The column list
    // must already be filled; on an empty one the loop sets nothing.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == u"action")
            col.painter = paintJournalAction;
        else if (col.key == u"amount")
            col.painter = journalAmountPainter(self);
    }
    // The records, shown through one model for the view's life; each row numbered by its place.
    const QList<GridColumn> columns = c->grid.tableColumns;
    auto* rows = recordRows(
        columns, c->journals,
        [](const QList<GridColumn>& cols, const StockJournalVoucherModel& r, qsizetype i) {
            // The index counts from 0 and the position from 1, so the record at index 4 is passed
            // as 5.
            return stockJournalRow(cols, r, int(i) + 1);
        },
        view);
    auto* list =
        new ListGrid(c->grid, {.variant = ListGridVariant::allRows, .grid = {.filterRow = true}, .rows = rows});
    list->setObjectName(QStringLiteral("stockJournalsGrid"));
    // A tap in the action cell opens the row's menu: "Edit", "Delete", "Print Delivery Challan".
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [self](const RowTap& tap) {
            // Only a reference into the tap, but the entries below capture it by value and so own
            // their copy of the id when one is chosen later.
            const QString& id = tap.row.id;
            // The menu deletes itself on closing; without that attribute each tap would leave
            // another menu alive for as long as the cell's view.
            auto* menu = new QMenu(tap.cell.view);
            menu->setObjectName(QStringLiteral("journalActionMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QPointer<StockJournalsController> c(self);
            // The menu is also the connection's context, so the handler goes away together with
            // it.
            menu->addAction(QStringLiteral("Edit"), menu, [c, id] {
                if (c) c->openForm(id);
            });
            menu->addAction(QStringLiteral("Delete"), menu, [c, id] {
                if (c) c->deleteHandler(id);
            });
            menu->addAction(QStringLiteral("Print Delivery Challan"), menu, [c, id] {
                if (!c) return;
                // The journal is looked up when the entry is chosen, as the list may have been
                // loaded again while the menu was open. It is passed by value, so the coroutine
                // works on its own copy even if the list changes while it waits.
                if (const StockJournalVoucherModel* j = c->journal(id)) fire(c->createDeliveryChallanHandler(*j));
            });
            // popup() returns at once, unlike exec(), so this handler ends before an entry is
            // chosen. The tap's position is relative to the viewport and has to be mapped to the
            // screen.
            menu->popup(tap.cell.view->viewport()->mapToGlobal(tap.pos()));
            return true;
        });
    column->addWidget(list, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("stockJournalsPager"), nullptr));
    return view;
}

}  // namespace

StockJournalsView::StockJournalsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StockJournalsView"));
    // Looked up here as well as in the large view, so the controller is asked for even when only
    // the desktop notice is built.
    journalsList();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layouts =
        new ResponsiveWidget([] { return journalsLargeView(); }, {},
                             [] { return stock_kit::desktopNotice(QStringLiteral("StockJournalsSmallView")); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Stock Journals"), QStringLiteral("View All Own Stock Journals")}, layouts, true));
}

// The controller must be alive during construction, since its ticks and template are read directly
// to set up the controls. The signal handlers use the guarded copy and do nothing once it is gone.
PrintChallanView::PrintChallanView(StockJournalsController* controller, QString journalId, QWidget* parent)
    : QWidget(parent), m_c(controller), m_id(std::move(journalId)) {
    setObjectName(QStringLiteral("PrintChallanView"));
    // A QWidget subclass paints its style sheet background only with this attribute set. The
    // "#PrintChallanView" selector below keeps the rounded background off the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#PrintChallanView { background: palette(window); border-radius: 20px; }"));
    QPointer<StockJournalsController> c(m_c);
    const QString id = m_id;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto* title = new CustomText(QStringLiteral("Delivery Challan Preview"), {.size = 16, .weight = 600});
    title->setObjectName(QStringLiteral("challanTitle"));
    column->addWidget(title);
    auto* choices = new QHBoxLayout;
    for (const PrintTypeModel& type : challanTypes()) {
        auto* box = new QCheckBox(type.name);
        box->setObjectName(QStringLiteral("challanType_") + type.name);
        // Set before the signal is connected: ticks kept from an earlier challan are shown without
        // toggling them in the controller or starting a render.
        box->setChecked(m_c->isTicked(type));
        connect(box, &QCheckBox::toggled, this, [c, type, id](bool on) {
            if (!c) return;
            // The tick is stored first because the render takes its copies from the controller's
            // list, not from an argument.
            c->togglePrintType(type, on);
            fire(c->changeDesignHandler(id));
        });
        choices->addWidget(box);
    }
    choices->addStretch(1);
    choices->addWidget(new QLabel(QStringLiteral("Design")));
    QList<DropDownItem> designs;
    if (const SessionState* s = SessionState::current())
        for (const TemplateModel& t : s->invoiceTemplateList)
            designs << DropDownItem{t.id.value_or(QString()), t.title.value_or(QString())};
    DropDownOptions o;
    // An initial value is set only when the controller's template is among the entries; otherwise
    // the option keeps its default.
    for (const DropDownItem& d : designs)
        if (d.value == m_c->challanTemplateId()) o.initialvalue = d.value;
    auto* design = new CustomDropDownList(
        QStringLiteral("Invoice Template"), designs,
        [c, id](const QString& value, FocusNode*) {
            if (!c) return;
            // Stored before the render for the same reason as the ticks: changeDesignHandler is
            // given only the journal's id.
            c->selectedDesign.set(value);
            fire(c->changeDesignHandler(id));
        },
        o);
    design->setObjectName(QStringLiteral("challanDesign"));
    design->setFixedWidth(200);
    choices->addWidget(design);
    column->addLayout(choices);
    m_preview = new QWidget;
    m_preview->setObjectName(QStringLiteral("challanPreview"));
    // Creating the layout with its parent installs it; showPreview() fills m_preview->layout(), so
    // this has to come before its first call.
    new QVBoxLayout(m_preview);
    m_preview->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_preview, 1);
    // Both lists matter: finished documents arrive through the pages, while a change of ticks may
    // have to bring up or remove the notice before any render is done.
    m_c->challanPages.subscribe(this, [this] { showPreview(); });
    m_c->selectedPrintTypes.subscribe(this, [this] { showPreview(); });
    showPreview();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Captures by reference, which holds because it is called only while the constructor runs.
    // Buttons appear in the order of the calls.
    auto button = [&](const QString& text, const char* name, bool primary) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(200, 45);
        if (primary)
            b->setStyleSheet(
                QStringLiteral(
                    "QPushButton { background: %1; color: white; border: none; border-radius: 5px; font-weight: 600; }")
                    .arg(ThemeHelper::primaryColor().name()));
        buttons->addWidget(b);
        return b;
    };
    // Closing changes nothing in the controller, so ticks and template survive a Cancel.
    connect(button(QStringLiteral("Cancel"), "challanCancel", false), &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    connect(button(QStringLiteral("Open PDF"), "challanOpenPdf", true), &QPushButton::clicked, this, [c, id] {
        if (!c) return;
        // A journal no longer in the list gives an empty voucher number, and the PDF is still
        // opened.
        const StockJournalVoucherModel* j = c->journal(id);
        c->openPdfHandler(j ? j->voucherNo.value_or(QString()) : QString());
    });
    connect(button(QStringLiteral("Print"), "challanPrint", true), &QPushButton::clicked, this, [c, id] {
        if (c) fire(c->challanPrintHandler(id));
    });
    column->addLayout(buttons);
}

// Replaces whatever the preview holds with one of three states: a notice without ticks, nothing
// while no document is there, or the last document.
void PrintChallanView::showPreview() {
    QLayout* layout = m_preview->layout();
    deleteLayoutRowsLater(layout);
    // Tested before the pages, so documents left from an earlier render are not shown once every
    // copy is unticked.
    if (m_c->selectedPrintTypes.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("Please select any challan type"));
        none->setObjectName(QStringLiteral("challanNone"));
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none);
        return;
    }
    if (m_c->challanPages.isEmpty()) return;
    // Only one document is shown: of three rendered copies, the one at index 2.
    auto* preview = new PdfPreviewCommon(m_c->challanPages.at(m_c->challanPages.size() - 1),
                                         QStringLiteral("Delivery Challan"), false);
    preview->setObjectName(QStringLiteral("challanDocument"));
    layout->addWidget(preview);
}

namespace {

// Does nothing without a navigator. The id is taken by value because the coroutine outlives the
// caller's expression, and both pointers are guarded for the time until the dialog's content is
// built.
QCoro::Task<> openChallan(StockJournalsController* controller, QString journalId) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<StockJournalsController> c(controller);
    QPointer<QWidget> host(nav->host());
    co_await nav->showDialog(
        [c, journalId, host]() -> QWidget* {
            // The dialog's builder has to return a widget, so an empty one stands in when the
            // controller has gone.
            if (!c) return new QWidget;
            // The 80 taken off below are both margins together: a 1280 by 800 host gives at least
            // 1200 by 720. A 380 wide host would give 300, so the floor of 320 applies.
            auto* view = new PrintChallanView(c, journalId);
            // The whole window but 40 on every side.
            if (host) view->setMinimumSize(qMax(320, host->width() - 80), qMax(320, host->height() - 80));
            return view;
        },
        {.dismissible = false, .closeOnEscape = true, .margins = QMargins(40, 40, 40, 40)});
}

}  // namespace

// The controller is returned without a parent, so the caller has to take ownership. The functions
// capture nothing and look the navigator up on each call; printCopy stays unset here, which means
// the program's invoice printing.
StockJournalsController* newStockJournalsController() {
    auto* c = new StockJournalsController;
    // 767 wide counts as small and 768 does not; without a navigator or host the answer is false.
    c->isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && nav->host()->width() < 768;
    };
    c->openChallanDialog = openChallan;
    // Goes back only while something lies above the current page. If the dialog has already
    // closed, an unconditional back() would leave the journals list itself.
    c->closeChallanDialog = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->topId() != nav->currentPageId()) nav->back();
    };
    c->sharePdf = [](QByteArray pdf, QString fileName) {
        Navigator* nav = Navigator::instance();
        FileShare::current()->saveAs(nav ? nav->host() : nullptr, pdf, fileName);
    };
    return c;
}

}  // namespace kemora::stock_journal
