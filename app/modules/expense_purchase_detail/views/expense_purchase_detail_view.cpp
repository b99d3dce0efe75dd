/*
 * Shows one expense purchase, in a wide or a narrow layout, from the purchase held by a shared
 * ExpensePurchaseDetailController. Each layout discards its page and builds a new one when the
 * loading mark or the purchase changes, and the narrow one also when the item view mode changes,
 * so lasting state belongs in the controller and not in the widgets. The menu, export buttons,
 * refresh button and sheet entries all lead to runExpenseDetailAction, which chooses the
 * controller call by the entry's label. The small helpers turn optional fields into text and build
 * the cards, rows and tables.
 */
#include "app/modules/expense_purchase_detail/views/expense_purchase_detail_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/print_invoice/views/pdf_helper.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/widgets/item_label_grid.h"
#include "app/modules/sale_detail/widgets/detail_tables.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/vouchers/widgets/line_data_widget.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::expense_purchase_detail {

namespace {

using vouchers::LineDataOptions;
using vouchers::LineDataWidget;

// Green is for totals and paid amounts, orange for discounts, returns and what is still due. The
// leading FF is the alpha, so both are opaque.
const QColor kExpenseGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kExpenseOrange = QColor::fromRgba(0xFFF6761A);

// Registers the controller on first use and then finds it. The page and both layouts call this,
// and so they share one instance and one loaded purchase.
ExpensePurchaseDetailController* expenseDetail() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<ExpensePurchaseDetailController>()) r.lazyPut<ExpensePurchaseDetailController>();
    return r.find<ExpensePurchaseDetailController>();
}

QString amountText(double v, int decimals) { return QString::number(v, 'f', decimals); }
// Keeps a missing amount apart from zero: with two decimals, no value gives an empty text and 0
// gives "0.00". Where a missing amount should read as zero, the callers use amountText with
// value_or(0) instead.
QString amountOrEmpty(const std::optional<double>& v, int decimals) { return v ? amountText(*v, decimals) : QString(); }
// An empty text counts as missing too, so both a null and a blank reference number show as "N/A".
QString textOrNa(const std::optional<QString>& v) { return v && !v->isEmpty() ? *v : QStringLiteral("N/A"); }
QString supplierPhone(const PurchaseModel& p) { return p.supplier ? textOrNa(p.supplier->phone) : QStringLiteral("N/A"); }
QString supplierName(const PurchaseModel& p) { return p.supplier ? p.supplier->name.value_or(QString()) : QString(); }
// Converts to local time before taking the day, which can move it: 20:00 UTC is 01:30 on the next
// day at UTC+5:30.
QString dayText(const std::optional<QDateTime>& d) { return d ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// Looks the name up only in a UsersController that is already built, so showing a document does
// not create one. Otherwise the lookup gets an empty list.
QString addedByOf(const PurchaseModel& p) {
    Registry& r = Registry::instance();
    QList<UserModel> users;
    if (r.isBuilt<UsersController>()) users = r.find<UsersController>()->users.value();
    return userNameFromId(users, p.addedBy.value_or(QString()));
}

// A missing return flag counts as an ordinary purchase.
QString expenseTitle(const PurchaseModel& p) {
    return QStringLiteral("Expense Purchase ") + (p.isPurchaseReturn.value_or(false) ? QStringLiteral("Return") : QString());
}

CustomText* label(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight, .align = align});
}

QWidget* sectionHeading(const QString& t) {
    auto* h = label(t, 15, 600);
    h->setObjectName(QStringLiteral("heading"));
    return h;
}

// Puts a finished layout into a bordered card and returns the card, which then owns the layout and
// its widgets; the layout must not already belong to a widget. It sets the margins itself, so
// margins set by the caller are lost. The border is selected by the object name "detailCard", and
// renaming a returned card would remove it.
QWidget* framed(QLayout* content) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("detailCard"));
    // HexArgb keeps the 0.12 opacity in the text; the plain name() drops the alpha and would give
    // a solid line.
    frame->setStyleSheet(QStringLiteral("#detailCard{border:1px solid %1;border-radius:10px;}").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    content->setContentsMargins(12, 10, 12, 10);
    frame->setLayout(content);
    return frame;
}

