/*
 * Shows one purchase or purchase return, in a large or a small layout, and carries out the actions
 * picked from its bar, menu or sheet. Both layouts take the same PurchaseDetailController from the
 * registry and draw from its purchaseData. They hold no copy of the document: when the controller
 * reports a change, rebuild() throws the old content away and builds it anew. Menu and sheet picks
 * arrive as label texts in runDetailAction, which opens a route, deletes, prints or exports. The
 * outer page adds just the choice of layout and the closing after a deletion.
 */
#include "app/modules/purchase_detail/views/purchase_detail_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/print_invoice/views/pdf_helper.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/widgets/item_label_grid.h"
#include "app/modules/purchases/widgets/print_purchase_pdf80.h"
#include "app/modules/sale_detail/widgets/detail_tables.h"
#include "app/modules/sale_detail/widgets/tax_summary_table.h"
#include "app/modules/sales/controllers/sale_actions.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/modules/users/controllers/users_controller.h"
#include "app/modules/vouchers/widgets/line_data_widget.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/close_page.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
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
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace kemora::purchase_detail {

namespace {

using sale_detail::detailActionMenu;
using sale_detail::detailCard;
using sale_detail::detailHeading;
using sale_detail::detailLine;
using sale_detail::detailMobileBar;
using sale_detail::detailPageBar;
using sale_detail::detailSheetTile;
using sale_detail::detailText;
using sale_detail::localDateText;

using vouchers::LineDataOptions;
using vouchers::LineDataWidget;

// Written as ARGB, so the leading FF makes both fully opaque. Green marks totals, paid amounts and
// the paid badge; orange marks discounts, returns, due amounts and, on the large layout, the
// unpaid badge.
const QColor kDetailGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kDetailOrange = QColor::fromRgba(0xFFF6761A);

// Registers the controller on first use and then looks it up. The page and both layouts call this,
// so whichever is constructed first does the registering and the others find it already there.
PurchaseDetailController* detail() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<PurchaseDetailController>()) r.lazyPut<PurchaseDetailController>();
    return r.find<PurchaseDetailController>();
}

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
// A missing number becomes an empty text instead of a zero. With 2 decimals, 12.5 gives "12.50"
// and an absent value gives "". Where a zero is wanted for an absent value, callers use fixed()
// with value_or(0).
QString fixedOrEmpty(const std::optional<double>& v, int decimals) { return v ? fixed(*v, decimals) : QString(); }

// Asks for the users only if their controller is already built, so showing a purchase does not
// bring that controller to life as a side effect. Otherwise the lookup runs over an empty list,
// and a purchase without addedBy is looked up with an empty id.
QString addedByName(const PurchaseModel& p) {
    Registry& r = Registry::instance();
    QList<UserModel> users;
    if (r.isBuilt<UsersController>()) users = r.find<UsersController>()->users.value();
    return userNameFromId(users, p.addedBy.value_or(QString()));
}

// An absent text and a present but empty one are treated alike: both read "N/A".
QString orNa(const std::optional<QString>& v) { return v && !v->isEmpty() ? *v : QStringLiteral("N/A"); }

// "N/A" covers both a purchase with no supplier and a supplier with no phone, so callers need not
// test the supplier first.
QString phoneText(const PurchaseModel& p) { return p.supplier ? orNa(p.supplier->phone) : QStringLiteral("N/A"); }


// A label under its value, as the large layout's information band shows them.
QWidget* field(const QString& label, const QString& value, std::optional<QColor> tone = std::nullopt, int maxLines = 1) {
    auto* box = new QWidget;
    // The label is part of the object name, so one field can be found among its siblings, for
    // instance "field:Voucher No". Changing a label changes this name too.
    box->setObjectName(QStringLiteral("field:") + label);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 2, 0, 2);
    col->setSpacing(1);
    col->addWidget(detailText(label, 11, 400, withOpacity(inkColor(), 0.6)));
    auto* v = detailText(value, 13, 500, tone);
    // PurchaseDetailLargeView::rebuild() finds the label by this name to enlarge the total; the
    // two must stay the same.
    v->setObjectName(QStringLiteral("value"));
    v->setWordWrap(maxLines > 1);
    // Word wrap alone would let a long text grow without limit, so the height is capped. With a
    // line spacing of 16 and two lines the cap is 16 * 2 + 2 = 34 pixels, and text beyond it is
    // cut off.
    if (maxLines > 1) v->setMaximumHeight(v->fontMetrics().lineSpacing() * maxLines + 2);
    col->addWidget(v);
    return box;
}

