/*
 * Draws the loaded voucher in two layouts, picked by ResponsiveWidget, that share one controller
 * and write nothing to the voucher. Each layout hands its rebuild() to its frame, tied to the
 * controller's voucher; a pass reads the voucher, calls m_frame.begin() for the column to fill,
 * adds the parts and closes with m_frame.end(). The large layout puts the lines into grids built
 * by the helpers at the top, the small one makes a card for each line. Refresh and Edit go back to
 * the controller, whose next load brings a new pass. Line figures and totals come from the
 * controller's functions, so both layouts agree.
 */
#include "app/modules/purchases/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/purchases/kit/views/purchase_detail_parts.h"
#include "app/modules/purchases/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::landed_cost_voucher_detail {

namespace {

using documents_kit::detailCard;
using documents_kit::detailField;
using documents_kit::detailHeading;
using documents_kit::detailLine;
using documents_kit::detailText;
using landed_cost_voucher_model::ItemLine;
using landed_cost_voucher_model::VoucherLine;

const QString kLandedDetailTitle = QStringLiteral("Landed Cost Voucher");
const QString kLandedDetailDate = QStringLiteral("dd-MM-yyyy h:mm a");
const QColor kLandedDetailGreen = QColor::fromRgba(0xFF3BCF88);

// The page and both layouts get the controller through this lookup instead of being handed a
// pointer.
LandedCostVoucherDetailController* landedDetail() {
    return documents_kit::detailController<LandedCostVoucherDetailController>();
}

// Fixed notation without group separators: 1234.5 at 2 decimals gives "1234.50".
QString landedFixed(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}
QString landedText(const std::optional<QString>& v) {
    return v.value_or(QString());
}
// An account that is not linked gives an empty text, as does one without a name.
QString landedAccountName(const Box<AccountModel>& a) {
    return a ? a->name.value_or(QString()) : QString();
}
// Two links are followed, the purchase voucher and then its supplier; if either is missing the
// cell stays empty.
QString landedSupplierName(const VoucherLine& l) {
    return l.purchaseVoucherId && l.purchaseVoucherId->supplier
               ? l.purchaseVoucherId->supplier->name.value_or(QString())
               : QString();
}
QString landedAddedBy(const LandedCostVoucherModel& v) {
    return v.addedBy ? v.addedBy->name.value_or(QString()) : QString();
}

// The tables: shares of the grid's width, no sorting, menus or filters; figures right-aligned with
// their sums in the footer.
GridColumn landedColumn(const char* key, const char* title, double share, bool figure = false, bool summed = false) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    // The true marks the number as a share; the list's action column passes false with its fixed
    // 150. Width and least width are equal, so a column starts at its least width.
    c.width = {share, true};
    c.minWidth = {share, true};
    c.enableSorting = false;
    c.columnMenu = false;
    c.filterItem = false;
    if (figure) {
        c.kind = GridColumnKind::number;
        c.format = QStringLiteral("#,###.##");
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.titleAlignment = Qt::AlignRight | Qt::AlignVCenter;
        // Two decimals in every cell, as the voucher's list shows its figures.
        c.formatter = [](const QVariant& value, const GridRow&) {
            // A null value leaves the cell empty, while a real 0 shows as "0.00". The grids below
            // replace missing amounts with 0 before they get here.
            return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
        };
    }
    // Kept apart from figure because a price per unit is a figure whose sum would mean nothing:
    // Unit Cost Exc is right-aligned but has no footer.
    if (summed) c.footer = GridFooter::sum;
    return c;
}

// Works on its own copy of the column and returns it, so it can wrap landedColumn() in a column
// list. The caption replaces whatever footer the column had, so it belongs on one that is not
// summed.
GridColumn landedTotalCaption(GridColumn c) {
    c.footer = GridFooter::text;
    c.footerText = QStringLiteral("Total");
    return c;
}