// The object name comes from the trimmed title, so "Date : " gives "line:Date :". Titles recur,
// for instance "SKU :" in item and batch cards, so a name may match more than one row.
LineDataWidget* row(const QString& title, const QString& value, LineDataOptions options = {}) {
    auto* w = new LineDataWidget(title, value, options);
    w->setObjectName(QStringLiteral("line:") + title.trimmed());
    return w;
}

// A label under its value, as the large layout's header card shows them.
QWidget* labelled(const QString& title, const QString& value, std::optional<QColor> tone = std::nullopt) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("field:") + title);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 2, 0, 2);
    col->setSpacing(1);
    col->addWidget(label(title, 11, 400, withOpacity(inkColor(), 0.6)));
    // The name "value" lets a caller find this label again; the large layout does so to enlarge
    // the total.
    auto* v = label(value, 13, 500, tone);
    v->setObjectName(QStringLiteral("value"));
    col->addWidget(v);
    return box;
}

// Text and colour come from different fields: the text is the payment status in capitals, the
// colour depends on isPaid alone. A partly paid document with isPaid false therefore takes the
// unpaid colour, which the caller chooses. A missing flag counts as unpaid.
QWidget* paymentBadge(const PurchaseModel& p, const QColor& unpaid) {
    const bool paid = p.isPaid.value_or(false);
    auto* b = label(p.paymentStatus.value_or(QString()).toUpper(), 11, 600, QColor(Qt::white), Qt::AlignCenter);
    b->setObjectName(QStringLiteral("paymentStatusBadge"));
    b->setProperty("paid", paid);
    b->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;padding:3px 10px;").arg((paid ? kExpenseGreen : unpaid).name(QColor::HexArgb)));
    return b;
}

// A table with a tinted header row and the given column stretches; a null cell stays empty.
QWidget* headedTable(const QString& name, const QStringList& headers, const QList<int>& stretches, const QList<QList<QWidget*>>& rows) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    for (int i = 0; i < headers.size(); ++i) {
        auto* h = label(headers.at(i), 11, 600, std::nullopt, Qt::AlignCenter);
        h->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;padding:5px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb), border));
        grid->addWidget(h, 0, i);
        // A stretch list shorter than the headers is allowed; the remaining columns get 1.
        grid->setColumnStretch(i, stretches.value(i, 1));
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < rows.at(r).size(); ++i) {
            // Each cell is wrapped in a holder that carries the border, so the table's lines stay
            // complete even where the cell is null. The body starts at grid row 1, below the
            // headers.
            auto* holder = new QWidget;
            holder->setObjectName(QStringLiteral("tableCell"));
            // Lets a plain QWidget paint the background and border given by its style sheet.
            holder->setAttribute(Qt::WA_StyledBackground);
            holder->setStyleSheet(QStringLiteral("#tableCell{border:1px solid %1;}").arg(border));
            auto* l = new QHBoxLayout(holder);
            l->setContentsMargins(5, 5, 5, 5);
            if (QWidget* cell = rows.at(r).at(i)) l->addWidget(cell, 0, Qt::AlignCenter);
            grid->addWidget(holder, r + 1, i);
        }
    }
    return box;
}

// The scroll area takes ownership of inner. Both layouts call this last, when inner has been
// filled.
QScrollArea* scrolling(QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

// Builds the item table on the controller's grid state. The function passed to it reads the
// purchase anew at each call and gives an empty one if the controller is gone. The height is fixed
// from the row count at this moment, three rows making 70 + 150 = 220, so a change in the number
// of rows needs a rebuild.
DataGrid* expenseItemGrid(ExpensePurchaseDetailController* c) {
    QPointer<ExpensePurchaseDetailController> guard(c);
    DataGrid* grid = purchase_detail::itemLabelGrid(c->gridStateManager, c, [guard] { return guard ? guard->purchase.value() : PurchaseModel{}; });
    // The grid's full height, so that the page scrolls as a whole: 50 a row, and room for the
    // two-line titles and the sideways scroll bar (50 alone left the last row under the bar).
    grid->setFixedHeight(70 + 50 * int(c->gridStateManager.tableRows.size()));
    return grid;
}

}  // namespace