// Colour and text come from separate fields: isPaid picks the tone, paymentStatus supplies the
// wording. A missing isPaid counts as unpaid, and a missing paymentStatus leaves the badge without
// text. The caller chooses the unpaid tone because the two layouts differ in it.
QWidget* statusBadge(const PurchaseModel& p, QColor unpaid) {
    const bool paid = p.isPaid.value_or(false);
    const QColor tone = paid ? kDetailGreen : unpaid;
    auto* b = detailText(p.paymentStatus.value_or(QString()).toUpper(), 11, 600, QColor(Qt::white), Qt::AlignCenter);
    b->setObjectName(QStringLiteral("paymentStatusBadge"));
    b->setProperty("paid", paid);
    // HexArgb writes the colour as #AARRGGBB, a form Qt style sheets accept, so any transparency
    // is kept.
    b->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;padding:3px 10px;").arg(tone.name(QColor::HexArgb)));
    return b;
}

// The grid gets a function that fetches the purchase, not the purchase itself, so it reads
// whatever the controller holds at the time of the call. Should the controller be gone by then,
// the guard makes it an empty PurchaseModel instead of a dangling read.
DataGrid* itemGrid(PurchaseDetailController* c) {
    QPointer<PurchaseDetailController> guard(c);
    return itemLabelGrid(c->stateManager, c, [guard] { return guard ? guard->purchaseData.value() : PurchaseModel{}; });
}

QScrollArea* scroller(QWidget* inner) {
    auto* scroll = new QScrollArea;
    // Lets the inner widget follow the width of the viewport; without it the content would keep
    // its own size and not fill the page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

// Takes null because callers hand over a QPointer that may have been cleared since their button or
// callback was made. The id is taken from the document now held; with none loaded, getData
// receives an empty id.
void reload(PurchaseDetailController* c) {
    if (c) fire(c->getData(c->purchaseData.value().id.value_or(QString())));
}

// A return reads "Purchase Return"; an ordinary purchase reads "Purchase " with the trailing space
// left in.
QString titleOf(const PurchaseModel& p) { return QStringLiteral("Purchase ") + (p.isPurchaseReturn.value_or(false) ? QStringLiteral("Return") : QString()); }

}  // namespace

// Shared by the large layout's menu and the small layout's sheet. The label text itself is the
// key, so the strings compared here must match those from actionLabels() and sheetLabels()
// exactly; a label that matches no branch does nothing.
void runDetailAction(PurchaseDetailController* c, const QString& label) {
    if (!c) return;
    // A copy, so the action keeps working on the document it was started for even if a reload
    // replaces purchaseData meanwhile.
    const PurchaseModel doc = c->purchaseData.value();
    // The menu is there while the document loads: an edit or a return opened over the empty record
    // would start blank and lose its tie to the purchase.
    if (!doc.id || doc.id->isEmpty()) return;
    const QString id = doc.id.value_or(QString());
    const bool isReturn = doc.isPurchaseReturn.value_or(false);
    const QVariant json(doc.toJson());
    QPointer<PurchaseDetailController> guard(c);
    // Only "Edit" passes this on, so that the form can have this page fetch the document again. It
    // may be called long after this function has returned, hence the guard: with the controller
    // gone, reload() gets null and does nothing.
    const QVariant reloadCallback = QVariant::fromValue(RouteCallback([guard] { reload(guard); }));
    if (label == QLatin1String("Edit")) {
        const QString route = isReturn ? QStringLiteral("/add-purchase-return") : QStringLiteral("/add-purchase");
        // The receiver reads these by position: route, flag, document, callback. An edit sends
        // true with the callback. "Purchase Return" below sends false and stops after the
        // document, even though it may open the same route as the edit of a return.
        SaleActions::openRoute(route, QVariantList{route, true, json, reloadCallback});
    } else if (label == QLatin1String("Delete")) {
        // Returns and purchases are deleted through different handlers, so the kind has to be
        // settled first. Nothing here closes the page; that follows from isDeleted, which
        // PurchaseDetailView listens to.
        if (isReturn) c->deleteReturnVoucherHandler(id);
        else c->deleteHandler(id);
    } else if (label == QLatin1String("Print Label")) {
        SaleActions::openRoute(QStringLiteral("/print-labels"), json);
    } else if (label == QLatin1String("Purchase Return")) {
        SaleActions::openRoute(QStringLiteral("/add-purchase-return"), QVariantList{QStringLiteral("/add-purchase-return"), false, json});
    } else if (label == QLatin1String("Print/Share")) {
        print_invoice::printPurchasePdfHandler(doc);
    } else if (label == QLatin1String("Print/Share (80MM)")) {
        purchases::openPrintPurchasePdf80(doc);
    } else if (label == QLatin1String("Export to PDF")) {
        fire(c->exportToPdf());
    } else if (label == QLatin1String("Export to Excel")) {
        fire(c->exportToCsv());
    }
}