// A grid as tall as its rows and footer: the page scrolls, not the table.
DataGrid* landedGrid(const char* name, const QList<GridColumn>& columns, const QList<GridRow>& rows) {
    auto* grid = new DataGrid(columns, {.style = {.rowHeight = 40}});
    grid->setObjectName(QString::fromLatin1(name));
    grid->setRows(rows);
    // Two title heights cover the header and the footer, then come the rows and 4 to spare: three
    // rows of 40 add 120. An empty list still gets the height of one row, so the grid does not
    // collapse to its header and footer.
    grid->setFixedHeight(2 * grid->style().titleHeight +
                         grid->style().options.rowHeight * std::max<int>(1, int(rows.size())) + 4);
    return grid;
}

// The keys in each row must match the column keys above them, since makeRow() is given both. The
// shares add up to 75.
DataGrid* purchasesGrid(const LandedCostVoucherModel& v) {
    const QList<GridColumn> columns{
        landedTotalCaption(landedColumn("sn", "S/n", 5)), landedColumn("voucherType", "Voucher Type", 15),
        landedColumn("voucherNo", "Voucher No.", 15), landedColumn("supplier", "Supplier", 25),
        landedColumn("amount", "Total Amount", 15, true, true)};
    QList<GridRow> rows;
    int n = 0;
    for (const VoucherLine& l : v.voucherLines) {
        ++n;
        // The running number serves as the row's id, so two lines with the same voucher number, or
        // with none, still get different ids.
        rows << makeRow(columns, QString::number(n),
                        {{QStringLiteral("sn"), QString::number(n)},
                         {QStringLiteral("voucherType"), landedText(l.voucherType)},
                         {QStringLiteral("voucherNo"), landedText(l.voucherNo)},
                         {QStringLiteral("supplier"), landedSupplierName(l)},
                         {QStringLiteral("amount"), l.amount.value_or(0)}});
    }
    return landedGrid("landedPurchases", columns, rows);
}

// One row for each charge: the Cr column names the account the amount comes from and Dr the one it
// goes to. The shares add up to 83.
DataGrid* chargesGrid(const LandedCostVoucherModel& v) {
    const QList<GridColumn> columns{landedTotalCaption(landedColumn("sn", "S/n", 5)), landedColumn("cr", "Cr", 22),
                                    landedColumn("dr", "Dr", 22), landedColumn("amount", "Amount", 12, true, true),
                                    landedColumn("narration", "Narration", 22)};
    QList<GridRow> rows;
    int n = 0;
    for (const TransactionModel& t : v.sundryLines) {
        ++n;
        rows << makeRow(columns, QString::number(n),
                        {{QStringLiteral("sn"), QString::number(n)},
                         {QStringLiteral("cr"), landedAccountName(t.from)},
                         {QStringLiteral("dr"), landedAccountName(t.to)},
                         {QStringLiteral("amount"), t.amount.value_or(0)},
                         {QStringLiteral("narration"), landedText(t.narration)}});
    }
    return landedGrid("landedCharges", columns, rows);
}

// The figures per unit (Unit Cost Exc, Charges / Unit, Landed / Unit) have no sum; Quantity, Cost,
// Charge Share and Landed Cost are summed in the footer.
DataGrid* itemsGrid(const LandedCostVoucherModel& v) {
    // Shares of the window that leave the grid room at 1366 wide (it runs inside the page's margins).
    const QList<GridColumn> columns{landedTotalCaption(landedColumn("sn", "S/n", 5)),
                                    landedColumn("sku", "SKU", 7),
                                    landedColumn("item", "Item", 13),
                                    landedColumn("quantity", "Quantity", 7, true, true),
                                    landedColumn("unitCost", "Unit Cost Exc", 10, true),
                                    landedColumn("cost", "Cost", 8, true, true),
                                    landedColumn("chargeUnit", "Charges / Unit", 10, true),
                                    landedColumn("chargeShare", "Charge Share", 9, true, true),
                                    landedColumn("landedUnit", "Landed / Unit", 10, true),
                                    landedColumn("landedTotal", "Landed Cost", 9, true, true)};
    QList<GridRow> rows;
    int n = 0;
    for (const ItemLine& l : v.itemLines) {
        ++n;
        // Landed / Unit is the figure stored in the line, while Landed Cost is worked out as cost
        // plus charge share, not as Landed / Unit × quantity. With quantity 3, unit cost 10 and
        // 1.23456 of charges per unit, the row shows Cost 30.00, Charge Share 3.70 and Landed Cost
        // 33.70.
        rows << makeRow(columns, QString::number(n),
                        {{QStringLiteral("sn"), QString::number(n)},
                         {QStringLiteral("sku"), l.product ? landedText(l.product->sku) : QString()},
                         {QStringLiteral("item"), l.product ? landedText(l.product->name) : QString()},
                         {QStringLiteral("quantity"), l.quantity.value_or(0)},
                         {QStringLiteral("unitCost"), l.purchasePriceExc.value_or(0)},
                         {QStringLiteral("cost"), landedCostLineCost(l)},
                         {QStringLiteral("chargeUnit"), l.addCharges.value_or(0)},
                         {QStringLiteral("chargeShare"), landedCostChargeShare(l)},
                         {QStringLiteral("landedUnit"), l.landedCost.value_or(0)},
                         {QStringLiteral("landedTotal"), landedCostLineLanded(l)}});
    }
    return landedGrid("landedItems", columns, rows);
}