// The single place where a label becomes an action. The texts are the keys, so a label changed in
// the controller's lists must be changed here too: one that matches nothing is ignored silently. c
// may be null, because the callers pass a QPointer that can have been cleared since the button was
// built.
void runExpenseDetailAction(ExpensePurchaseDetailController* c, const QString& action) {
    if (!c) return;
    if (action == QLatin1String("Edit")) c->editHandler();
    else if (action == QLatin1String("Delete")) c->deleteHandler(c->shownId());
    else if (action == QLatin1String("Purchase Return")) c->purchaseReturnHandler();
    else if (action == QLatin1String("Print/Share")) print_invoice::printPurchasePdfHandler(c->purchase.value());
    else if (action == QLatin1String("Export to PDF")) fire(c->exportToPdf());
    else if (action == QLatin1String("Export to Excel")) fire(c->exportToCsv());
    else if (action == QLatin1String("Reload")) c->reload();
}

// ---- page --------------------------------------------------------------------------------------

ExpensePurchaseDetailView::ExpensePurchaseDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpensePurchaseDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Both layouts are given as builders, with none for the middle size. The controller is shared,
    // so a layout built later shows the same purchase.
    column->addWidget(new ResponsiveWidget([] { return new ExpensePurchaseDetailLargeView; }, {}, [] { return new ExpensePurchaseDetailMobileView; }, this));
    // A deleted document never stays on screen: once its question has closed, the page goes too,
    // handing false to its opener.
    QPointer<ExpensePurchaseDetailView> self(this);
    // The callback closes the page without reading the value, so isDeleted should change only when
    // the document has really been deleted.
    expenseDetail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

// ---- large -------------------------------------------------------------------------------------