// ---- page --------------------------------------------------------------------------------------

PurchaseDetailView::PurchaseDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PurchaseDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Layouts are passed as functions that create them, with the middle one left empty. Since both
    // read the shared controller, a newly created layout shows the current document without any
    // hand-over.
    column->addWidget(new ResponsiveWidget([] { return new PurchaseDetailLargeView; }, {}, [] { return new PurchaseDetailMobileView; }, this));
    // A deleted document never stays on screen with its actions: the page closes once the question
    // over it has.
    QPointer<PurchaseDetailView> self(this);
    // Subscribed on the outer page and not in the layouts, so one subscription covers whichever of
    // them is showing.
    detail()->isDeleted.subscribe(this, [self] {
        if (self) closePageWhenOnTop(self);
    });
}

// ---- large -------------------------------------------------------------------------------------

PurchaseDetailLargeView::PurchaseDetailLargeView(QWidget* parent) : QWidget(parent), m_c(detail()) {
    setObjectName(QStringLiteral("purchaseDetailLarge"));
    // The widget must be able to hold the focus itself, because the shortcuts below work only
    // while the focus is on it or on one of its children.
    setFocusPolicy(Qt::StrongFocus);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 12, 16, 12);
    QPointer<PurchaseDetailController> c(m_c);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to this page. With the default window-wide context it would also react while
    // the focus is elsewhere in the same window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [] { navigatorBack(); });
    auto* refresh = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [c] { reload(c); });
    // Either change redraws everything, so a single reload can run rebuild() more than once. It
    // must therefore depend on nothing but the controller's present state.
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->purchaseData.subscribe(this, [this] { rebuild(); });
    rebuild();
    // Without this, Escape and Alt+R would not respond until the user had clicked into the page.
    setFocus();
}