// The sums of the voucher: what the items cost, the charges booked and as spread, and the items
// with their charges.
QWidget* totalsTable(const LandedCostVoucherDetailController* c) {
    // The session's decimals are used here, whereas the grids above show two in any case; with
    // another setting the same sum reads differently in the two places.
    const int d = c->decimals;
    // A value given a colour is also set heavier, 600 against 500; here that is the landed total
    // alone.
    auto value = [](const QString& text, const char* name, std::optional<QColor> tone = std::nullopt) {
        CustomText* t = detailText(text, 12, tone ? 600 : 500, tone);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    // Two groups, each a list of captions followed by the list of their values; the order must
    // match within a group, as nothing else ties a caption to its value. The booked charges and
    // the spread charges stand next to each other, so a difference between them can be seen.
    return documents_kit::threeColumnTable(
        QStringLiteral("Final"),
        {{{QStringLiteral("Total Qty"), QStringLiteral("Items Cost"), QStringLiteral("Purchases Total")},
          {value(landedFixed(c->totalQuantity(), d), "totalQty"), value(landedFixed(c->totalCost(), d), "totalCost"),
           value(landedFixed(c->totalPurchaseAmount(), d), "totalPurchases")}},
         {{QStringLiteral("Total Expense Amount"), QStringLiteral("Charges Spread"), QStringLiteral("Landed Total")},
          {value(landedFixed(c->totalExpenseAmount(), d), "totalCharges"),
           value(landedFixed(c->totalChargeShare(), d), "totalSpread"),
           value(landedFixed(c->totalLanded(), d), "totalLanded", kLandedDetailGreen)}}},
        true);
}

}  // namespace

// ---- page --------------------------------------------------------------------------------------

LandedCostVoucherDetailView::LandedCostVoucherDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LandedCostVoucherDetailView"));
    // The result is not used: the controller is looked up here before the layouts, and each layout
    // then looks it up again for itself.
    landedDetail();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions, so ResponsiveWidget decides when one is made; the slot
    // between large and small is left empty. A layout holds no voucher data of its own, so a newly
    // made one can draw itself from the controller.
    column->addWidget(new ResponsiveWidget([] { return new LandedCostVoucherDetailLargeView; }, {},
                                           [] { return new LandedCostVoucherDetailMobileView; }, this));
}

// ---- large -------------------------------------------------------------------------------------

LandedCostVoucherDetailLargeView::LandedCostVoucherDetailLargeView(QWidget* parent)
    : QWidget(parent),
      m_c(landedDetail()),
      m_frame(this, {.name = QStringLiteral("landedCostVoucherDetailLarge"), .escapeGoesBack = true}) {
    // The whole body is drawn anew instead of updated in place, so rebuild() must be able to run
    // any number of times.
    m_frame.rebuildOn(m_c, m_c->voucher, [this] { rebuild(); });
}