ExpensePurchaseDetailLargeView::ExpensePurchaseDetailLargeView(QWidget* parent) : QWidget(parent), m_c(expenseDetail()) {
    // m_body has to exist before the first rebuild, which adds the page to it. The last call draws
    // the current state without waiting for a change.
    setObjectName(QStringLiteral("expensePurchaseDetailLarge"));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->purchase.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Replaces the whole page. The old one is taken out of the layout first, so the two never share
// the space, and is then handed to retireWidget.
void ExpensePurchaseDetailLargeView::rebuild() {
    if (QWidget* old = m_content) {
        m_body->removeWidget(old);
        retireWidget(old);
    }
    auto* page = new QWidget;
    m_content = page;
    m_body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // A reference into the controller, good only while this function runs. The handlers below
    // capture c instead and read the purchase when they are used.
    const PurchaseModel& p = m_c->purchase.value();
    const int d = m_c->decimalPoints;
    QPointer<ExpensePurchaseDetailController> c(m_c);

    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* title = label(expenseTitle(p), 18, 600);
    title->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    auto* pdf = new PdfButton([c] { runExpenseDetailAction(c, QStringLiteral("Export to PDF")); });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    bar->addWidget(pdf);
    auto* excel = new ExcelButton([c] { runExpenseDetailAction(c, QStringLiteral("Export to Excel")); });
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(excel);
    const QStringList labels = m_c->actionLabels();
    QList<Action> actions;
    // The labels and actions are parallel lists: entry i of the menu runs action i, so both are
    // made from the same list in the same order. Each action keeps its own copy of the label.
    for (const QString& l : labels) actions << [c, l] { runExpenseDetailAction(c, l); };
    auto* menu = new CustomPopMenuButton(labels, actions);
    menu->setObjectName(QStringLiteral("actionMenu"));
    bar->addWidget(menu);
    column->addLayout(bar);

    // The bar is already in place at this point, so the back control and the menu are there during
    // a load. Nothing below is built until a later rebuild finds the loading mark down.
    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }

    auto* inner = new QWidget;
    auto* flow = new QVBoxLayout(inner);
    flow->setContentsMargins(0, 0, 8, 0);
    flow->setSpacing(12);

    // 1. The header card: three sections side by side.
    auto* band = new QHBoxLayout;
    band->setSpacing(0);
    // Adds one titled block to the band, with two rows of values, and with rule set a vertical
    // line after it. The lambda captures by reference, so it may be called only within this
    // function.
    auto section = [&](const QString& head, const QList<QWidget*>& first, const QList<QWidget*>& second, int stretch, bool rule) {
        auto* col = new QVBoxLayout;
        col->setContentsMargins(12, 0, 12, 0);
        auto* headRow = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(iconPixmap(IconKind::document, QColor(Qt::white), 14, devicePixelRatioF()));
        icon->setFixedSize(24, 24);
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;").arg(ThemeHelper::primaryColor().name(QColor::HexArgb)));
        headRow->addWidget(icon);
        headRow->addWidget(sectionHeading(head), 1);
        col->addLayout(headRow);
        // Two rows of values with a thin line between them.
        const QList<QWidget*> rows[] = {first, second};
        for (int r = 0; r < 2; ++r) {
            auto* line = new QHBoxLayout;
            // A null entry becomes an empty widget that still takes its share of the width. This
            // keeps the rows aligned: "Added By" stays under "Supplier" because the second row is
            // padded to three entries.
            for (QWidget* w : rows[r]) line->addWidget(w ? w : new QWidget, 1);
            col->addLayout(line);
            if (r == 0) {
                auto* h = new QWidget;
                h->setFixedHeight(1);
                h->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
                col->addWidget(h);
            }
        }
        col->addStretch(1);
        band->addLayout(col, stretch);
        if (rule) {
            auto* v = new QWidget;
            v->setFixedWidth(1);
            v->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
            band->addWidget(v);
        }
    };
    const QColor primary = ThemeHelper::primaryColor();
    // The stretches 3, 5 and 3 give the middle block the most room, since it holds three values in
    // a row and the first block two.
    section(QStringLiteral("Basic Information"),
            {labelled(QStringLiteral("Voucher No"), p.voucherNo.value_or(QString())), labelled(QStringLiteral("Date"), dayText(p.purchaseDate))},
            {labelled(QStringLiteral("Reference No"), textOrNa(p.refNo)), labelled(QStringLiteral("Type"), p.type.value_or(QString()), primary)}, 3, true);
    section(QStringLiteral("Additional Information"),
            {labelled(QStringLiteral("GST Type"), textOrNa(p.gstType)), labelled(QStringLiteral("Supplier"), supplierName(p), primary),
             labelled(QStringLiteral("Phone No"), supplierPhone(p))},
            {labelled(QStringLiteral("Location"), getLocationNameFromId(p.location.value_or(QString())), primary),
             labelled(QStringLiteral("Added By"), addedByOf(p)), nullptr},
            5, true);
    {
        // The value is built like the others and then found by name to get a larger font. A
        // missing total stays blank here, while "Grand Total" further down shows it as zero. In
        // the lower row the leading null pushes the total into the right half.
        auto* total = labelled(QStringLiteral("Total Amount"), amountOrEmpty(p.finalTotal, 2), primary);
        if (auto* v = total->findChild<QLabel*>(QStringLiteral("value"))) v->setFont(appFont(18, 700));
        section(QStringLiteral("Final"), {nullptr}, {nullptr, total}, 3, false);
    }
    flow->addWidget(framed(band));

    // 2. The items.
    flow->addWidget(sectionHeading(QStringLiteral("Items")));
    // Counts the item lines, not the quantity on them; a purchase without lines gives 0.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    flow->addWidget(expenseItemGrid(m_c));
    flow->addWidget(sale_detail::productTotalBlock(lines, amountOrEmpty(p.finalTotal, 2), 400, kExpenseGreen), 0, Qt::AlignRight);

    // 3. "Final".
    flow->addWidget(sectionHeading(QStringLiteral("Final")));
    // Made ahead of the table so that it can be given an object name before it goes in as a cell.
    auto* grand = label(amountText(p.finalTotal.value_or(0), d), 12, 600, kExpenseGreen);
    grand->setObjectName(QStringLiteral("finalGrandTotal"));
    // Here a missing discount or tax leaves its cell blank, while a missing grand total is shown
    // as zero. The decimals come from the controller, not the fixed two of the header card.
    flow->addWidget(headedTable(QStringLiteral("finalTable"),
                                {QStringLiteral("Total Qty"), QStringLiteral("Discount"), QStringLiteral("Total Tax Amount"), QStringLiteral("Grand Total")},
                                {2, 3, 3, 4},
                                {{label(expenseQuantityText(purchaseTotalQuantity(p))), label(amountOrEmpty(p.discount, d), 12, 500, kExpenseOrange),
                                  label(amountOrEmpty(p.taxValue, d)), grand}}));

    // 4. "Payments".
    flow->addWidget(sectionHeading(QStringLiteral("Payments")));
    // The paid amount is worked out from the purchase by purchasePaidAmount; the due amount beside
    // it is the document's own field, not a subtraction made here.
    auto* paid = label(amountText(purchasePaidAmount(p), d), 12, 600, kExpenseGreen);
    paid->setObjectName(QStringLiteral("paidAmount"));
    flow->addWidget(headedTable(QStringLiteral("paymentsTable"),
                                {QStringLiteral("Payable Amount"), QStringLiteral("Paid Amount"), QStringLiteral("Due Amount "), QStringLiteral("Returned"),
                                 QStringLiteral("Payment Status")},
                                {2, 3, 3, 2, 2},
                                {{label(amountText(p.finalTotal.value_or(0), d)), paid, label(amountText(p.dueAmount.value_or(0), d), 12, 600, kExpenseOrange),
                                  label(amountText(p.purchaseReturnTotal.value_or(0), d), 12, 500, kExpenseOrange), paymentBadge(p, kExpenseOrange)}}));

    // 5. The payment lines, when there are any.
    if (p.paymentLines && !p.paymentLines->isEmpty()) flow->addWidget(sale_detail::paymentLinesTable(*p.paymentLines, d, {2, 3, 3, 2}));

    // 6. The split over projects, when there is one.
    if (!p.projectLines.isEmpty()) {
        // Rows are numbered from 1 in the order of the purchase. A line without a project keeps
        // its number and amount and has an empty name.
        flow->addWidget(sectionHeading(QStringLiteral("Project Wise")));
        QList<QList<QWidget*>> projectRows;
        int n = 0;
        for (const auto& l : p.projectLines)
            projectRows << QList<QWidget*>{label(QString::number(++n)), label(l.project ? l.project->name.value_or(QString()) : QString()),
                                           label(expenseQuantityText(l.amount.value_or(0)))};
        flow->addWidget(headedTable(QStringLiteral("projectTable"), {QStringLiteral("Sn"), QStringLiteral("Project"), QStringLiteral("Amount")}, {2, 3, 3},
                                    projectRows));
    }
    flow->addStretch(1);
    column->addWidget(scrolling(inner), 1);
}