// Builds in a fixed order: note the focus, retire the old content, build the bar, then either the
// loading sign or the document. Widgets made here last only until the next call, so anything that
// must survive belongs in the controller.
void PurchaseDetailLargeView::rebuild() {
    // Has to be read before the old content goes, since a focused child takes the focus with it.
    // If the user had just clicked the refresh button, the focus lies inside m_content and is
    // later given to the view itself, which keeps the shortcuts alive.
    const bool hadFocus = hasFocus() || (m_content && m_content->isAncestorOf(focusWidget()));
    if (QWidget* old = m_content) {
        m_body->removeWidget(old);
        // The old content may hold the very button whose click led here: refresh calls reload(),
        // which can change isLoading and so start a rebuild. It is therefore handed to
        // retireWidget and not deleted on the spot.
        retireWidget(old);
    }
    auto* page = new QWidget;
    m_content = page;
    m_body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // A reference into the controller, good for this pass only. The button handlers below run
    // later, so they capture the guarded controller and not this.
    const PurchaseModel& p = m_c->purchaseData.value();
    const int d = m_c->decimals;
    QPointer<PurchaseDetailController> c(m_c);

    auto* bar = detailPageBar(titleOf(p));
    // Starts from the controller's setting, so the switch keeps its position although it is
    // created anew on each rebuild.
    auto* variations = new CustomToggleButtonV2(m_c->showVariationsInfo(), [c](bool on) { if (c) c->setShowVariations(on); },
                                                {.label = QStringLiteral("Show Variations Info:")});
    variations->setObjectName(QStringLiteral("variationsSwitch"));
    bar->addWidget(variations);
    auto* refresh = new RefreshButton([c] { reload(c); }, true);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* pdf = new PdfButton([c] { if (c) fire(c->exportToPdf()); });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    bar->addWidget(pdf);
    auto* excel = new ExcelButton([c] { if (c) fire(c->exportToCsv()); });
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(excel);
    // The menu only reports which label was picked; the checks for an empty document are in
    // runDetailAction, as this bar is present during loading too.
    bar->addWidget(detailActionMenu(m_c->actionLabels(), [c](const QString& l) { runDetailAction(c, l); }));
    column->addLayout(bar);

    // The bar is already in place, so Back, refresh and the menu stay within reach while loading.
    // Returning here keeps the fields of an unfinished document off the page, and the focus must
    // be restored on this path as well as at the end.
    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        if (hadFocus) setFocus();
        return;
    }

    auto* inner = new QWidget;
    auto* flow = new QVBoxLayout(inner);
    flow->setContentsMargins(0, 0, 8, 0);
    flow->setSpacing(12);

    auto* band = new QHBoxLayout;
    band->setSpacing(0);
    // Appends one panel to the band. Fields fill two columns row by row: index i goes to row i /
    // 2, column i % 2, so six fields make three rows and the fifth (i = 4) lands in row 2, column
    // 0. The order of the list is thus the reading order.
    auto panel = [&](const QString& head, QList<QWidget*> fields, int stretch, bool rule) {
        auto* col = new QVBoxLayout;
        col->setContentsMargins(12, 0, 12, 0);
        auto* headRow = new QHBoxLayout;
        auto* icon = new QLabel;
        // Drawn for the screen's pixel ratio, so the icon stays sharp on high-density displays.
        icon->setPixmap(iconPixmap(IconKind::document, QColor(Qt::white), 14, devicePixelRatioF()));
        icon->setFixedSize(24, 24);
        icon->setAlignment(Qt::AlignCenter);
        // A radius of 12 on a 24 by 24 label turns the background into a circle; the two sizes
        // have to change together.
        icon->setStyleSheet(QStringLiteral("background:%1;border-radius:12px;").arg(ThemeHelper::primaryColor().name(QColor::HexArgb)));
        headRow->addWidget(icon);
        headRow->addWidget(detailHeading(head), 1);
        col->addLayout(headRow);
        auto* grid = new QGridLayout;
        for (int i = 0; i < fields.size(); ++i) grid->addWidget(fields.at(i), i / 2, i % 2);
        col->addLayout(grid);
        // Takes up the spare height, so a panel with few fields stays at the top beside a taller
        // neighbour.
        col->addStretch(1);
        band->addLayout(col, stretch);
        // The dividing line belongs to the panel on its left, which is why the last panel passes
        // false.
        if (rule) {
            auto* v = new QWidget;
            v->setFixedWidth(1);
            v->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
            band->addWidget(v);
        }
    };
    const QColor primary = ThemeHelper::primaryColor();
    // The three panels share the width 3 : 5 : 3. On a band 1100 pixels wide that is about 300,
    // 500 and 300, as long as their contents fit.
    panel(QStringLiteral("Basic Information"),
          {field(QStringLiteral("Voucher No"), p.voucherNo.value_or(QString())), field(QStringLiteral("Date"), localDateText(p.purchaseDate, QStringLiteral("dd-MM-yyyy"))),
           field(QStringLiteral("Reference No"), orNa(p.refNo)), field(QStringLiteral("Type"), p.type.value_or(QString()), primary)},
          3, true);
    panel(QStringLiteral("Additional Information"),
          {field(QStringLiteral("GST Type"), orNa(p.gstType)), field(QStringLiteral("Supplier"), p.supplier ? p.supplier->name.value_or(QString()) : QString(), primary),
           field(QStringLiteral("Phone No"), phoneText(p)), field(QStringLiteral("Location"), getLocationNameFromId(p.location.value_or(QString())), primary),
           field(QStringLiteral("Added BY"), addedByName(p)), field(QStringLiteral("Staff Note"), orNa(p.staffNote), std::nullopt, 2)},
          5, true);
    {
        auto* total = field(QStringLiteral("Total Amount"), fixedOrEmpty(p.finalTotal, d), primary);
        // field() has no size parameter, so the total is enlarged afterwards through the label it
        // named "value".
        if (auto* v = total->findChild<QLabel*>(QStringLiteral("value"))) v->setFont(appFont(18, 700));
        panel(QStringLiteral("Final"), {total}, 3, false);
    }
    flow->addWidget(detailCard(band));

    flow->addWidget(detailHeading(QStringLiteral("Items")));
    // Counts the purchase's own lines for the total block. The grid's height below uses the rows
    // of the state manager instead, which need not be the same number.
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    DataGrid* grid = itemGrid(m_c);
    // Sized to show all rows, so that the page scrolls as a whole: 3 rows give 70 + 50 * 3 = 220
    // pixels. Changing the grid's row height means changing the 50 here and in the small layout.
    grid->setFixedHeight(70 + 50 * int(m_c->stateManager.tableRows.size()));
    flow->addWidget(grid);
    flow->addWidget(sale_detail::productTotalBlock(lines, fixedOrEmpty(p.finalTotal, d), 500, kDetailGreen), 0, Qt::AlignRight);
    // A purchase without a GST type gets neither heading nor table. For the rest, the second
    // argument is true for "LGST" alone.
    if (p.gstType && !p.gstType->isEmpty()) {
        flow->addWidget(detailHeading(QStringLiteral("Tax Summary")));
        auto* tax = sale_detail::getTaxSummaryTable(p.taxData.get(), *p.gstType == QLatin1String("LGST"), d);
        tax->setObjectName(QStringLiteral("taxSummary"));
        flow->addWidget(tax);
    }

    auto* tables = new QHBoxLayout;
    tables->setSpacing(16);
    // Each group pairs three headings with three cells, matched by position. An unused place needs
    // both an empty heading and a nullptr cell to keep the columns aligned. Missing amounts stay
    // blank in this table.
    tables->addWidget(sale_detail::threeColumnTable(
        QStringLiteral("Final"),
        {{{QStringLiteral("Total Qty"), QStringLiteral("Discount"), QStringLiteral("Taxable Amount")},
          {detailText(sale_detail::plainDecimal(purchaseTotalQuantity(p))), detailText(fixedOrEmpty(p.discount, d), 12, 500, kDetailOrange), detailText(fixedOrEmpty(p.taxableValue, d))}},
         {{QStringLiteral("Tax Amount"), QStringLiteral("Grand Total"), QString()},
          {detailText(fixedOrEmpty(p.taxValue, d)), detailText(fixedOrEmpty(p.finalTotal, d), 12, 600, kDetailGreen), nullptr}}},
        true));
    // Unlike the table beside it, absent amounts here count as zero: with 2 decimals, a purchase
    // without dueAmount shows "0.00".
    tables->addWidget(sale_detail::threeColumnTable(
        QStringLiteral("Payments"),
        {{{QStringLiteral("Payable Amount"), QStringLiteral("Paid Amount"), QStringLiteral("Due Amount ")},
          {detailText(fixed(p.finalTotal.value_or(0), d)), detailText(fixed(purchasePaidAmount(p), d), 12, 600, kDetailGreen),
           detailText(fixed(p.dueAmount.value_or(0), d), 12, 600, kDetailOrange)}},
         {{QStringLiteral("Returned"), QStringLiteral("Payment Status"), QString()},
          {detailText(fixed(p.purchaseReturnTotal.value_or(0), d), 12, 500, kDetailOrange), statusBadge(p, kDetailOrange), nullptr}}},
        true));
    flow->addLayout(tables);

    if (p.paymentLines && !p.paymentLines->isEmpty()) flow->addWidget(sale_detail::paymentLinesTable(*p.paymentLines, d, {2, 3, 3, 2}));
    flow->addStretch(1);
    // The scroll area takes all the remaining height and the bar stays outside it, so the actions
    // remain visible while the document scrolls.
    column->addWidget(scroller(inner), 1);
    if (hadFocus) setFocus();
}