void LandedCostVoucherDetailLargeView::rebuild() {
    // A reference into the controller's voucher, good for this pass only. The button callbacks
    // below outlive the pass and so capture c, not v: the next load replaces the record.
    const LandedCostVoucherModel& v = m_c->voucher.value();
    const int d = m_c->decimals;
    // The buttons may be clicked after the controller has gone; the QPointer then reads as null
    // and the click does nothing.
    QPointer<LandedCostVoucherDetailController> c(m_c);

    // Made before begin(), because the function passed to begin() adds the buttons to this same
    // bar.
    auto* bar = documents_kit::detailPageBar(kLandedDetailTitle);
    // Without a voucher there is nothing to edit: no buttons.
    QVBoxLayout* flow = m_frame.begin(bar, m_c->isLoading(), m_c->loadFailure(), [&] {
        auto* refresh = new RefreshButton(
            [c] {
                if (c) c->reload();
            },
            true);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
        auto* edit =
            new IconButtonTo(Qt::transparent, inkColor(), ThemeHelper::primaryColor(),
                             [c] {
                                 if (c) c->editHandler();
                             },
                             {.title = QStringLiteral("Edit"), .icon = IconKind::edit, .gap = 6, .showBorder = true});
        edit->setObjectName(QStringLiteral("editButton"));
        bar->addWidget(edit);
    });
    // No column means there is no body to draw in this pass, and m_frame.end() is not called for
    // it.
    if (!flow) return;

    purchases_kit::DetailBand band(devicePixelRatioF());
    const QColor primary = ThemeHelper::primaryColor();
    // The last figures of the fields add up to the section's column count: 1 + 1 + 1 + 1 = 4 here,
    // and 1 + 2 + 2 = 5 in the next section, where Purchases and Narration hold the longer texts.
    band.addSection(
        QStringLiteral("Basic Information"),
        {detailField(QStringLiteral("Voucher No"), landedText(v.voucherNo), std::nullopt, 1),
         detailField(QStringLiteral("Date"), documents_kit::localDateText(v.date, kLandedDetailDate), std::nullopt, 1),
         detailField(QStringLiteral("Distribution Method"), landedText(v.amountDistributionMethod), primary, 1),
         detailField(QStringLiteral("Location"), getLocationNameFromId(landedText(v.location)), primary, 1)},
        4, true);
    band.addSection(
        QStringLiteral("Additional Information"),
        {detailField(QStringLiteral("Added By"), documents_kit::textOrNa(landedAddedBy(v)), std::nullopt, 1),
         detailField(QStringLiteral("Purchases"), documents_kit::textOrNa(m_c->purchaseNumbers()), primary, 2),
         detailField(QStringLiteral("Narration"), documents_kit::textOrNa(v.narration), std::nullopt, 2)},
        5, true);
    // This is the total stored in the voucher, not one of the sums worked out from its lines, so
    // it can differ from them. A missing total is left blank instead of shown as 0.
    band.addSection(
        QStringLiteral("Final"),
        {purchases_kit::bandTotalField(v.finalTotal ? landedFixed(*v.finalTotal, d) : QString(), primary, 1)}, 3,
        false);
    flow->addWidget(band.card());

    // The three grids are shown even when they have no rows; landedGrid() keeps them at a height
    // that still looks like a table.
    flow->addWidget(detailHeading(QStringLiteral("Purchases")));
    flow->addWidget(purchasesGrid(v));
    flow->addWidget(detailHeading(QStringLiteral("Applicable Charges / Expenses")));
    flow->addWidget(chargesGrid(v));
    flow->addWidget(detailHeading(QStringLiteral("Items")));
    flow->addWidget(itemsGrid(v));
    auto* totals = totalsTable(m_c);
    // Aligned right, the table is no longer stretched to the column's width, so the least width
    // keeps its captions and values from being squeezed.
    totals->setMinimumWidth(560);
    flow->addWidget(totals, 0, Qt::AlignRight);
    // Closes the pass opened by begin(), so parts must be added to flow before it.
    m_frame.end();
}

// ---- small -------------------------------------------------------------------------------------