// ---- small -------------------------------------------------------------------------------------

ExpensePurchaseDetailMobileView::ExpensePurchaseDetailMobileView(QWidget* parent) : QWidget(parent), m_c(expenseDetail()) {
    // As in the large layout, with one more subscription: the item view mode, which lives in the
    // controller and so outlasts each rebuild.
    setObjectName(QStringLiteral("expensePurchaseDetailMobile"));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(12, 8, 12, 8);
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->purchase.subscribe(this, [this] { rebuild(); });
    m_c->itemViewMode.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void ExpensePurchaseDetailMobileView::rebuild() {
    // The mode buttons inside the old page lead here through itemViewMode, so the page can be
    // replaced while one of its own buttons is still handling a tap. That is why it is passed to
    // retireWidget and not deleted on the spot.
    if (QWidget* old = m_content) {
        m_body->removeWidget(old);
        retireWidget(old);
    }
    auto* page = new QWidget;
    m_content = page;
    m_body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const PurchaseModel& p = m_c->purchase.value();
    const int d = m_c->decimalPoints;
    QPointer<ExpensePurchaseDetailController> c(m_c);

    auto* bar = new QHBoxLayout;
    bar->addWidget(sales::backControl());
    auto* title = label(expenseTitle(p), 16, 600);
    title->setObjectName(QStringLiteral("detailTitle"));
    bar->addWidget(title, 1);
    auto* refresh = new RefreshButtonMobile([c] { runExpenseDetailAction(c, QStringLiteral("Reload")); });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* actions = new FilterButtonMobile(
        [c] {
            if (!c) return;
            // The tiles are made when the sheet is built, so they follow the controller's labels
            // at that time. c is tested again inside, because the controller may have gone since
            // the tap; the sheet is then empty.
            customBottomSheetMobile([c]() {
                QList<QWidget*> tiles;
                if (!c) return tiles;
                for (const QString& entry : c->sheetLabels()) {
                    // Decided by the prefix, so a new label that starts with "Export" also leaves
                    // the sheet open.
                    const bool keepsSheet = entry.startsWith(QLatin1String("Export"));
                    // Entries without an icon of their own, such as "Print/Share", fall back to
                    // the document icon.
                    const IconKind icon = entry == QLatin1String("Export to PDF")     ? IconKind::pdf
                                          : entry == QLatin1String("Export to Excel") ? IconKind::excel
                                          : entry == QLatin1String("Edit")            ? IconKind::edit
                                          : entry == QLatin1String("Delete")          ? IconKind::remove
                                          : entry == QLatin1String("Purchase Return") ? IconKind::swap
                                                                                      : IconKind::document;
                    // Puts a small space above "Edit" to set it and what follows apart from the
                    // entries before it.
                    if (entry == QLatin1String("Edit")) {
                        auto* gap = new QWidget;
                        gap->setFixedHeight(8);
                        tiles << gap;
                    }
                    auto* tile = new MobileBottomSheetOptionTile(entry, icon, [c, entry, keepsSheet] {
                        // The sheet must go before the action runs: if the action opened a page or
                        // a dialog, going back afterwards would close that instead of the sheet.
                        if (!keepsSheet) navigatorBack();  // the exports keep the sheet open
                        runExpenseDetailAction(c, entry);
                    });
                    tile->setObjectName(QStringLiteral("sheetEntry"));
                    tiles << tile;
                }
                return tiles;
            });
        },
        IconKind::more);
    actions->setObjectName(QStringLiteral("actionSheetButton"));
    bar->addWidget(actions);
    column->addLayout(bar);

    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }
    auto* inner = new QWidget;
    auto* flow = new QVBoxLayout(inner);
    flow->setContentsMargins(0, 0, 4, 0);
    flow->setSpacing(10);

    // 1. "Info".
    flow->addWidget(sectionHeading(QStringLiteral("Info")));
    auto* info = new QVBoxLayout;
    // Read here and captured by value, so the lambda below needs no access to the view. The icon
    // is drawn at the screen's pixel ratio to stay sharp.
    const qreal ratio = devicePixelRatioF();
    // Makes a new heading at each call, because a widget can have only one place in a layout.
    // Three of them divide the info card into identity, parties and total.
    auto subHeading = [ratio] {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("infoTitle"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 4, 0, 2);
        line->setSpacing(6);
        auto* icon = new QLabel;
        icon->setPixmap(iconPixmap(IconKind::document, ThemeHelper::primaryColor(), 14, ratio));
        line->addWidget(icon);
        line->addWidget(label(QStringLiteral("Title"), 12, 600), 1);
        return box;
    };
    info->addWidget(subHeading());
    info->addWidget(row(QStringLiteral("Voucher No :"), p.voucherNo.value_or(QString())));
    info->addWidget(row(QStringLiteral("Date :"), dayText(p.purchaseDate)));
    info->addWidget(row(QStringLiteral("Reference No :"), textOrNa(p.refNo)));
    info->addWidget(row(QStringLiteral("Type :"), p.type.value_or(QString()).toUpper(), {.highlighted = true}));
    info->addWidget(subHeading());
    // The document's own GST type, as the large layout shows it.
    info->addWidget(row(QStringLiteral("GST Type :"), textOrNa(p.gstType)));
    info->addWidget(row(QStringLiteral("Supplier :"), supplierName(p), {.highlighted = true}));
    info->addWidget(row(QStringLiteral("Phone No :"), supplierPhone(p), {.highlighted = true}));
    info->addWidget(row(QStringLiteral("Added By :"), addedByOf(p)));
    info->addWidget(row(QStringLiteral("Location :"), getLocationNameFromId(p.location.value_or(QString())), {.highlighted = true}));
    info->addWidget(row(QStringLiteral("Staff Note :"), textOrNa(p.staffNote)));
    info->addWidget(subHeading());
    // Kept in a variable so that only its value gets the larger font.
    auto* infoTotal = row(QStringLiteral("Total Amount"), amountOrEmpty(p.finalTotal, 2), {.highlighted = true});
    infoTotal->valueLabel()->setFont(appFont(16, 700));
    info->addWidget(infoTotal);
    flow->addWidget(framed(info));

    // 2. "Items" with the two view buttons.
    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(sectionHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    // Read once for this build: 0 is the cards and 1 the grid. A button only sets the new mode;
    // the rebuild that follows draws both buttons afresh, so they need no code to update
    // themselves.
    const int mode = m_c->itemViewMode();
    auto modeButton = [c, mode](IconKind icon, int value, const char* name) {
        // The current mode's button has the primary colour and a border; the other is given no
        // icon colour of its own.
        auto* b = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                    .iconColor = mode == value ? std::optional<QColor>(ThemeHelper::primaryColor()) : std::nullopt,
                                    .onTap = [c, value] { if (c) c->itemViewMode.set(value); },
                                    .icon = icon,
                                    .iconsize = 18,
                                    .showBorder = mode == value,
                                    .borderColor = ThemeHelper::primaryColor()});
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty("current", mode == value);
        return b;
    };
    itemsBar->addWidget(modeButton(IconKind::menu, 0, "cardsViewButton"));
    itemsBar->addWidget(modeButton(IconKind::table, 1, "gridViewButton"));
    flow->addLayout(itemsBar);

    // 3. The item lines.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    // Any mode other than 1 shows the cards. Without item lines the card view adds nothing below
    // its heading, while the grid view still shows its table and the total.
    if (mode == 1) {
        flow->addWidget(expenseItemGrid(m_c));
        flow->addWidget(sale_detail::productTotalBlock(lines, amountOrEmpty(p.finalTotal, d), 300, kExpenseGreen), 0, Qt::AlignRight);
    } else if (p.itemLines) {
        int position = 0;
        for (const purchase_model::ItemLine& l : *p.itemLines) {
            ++position;
            // The line total is calculated here from the price with tax: 118 at a quantity of 3
            // gives 354. If either value is missing, the total is zero.
            auto* total = row(QStringLiteral("Total Amount"), amountText(l.unitPriceIncTax.value_or(0) * l.qty.value_or(0), d), {.highlighted = true});
            total->valueLabel()->setFont(appFont(15, 700));
            // A missing list is treated as an empty one, so the loop and the first-batch lookup
            // below need only test for emptiness.
            const QList<ProductVariationModel> batches = l.variations.value_or(QList<ProductVariationModel>{});
            QList<QWidget*> batchCards;
            for (const ProductVariationModel& v : batches) {
                auto* box = new QVBoxLayout;
                box->addWidget(row(QStringLiteral("SKU :"), v.subSku.value_or(QString())));
                // var points to an optional, so *var asks whether the attribute exists and
                // (*var)->id whether it has its definition. The tests run from left to right, each
                // one guarding the next dereference. An attribute without a name is left out, and
                // one without a value shows just its name.
                for (const auto* var : {&v.variation1, &v.variation2, &v.variation3})
                    if (*var && (*var)->id && (*var)->id->name)
                        box->addWidget(row(*(*var)->id->name + QStringLiteral(" :"), (*var)->value.value_or(QString())));
                // A missing batch quantity stays blank, while the two prices below show as zero
                // when missing.
                box->addWidget(row(QStringLiteral("Qty :"), v.purchaseQty ? expenseQuantityText(*v.purchaseQty) : QString()));
                box->addWidget(row(QStringLiteral("MRP :"), amountText(v.mrpInc.value_or(0), d)));
                box->addWidget(row(QStringLiteral("Unit (Selling Price) :"), amountText(v.salePriceInc.value_or(0), d)));
                batchCards << framed(box);
            }
            // Added even when the line has no batches; the section is then empty.
            auto* variations = new CustomExpansionTile(QStringLiteral("Variations"), batchCards);
            variations->setObjectName(QStringLiteral("variationsSection"));
            // The selling price is taken from the first batch alone, even if later ones differ,
            // and is blank when there is none. The other batches' prices are found in the
            // variations section.
            auto* tile = new CustomExpansionTile(
                l.product ? l.product->name.value_or(QString()) : QString(),
                {row(QStringLiteral("S/n :"), QString::number(position)), row(QStringLiteral("SKU :"), l.product ? l.product->sku.value_or(QString()) : QString()),
                 row(QStringLiteral("Unit Cost (Before Tax) :"), amountOrEmpty(l.unitPriceExcTax, d)),
                 row(QStringLiteral("Unit Cost (Inc Tax) :"), amountOrEmpty(l.unitPriceIncTax, d)), row(QStringLiteral("MRP :"), amountOrEmpty(l.unitMrp, d)),
                 row(QStringLiteral("Unit (Selling Price) :"), batches.isEmpty() ? QString() : amountOrEmpty(batches.first().salePriceInc, d)), total,
                 variations},
                {.subtitle = QStringLiteral("Qty : ") + (l.qty ? expenseQuantityText(*l.qty) : QString())});
            tile->setObjectName(QStringLiteral("itemCard"));
            flow->addWidget(tile);
        }
    }

    // 4. "Final".
    flow->addWidget(sectionHeading(QStringLiteral("Final")));
    // "final" is a keyword only in certain declarations, so it is valid as a variable name. This
    // card and the payments card use two fixed decimals, unlike the item cards, which use the
    // controller's setting.
    auto* final = new QVBoxLayout;
    final->addWidget(row(QStringLiteral("Total Qty"), expenseQuantityText(purchaseTotalQuantity(p))));
    final->addWidget(row(QStringLiteral("Discount"), amountOrEmpty(p.discount, 2)));
    final->addWidget(row(QStringLiteral("Total Tax Amount"), amountOrEmpty(p.taxValue, 2)));
    final->addWidget(row(QStringLiteral("Grand Total"), amountText(p.finalTotal.value_or(0), 2), {.highlighted = true}));
    flow->addWidget(framed(final));

    // 5. "Payments".
    flow->addWidget(sectionHeading(QStringLiteral("Payments")));
    auto* pay = new QVBoxLayout;
    pay->addWidget(row(QStringLiteral("Payable Amount"), amountText(p.finalTotal.value_or(0), 2)));
    pay->addWidget(row(QStringLiteral("Paid Amount"), amountText(purchasePaidAmount(p), 2)));
    pay->addWidget(row(QStringLiteral("Due Amount"), amountText(p.dueAmount.value_or(0), 2)));
    // Built by hand because row() takes its value as text and the badge is a widget. The unpaid
    // colour is the palette's error colour here and orange in the large layout.
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(label(QStringLiteral("Payment Status")), 1);
    statusRow->addWidget(paymentBadge(p, QColor::fromRgba(palette::kError)));
    pay->addLayout(statusRow);
    flow->addWidget(framed(pay));

    // 6. The payment lines, then the split over projects: both only with payment lines.
    if (p.paymentLines && !p.paymentLines->isEmpty()) {
        for (const TransactionModel& t : *p.paymentLines) {
            auto* box = new QVBoxLayout;
            // The AP in the format makes hh a 12-hour value, so 14:05 local time reads "02:05 PM".
            // A payment without a date leaves the value empty.
            box->addWidget(row(QStringLiteral("Date : "), t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm AP")) : QString()));
            box->addWidget(row(QStringLiteral("Transaction No :"), t.transactionNo.value_or(QString()), {.highlighted = true}));
            box->addWidget(row(QStringLiteral("Amount :"), amountText(t.amount.value_or(0), 2)));
            box->addWidget(row(QStringLiteral("Account"), sale_detail::paymentAccountText(t)));
            // The description has no title of its own and stands faded at the right edge of the
            // card.
            box->addWidget(label(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55), Qt::AlignRight | Qt::AlignVCenter));
            QWidget* paymentCard = framed(box);
            // Marked by a property and not by an object name, because the card's border depends on
            // the name set by framed(). The project cards below are marked in the same way.
            paymentCard->setProperty("paymentCard", true);
            flow->addWidget(paymentCard);
        }
        if (!p.projectLines.isEmpty()) {
            flow->addWidget(sectionHeading(QStringLiteral("Project Wise")));
            int n = 0;
            for (const auto& l : p.projectLines) {
                auto* box = new QVBoxLayout;
                box->addWidget(row(QStringLiteral("S/N :"), QString::number(++n)));
                box->addWidget(row(QStringLiteral("Project :"), l.project ? l.project->name.value_or(QString()) : QString()));
                // A missing amount stays blank here, as a missing project leaves an empty name;
                // the card itself is still shown and counted.
                box->addWidget(row(QStringLiteral("Amount :"), amountOrEmpty(l.amount, d)));
                QWidget* projectCard = framed(box);
                projectCard->setProperty("projectCard", true);
                flow->addWidget(projectCard);
            }
        }
    }
    // Spare height goes to the bottom, so a short document keeps its cards together at the top.
    flow->addStretch(1);
    column->addWidget(scrolling(inner), 1);
}

}  // namespace kemora::expense_purchase_detail