// ---- small -------------------------------------------------------------------------------------

PurchaseDetailMobileView::PurchaseDetailMobileView(QWidget* parent) : QWidget(parent), m_c(detail()) {
    setObjectName(QStringLiteral("purchaseDetailMobile"));
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(12, 8, 12, 8);
    m_c->isLoading.subscribe(this, [this] { rebuild(); });
    m_c->purchaseData.subscribe(this, [this] { rebuild(); });
    // A third trigger that the large layout lacks: here the items can be shown as a grid or as
    // cards, and switching redraws the page.
    m_c->showItemsAsTable.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Same replace-and-build scheme as the large layout, but without saving the focus, since no
// shortcuts here depend on it.
void PurchaseDetailMobileView::rebuild() {
    if (QWidget* old = m_content) {
        m_body->removeWidget(old);
        // The items button sits in this old content and its click leads straight here through
        // showItemsAsTable, so the content is retired and not deleted at once.
        retireWidget(old);
    }
    auto* page = new QWidget;
    m_content = page;
    m_body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const PurchaseModel& p = m_c->purchaseData.value();
    const int d = m_c->decimals;
    QPointer<PurchaseDetailController> c(m_c);

    // The controller is tested twice, when the sheet is asked for and again when its tiles are
    // made, because the inner function is handed over and may run later. The tiles come from
    // sheetLabels(), so they can differ from the large layout's menu.
    auto openSheet = [c] {
        if (!c) return;
        customBottomSheetMobile([c]() {
            QList<QWidget*> tiles;
            if (!c) return tiles;
            for (const QString& label : c->sheetLabels()) {
                // Labels not listed, such as "Print/Share", fall through to the document icon, so
                // a new label works without a change here.
                const IconKind icon = label == QLatin1String("Export to PDF")     ? IconKind::pdf
                                      : label == QLatin1String("Export to Excel") ? IconKind::excel
                                      : label == QLatin1String("Edit")            ? IconKind::edit
                                      : label == QLatin1String("Delete")          ? IconKind::remove
                                      : label == QLatin1String("Print Label")     ? IconKind::qrCode
                                      : label == QLatin1String("Purchase Return") ? IconKind::swap
                                                                                  : IconKind::document;
                if (label == QLatin1String("Edit")) {
                    // The variations switch sits before "Edit" in the sheet.
                    auto* toggle = new CustomToggleButtonV2(c->showVariationsInfo(), [c](bool on) {
                        if (!c) return;
                        // The setting is stored first; going back then dismisses the sheet, so the
                        // user sees the page again.
                        c->setShowVariations(on);
                        navigatorBack();
                    }, {.label = QStringLiteral("Show Variations Info:")});
                    toggle->setObjectName(QStringLiteral("variationsSwitch"));
                    tiles << toggle;
                }
                // The label is captured by value: the loop variable is a reference that ends with
                // the loop, while the tile is tapped later.
                tiles << detailSheetTile(label, icon, [c, label] { runDetailAction(c, label); });
            }
            return tiles;
        });
    };
    column->addLayout(detailMobileBar(titleOf(p), [c] { reload(c); }, openSheet, IconKind::more));

    if (m_c->isLoading()) {
        column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        return;
    }
    auto* inner = new QWidget;
    auto* flow = new QVBoxLayout(inner);
    flow->setContentsMargins(0, 0, 4, 0);
    flow->setSpacing(10);
    auto* info = new QVBoxLayout;
    info->addWidget(detailHeading(QStringLiteral("Basic Info")));
    info->addWidget(detailLine(QStringLiteral("Voucher No :"), p.voucherNo.value_or(QString())));
    info->addWidget(detailLine(QStringLiteral("Date :"), localDateText(p.purchaseDate, QStringLiteral("dd-MM-yyyy"))));
    info->addWidget(detailLine(QStringLiteral("Reference No :"), orNa(p.refNo)));
    info->addWidget(detailLine(QStringLiteral("Type :"), p.type.value_or(QString()).toUpper(), {.highlighted = true}));
    info->addWidget(detailHeading(QStringLiteral("Additional Info")));
    // The document's own GST type, as the large layout shows it.
    info->addWidget(detailLine(QStringLiteral("GST Type :"), orNa(p.gstType)));
    info->addWidget(detailLine(QStringLiteral("Supplier :"), p.supplier ? p.supplier->name.value_or(QString()) : QString(), {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Phone No :"), phoneText(p), {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Added By :"), addedByName(p)));
    info->addWidget(detailLine(QStringLiteral("Location :"), getLocationNameFromId(p.location.value_or(QString())), {.highlighted = true}));
    info->addWidget(detailLine(QStringLiteral("Staff Note :"), orNa(p.staffNote)));
    info->addWidget(detailHeading(QStringLiteral("Final")));
    auto* basicTotal = detailLine(QStringLiteral("Total Amount"), fixedOrEmpty(p.finalTotal, 2), {.highlighted = true});
    basicTotal->valueLabel()->setFont(appFont(16, 700));
    info->addWidget(basicTotal);
    flow->addWidget(detailCard(info));

    auto* itemsBar = new QHBoxLayout;
    itemsBar->addWidget(detailHeading(QStringLiteral("Items")));
    itemsBar->addStretch(1);
    const bool table = m_c->showItemsAsTable();
    // The icon shows the present mode, not the one a tap leads to. The tap only flips the
    // controller's value; the subscription in the constructor does the redrawing.
    auto* flip = new FormIconButton(table ? IconKind::table : IconKind::menu, [c] { if (c) c->showItemsAsTable.set(!c->showItemsAsTable()); });
    flip->setObjectName(QStringLiteral("itemsViewButton"));
    itemsBar->addWidget(flip);
    flow->addLayout(itemsBar);
    const int lines = p.itemLines ? int(p.itemLines->size()) : 0;
    if (table) {
        DataGrid* grid = itemGrid(m_c);
        // Same rule as in the large layout with a smaller allowance above the rows: 3 rows give 50
        // + 50 * 3 = 200 pixels.
        grid->setFixedHeight(50 + 50 * int(m_c->stateManager.tableRows.size()));
        flow->addWidget(grid);
        flow->addWidget(sale_detail::productTotalBlock(lines, fixedOrEmpty(p.finalTotal, d), 300, kDetailGreen), 0, Qt::AlignRight);
    } else if (p.itemLines) {
        // Card mode: one expandable tile for each line. A purchase without itemLines shows nothing
        // below the heading.
        int position = 0;
        for (const purchase_model::ItemLine& l : *p.itemLines) {
            // Raised before use, so the "S/n" of the first item is 1.
            ++position;
            // Worked out from the line and not read from a stored total: a unit price of 118
            // including tax and a quantity of 3 give 354. If either is missing it counts as 0, and
            // so does the total.
            auto* total = detailLine(QStringLiteral("Total Amount"), fixed(l.unitPriceIncTax.value_or(0) * l.qty.value_or(0), d), {.highlighted = true});
            total->valueLabel()->setFont(appFont(15, 700));
            QList<QWidget*> variations;
            for (const ProductVariationModel& v : l.variations.value_or(QList<ProductVariationModel>{})) {
                auto* box = new QVBoxLayout;
                box->addWidget(detailLine(QStringLiteral("SKU :"), v.subSku.value_or(QString())));
                // Up to three attributes for a variation. One is shown only if it is present, its
                // id is filled in and that id has an id of its own; the test runs from left to
                // right, so nothing absent is dereferenced. An attribute named "Size" with the
                // value "XL" reads "Size : XL".
                for (const auto* var : {&v.variation1, &v.variation2, &v.variation3})
                    if (*var && (*var)->id && (*var)->id->id)
                        box->addWidget(detailLine((*var)->id->name.value_or(QString()) + QStringLiteral(" :"), (*var)->value.value_or(QString())));
                // A missing quantity stays blank, while the two prices below fall back to zero.
                box->addWidget(detailLine(QStringLiteral("Qty :"), v.purchaseQty ? sale_detail::plainDecimal(*v.purchaseQty) : QString()));
                box->addWidget(detailLine(QStringLiteral("MRP :"), fixed(v.mrpInc.value_or(0), d)));
                box->addWidget(detailLine(QStringLiteral("Unit (Selling Price) :"), fixed(v.salePriceInc.value_or(0), d)));
                variations << detailCard(box);
            }
            auto* variationTile = new CustomExpansionTile(QStringLiteral("Variations"), variations);
            variationTile->setObjectName(QStringLiteral("variationsSection"));
            const QList<ProductVariationModel> batches = l.variations.value_or(QList<ProductVariationModel>{});
            // The tile has one selling price but a line may have several variations, so the first
            // one's is shown: prices of 150 and 160 give 150 here, and both appear inside
            // "Variations". With no variations the price stays blank, which also keeps first()
            // from being called on an empty list.
            auto* tile = new CustomExpansionTile(
                l.product ? l.product->name.value_or(QString()) : QString(),
                {detailLine(QStringLiteral("S/n :"), QString::number(position)), detailLine(QStringLiteral("SKU :"), l.product ? l.product->sku.value_or(QString()) : QString()),
                 detailLine(QStringLiteral("Unit Cost (Before Tax) :"), fixedOrEmpty(l.unitPriceExcTax, d)),
                 detailLine(QStringLiteral("Unit Cost (Inc Tax) :"), fixedOrEmpty(l.unitPriceIncTax, d)), detailLine(QStringLiteral("MRP :"), fixedOrEmpty(l.unitMrp, d)),
                 detailLine(QStringLiteral("Unit (Selling Price) :"), batches.isEmpty() ? QString() : fixedOrEmpty(batches.first().salePriceInc, d)), total,
                 variationTile},
                {.subtitle = QStringLiteral("Qty : ") + (l.qty ? sale_detail::plainDecimal(*l.qty) : QString())});
            tile->setObjectName(QStringLiteral("itemCard"));
            flow->addWidget(tile);
        }
    }

    auto* final = new QVBoxLayout;
    final->addWidget(detailHeading(QStringLiteral("Final")));
    final->addWidget(detailLine(QStringLiteral("Total Qty"), sale_detail::plainDecimal(purchaseTotalQuantity(p))));
    final->addWidget(detailLine(QStringLiteral("Discount"), fixedOrEmpty(p.discount, 2)));
    final->addWidget(detailLine(QStringLiteral("Total Tax Amount"), fixedOrEmpty(p.taxValue, 2)));
    final->addWidget(detailLine(QStringLiteral("Grand Total"), fixedOrEmpty(p.finalTotal, 2), {.highlighted = true}));
    flow->addWidget(detailCard(final));
    auto* pay = new QVBoxLayout;
    pay->addWidget(detailHeading(QStringLiteral("Payments")));
    pay->addWidget(detailLine(QStringLiteral("Payable Amount"), fixed(p.finalTotal.value_or(0), 2)));
    pay->addWidget(detailLine(QStringLiteral("Paid Amount"), fixed(purchasePaidAmount(p), 2)));
    pay->addWidget(detailLine(QStringLiteral("Due Amount"), fixed(p.dueAmount.value_or(0), 2)));
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(detailText(QStringLiteral("Payment Status")), 1);
    // Unpaid shows in the error colour here, where the large layout uses orange.
    statusRow->addWidget(statusBadge(p, QColor::fromRgba(palette::kError)));
    pay->addLayout(statusRow);
    flow->addWidget(detailCard(pay));
    if (p.paymentLines) {
        for (const TransactionModel& t : *p.paymentLines) {
            auto* box = new QVBoxLayout;
            box->addWidget(detailLine(QStringLiteral("Date : "), localDateText(t.date, QStringLiteral("dd-MM-yyyy hh:mm AP"))));
            box->addWidget(detailLine(QStringLiteral("Transaction No :"), t.transactionNo.value_or(QString()), {.highlighted = true}));
            box->addWidget(detailLine(QStringLiteral("Amount :"), fixed(t.amount.value_or(0), 2)));
            box->addWidget(detailLine(QStringLiteral("Account"), sale_detail::paymentAccountText(t)));
            box->addWidget(detailText(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55), Qt::AlignRight | Qt::AlignVCenter));
            QWidget* paymentCard = detailCard(box);
            // Cards from detailCard look alike, so this property tells payment cards from the
            // summary cards above.
            paymentCard->setProperty("paymentCard", true);
            flow->addWidget(paymentCard);
        }
    }
    // Keeps the cards together at the top when the document is shorter than the screen.
    flow->addStretch(1);
    column->addWidget(scroller(inner), 1);
}

}  // namespace kemora::purchase_detail