LandedCostVoucherDetailMobileView::LandedCostVoucherDetailMobileView(QWidget* parent)
    : QWidget(parent),
      m_c(landedDetail()),
      m_frame(this, {.name = QStringLiteral("landedCostVoucherDetailMobile"), .large = false}) {
    // Same wiring as the large layout: a new voucher draws the cards afresh.
    m_frame.rebuildOn(m_c, m_c->voucher, [this] { rebuild(); });
}

void LandedCostVoucherDetailMobileView::rebuild() {
    // Valid for this pass only, as in the large layout; the callbacks below capture c for the same
    // reason.
    const LandedCostVoucherModel& v = m_c->voucher.value();
    const int d = m_c->decimals;
    QPointer<LandedCostVoucherDetailController> c(m_c);
    auto openSheet = [c] {
        // The bar is made whole before begin() runs, so its menu button can be there when no
        // voucher could be loaded; the sheet then stays shut. While a load is running the sheet
        // may open, but editHandler() turns the request down.
        if (!c || !c->loadFailure().isEmpty()) return;
        // The chosen text is ignored because Edit is the one entry; with a second entry the
        // handler would have to tell them apart.
        documents_kit::openDetailSheet([] { return QStringList{QStringLiteral("Edit")}; },
                                       [c](const QString&) {
                                           if (c) c->editHandler();
                                       });
    };
    QVBoxLayout* flow = m_frame.begin(documents_kit::detailMobileBar(
                                          kLandedDetailTitle,
                                          [c] {
                                              if (c) c->reload();
                                          },
                                          openSheet, IconKind::more),
                                      m_c->isLoading(), m_c->loadFailure());
    // As in the large layout, without a column the pass ends here and end() is not called.
    if (!flow) return;
    // Used for quantities as well as amounts, so on this layout every figure follows the session's
    // decimals.
    const auto money = [d](double value) { return landedFixed(value, d); };

    auto* info = new QVBoxLayout;
    info->addWidget(detailHeading(QStringLiteral("Basic Info")));
    info->addWidget(detailLine(QStringLiteral("Voucher No :"), landedText(v.voucherNo)));
    info->addWidget(detailLine(QStringLiteral("Date :"), documents_kit::localDateText(v.date, kLandedDetailDate)));
    info->addWidget(detailLine(QStringLiteral("Distribution Method :"), landedText(v.amountDistributionMethod),
                               {.highlighted = true}));
    info->addWidget(
        detailLine(QStringLiteral("Location :"), getLocationNameFromId(landedText(v.location)), {.highlighted = true}));
    info->addWidget(detailHeading(QStringLiteral("Additional Info")));
    info->addWidget(detailLine(QStringLiteral("Added By :"), documents_kit::textOrNa(landedAddedBy(v))));
    // The joined purchase numbers can grow long, so they are held to two lines, as the narration
    // is.
    info->addWidget(detailLine(QStringLiteral("Purchases :"), documents_kit::textOrNa(m_c->purchaseNumbers()),
                               {.highlighted = true, .maxLines = 2}));
    info->addWidget(detailLine(QStringLiteral("Narration :"), documents_kit::textOrNa(v.narration), {.maxLines = 2}));
    info->addWidget(detailHeading(QStringLiteral("Final")));
    // Blank when the voucher has no stored total, so that it cannot be taken for a total of 0.
    auto* total = detailLine(QStringLiteral("Total Amount"), v.finalTotal ? money(*v.finalTotal) : QString(),
                             {.highlighted = true});
    // The font is changed on the finished line, as detailLine() is not given one; the grand total
    // is meant to stand out from the lines above it.
    total->valueLabel()->setFont(appFont(16, 700));
    info->addWidget(total);
    flow->addWidget(detailCard(info));

    // A heading is added only when cards follow it; unlike the large layout's grids, an empty list
    // leaves nothing on the page.
    if (!v.voucherLines.isEmpty()) flow->addWidget(detailHeading(QStringLiteral("Purchases")));
    for (const VoucherLine& l : v.voucherLines) {
        auto* box = new QVBoxLayout;
        box->addWidget(detailText(landedText(l.voucherNo), 14, 600));
        box->addWidget(detailLine(QStringLiteral("Voucher Type :"), landedText(l.voucherType)));
        box->addWidget(detailLine(QStringLiteral("Supplier :"), landedSupplierName(l)));
        box->addWidget(
            detailLine(QStringLiteral("Total Amount :"), money(l.amount.value_or(0)), {.highlighted = true}));
        flow->addWidget(detailCard(box));
    }
    if (!v.sundryLines.isEmpty()) flow->addWidget(detailHeading(QStringLiteral("Applicable Charges / Expenses")));
    // Cr is again the account the amount comes from and Dr the one it goes to, as in
    // chargesGrid().
    for (const TransactionModel& t : v.sundryLines) {
        auto* box = new QVBoxLayout;
        box->addWidget(detailLine(QStringLiteral("Cr :"), landedAccountName(t.from)));
        box->addWidget(detailLine(QStringLiteral("Dr :"), landedAccountName(t.to)));
        box->addWidget(detailLine(QStringLiteral("Amount :"), money(t.amount.value_or(0)), {.highlighted = true}));
        box->addWidget(
            detailLine(QStringLiteral("Narration :"), documents_kit::textOrNa(t.narration), {.maxLines = 2}));
        flow->addWidget(detailCard(box));
    }
    if (!v.itemLines.isEmpty()) flow->addWidget(detailHeading(QStringLiteral("Items")));
    int n = 0;
    for (const ItemLine& l : v.itemLines) {
        auto* box = new QVBoxLayout;
        // The number is raised before use, so the cards count from 1: "1. ", "2. ". The name is
        // joined on after arg() has run, so a % sign in a product's name is not taken for a place
        // marker. Without a product the number stands alone.
        auto* name = detailText(QStringLiteral("%1. ").arg(++n) + (l.product ? landedText(l.product->name) : QString()),
                                14, 600);
        // Long product names run on to further lines instead of widening the card beyond a narrow
        // screen.
        name->setWordWrap(true);
        box->addWidget(name);
        box->addWidget(detailLine(QStringLiteral("SKU :"), l.product ? landedText(l.product->sku) : QString()));
        box->addWidget(detailLine(QStringLiteral("Quantity :"), money(l.quantity.value_or(0))));
        box->addWidget(detailLine(QStringLiteral("Unit Cost Exc :"), money(l.purchasePriceExc.value_or(0))));
        box->addWidget(detailLine(QStringLiteral("Charges / Unit :"), money(l.addCharges.value_or(0))));
        // The share and the landed cost come from the same functions as in itemsGrid(), while the
        // figures per unit are the line's own.
        box->addWidget(detailLine(QStringLiteral("Charge Share :"), money(landedCostChargeShare(l))));
        box->addWidget(
            detailLine(QStringLiteral("Landed / Unit :"), money(l.landedCost.value_or(0)), {.highlighted = true}));
        box->addWidget(
            detailLine(QStringLiteral("Landed Cost :"), money(landedCostLineLanded(l)), {.highlighted = true}));
        flow->addWidget(detailCard(box));
    }
    // The sums card is added even for a voucher without lines, and then shows zeros. Purchases
    // Total, which the large layout's table has, is not among these sums.
    auto* sums = new QVBoxLayout;
    sums->addWidget(detailHeading(QStringLiteral("Totals")));
    sums->addWidget(detailLine(QStringLiteral("Total Qty :"), money(m_c->totalQuantity())));
    sums->addWidget(detailLine(QStringLiteral("Items Cost :"), money(m_c->totalCost())));
    sums->addWidget(detailLine(QStringLiteral("Total Expense Amount :"), money(m_c->totalExpenseAmount())));
    sums->addWidget(detailLine(QStringLiteral("Charges Spread :"), money(m_c->totalChargeShare())));
    // Items cost plus the charges as spread; the booked expense amount above it is not part of
    // this sum.
    auto* landed = detailLine(QStringLiteral("Landed Total :"), money(m_c->totalLanded()), {.highlighted = true});
    landed->valueLabel()->setFont(appFont(15, 700));
    sums->addWidget(landed);
    flow->addWidget(detailCard(sums));
    m_frame.end();
}

}  // namespace kemora::landed_cost_voucher_detail
