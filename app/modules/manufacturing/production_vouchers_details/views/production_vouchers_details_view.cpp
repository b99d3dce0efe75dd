/*
 * Builds the read-only page of one voucher. The entry function finds the controller and gives a
 * responsive switch two factories, both of which call layoutFor; that stacks the info card, the
 * produced lines and the consumed lines in one scrolling column. The values are read while the
 * widgets are built and nothing subscribes to the voucher, so a later change to it shows only when
 * a layout is built again. The one interactive part is the bill's link, which opens another route.
 */
#include "app/modules/manufacturing/production_vouchers_details/views/production_vouchers_details_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::production_vouchers_details {

namespace {

using production_voucher_model::EdLine;

const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// A missing figure becomes empty text, not 0.00, so the info card keeps "not given" apart from a
// real zero: 12.5 gives "12.50", no value gives "".
QString twoPlaces(std::optional<double> v) {
    return v ? QString::number(*v, 'f', 2) : QString();
}
QString two(double v) {
    return QString::number(v, 'f', 2);
}
QString plain(double v) {
    return plainQuantity(v);
}

// The label is not drawn: it is stored as the "figure" property, by which a value can be found
// among its siblings, while the visible caption is a separate widget. For example, figure("Qty:",
// "3", 13) shows only 3.
CustomText* figure(const QString& label, const QString& value, double size, bool right = false) {
    auto* t =
        new CustomText(value, {.size = size,
                               .weight = 600,
                               .align = right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter});
    t->setProperty("figure", label);
    return t;
}

// The button is made even when the voucher has no bill or the bill has no name; its text is then
// empty.
QWidget* bomLink(const ProductionVoucherModel& v) {
    auto* link = new QPushButton(v.bom ? v.bom->name.value_or(QString()) : QString());
    link->setObjectName(QStringLiteral("bomLink"));
    link->setCursor(Qt::PointingHandCursor);
    link->setFlat(true);
    QColor tint = ThemeHelper::primaryColor();
    tint.setAlpha(30);
    // The tint needs the HexArgb form because the plain name() drops the alpha, and the background
    // would come out as the solid primary colour, the same as the text. Alpha 30 of 255 is about
    // 12 percent.
    link->setStyleSheet(
        QStringLiteral(
            "QPushButton{color:%1;background:%2;border:none;border-radius:4px;padding:4px 8px;text-align:left;}")
            .arg(ThemeHelper::primaryColor().name(), tint.name(QColor::HexArgb)));
    link->setMinimumHeight(26);
    // The click handler captures its own copy of the bill, so it depends on neither the voucher
    // reference nor the controller once this function returns. Without a bill the copy is a
    // default-constructed model.
    const BillOfMaterialModel bom = v.bom ? *v.bom : BillOfMaterialModel();
    QObject::connect(link, &QPushButton::clicked, link, [bom] {
        if (Navigator* nav = Navigator::instance()) {
            // The bill travels as element 0 of a list, the same shape in which this page's own
            // controller receives its voucher.
            auto task = nav->pushNamed(QStringLiteral("/bom-details"), QVariantList{QVariant::fromValue(bom)});
            Q_UNUSED(task);
        }
    });
    return link;
}

// The conversion to local time comes before formatting because it can move the day: 22:00 UTC on
// the 1st reads as the 2nd at UTC+3. A missing date gives empty text.
QString dayText(const std::optional<QDateTime>& when, const QString& format) {
    return when ? when->toLocalTime().toString(format) : QString();
}

// Both a missing location and a location without a name end as empty text.
QString locationName(const Box<LocationModel>& l) {
    return l ? l->name.value_or(QString()) : QString();
}

// The large layout's tables: Sn, Item, Qty, Unit, Rate, Amount, and the total row.
QWidget* displayTable(const QList<EdLine>& lines, bool produced, double rawCost, const char* name) {
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromLatin1(name));
    // Style sheets reach child widgets too, so the rule selects by object name; a rule without the
    // selector would draw the border around the cells as well.
    frame->setStyleSheet(
        QStringLiteral("#%1{border:1px solid rgba(128,128,128,70);border-radius:6px;}").arg(QString::fromLatin1(name)));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    // Relative widths, one per title: the weights add up to 13, so Item gets about 4/13 of the
    // spare width. The loop below counts by this list and indexes the titles with it, so both must
    // stay the same length.
    const QList<int> stretch{1, 4, 2, 2, 2, 2};
    const QStringList titles{"Sn", "Item", "Qty", "Unit", "Rate", "Amount"};
    for (int c = 0; c < stretch.size(); ++c) {
        grid->setColumnStretch(c, stretch.at(c));
        grid->addWidget(new CustomText(titles.at(c), {.size = 12, .weight = 600}), 0, c);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const EdLine& l = lines.at(i);
        const double amount = voucherLineAmount(l);
        // The order must match the titles, since one index picks the cell, its column and the
        // title stored as its "cell" property. Produced lines show rate and amount with two
        // decimals; consumed lines pass both through plainQuantity.
        const QStringList cells{QString::number(i + 1),
                                voucherLineItem(l),
                                plain(l.quantity.value_or(0.0)),
                                voucherLineUnit(l),
                                produced ? two(l.rate.value_or(0.0)) : plain(l.rate.value_or(0.0)),
                                produced ? two(amount) : plain(amount)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* t = new CustomText(cells.at(c), {.size = 13});
            t->setProperty("cell", titles.at(c));
            grid->addWidget(t, i + 1, c);
        }
    }
    // Row 0 holds the titles and the lines fill rows 1 to n, so three lines put the total in row
    // 4, and an empty list puts it straight under the titles.
    const int last = int(lines.size()) + 1;
    // The produced total sums its lines as the form does; the consumed one shows the materials' cost.
    const production_voucher_model::LineTotals totals = production_voucher_model::lineTotals(lines);
    grid->addWidget(new CustomText(QStringLiteral("Total"), {.size = 13, .weight = 600}), last, 1);
    grid->addWidget(figure(QStringLiteral("totalQty"), plain(totals.quantity), 13), last, 2);
    // rawCost is used only for consumed lines: with 2 at 5 and 3 at 4 this cell shows 22.00, not
    // the sum of the rates.
    grid->addWidget(figure(QStringLiteral("totalRate"), two(produced ? totals.rate : rawCost), 13), last, 4);
    grid->addWidget(figure(QStringLiteral("totalAmount"), plain(totals.amount), 13), last, 5);
    return frame;
}

QWidget* labelValue(const QString& label, QWidget* value) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 2, 0, 2);
    h->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
    // The stretch gives the value all the width the caption leaves, which lets right-aligned
    // figures end at the same edge in every row.
    h->addWidget(value, 1);
    return w;
}

// The small layout's cards.
QWidget* displayCards(const QList<EdLine>& lines, bool produced, double rawCost, const char* name) {
    auto* holder = new QWidget;
    holder->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    for (const EdLine& l : lines) {
        const double amount = voucherLineAmount(l);
        auto* card = new QWidget;
        card->setObjectName(QStringLiteral("lineCard"));
        auto* c = new QVBoxLayout(card);
        c->setContentsMargins(0, 4, 0, 4);
        // Each label serves twice, as the visible caption and as the figure's property. The
        // formats differ from the table's: a produced quantity has two decimals here, and so do
        // rate and amount for both kinds of line.
        const QList<std::pair<QString, QString>> rows{
            {QStringLiteral("Item:"), voucherLineItem(l)},
            {QStringLiteral("Qty:"), produced ? two(l.quantity.value_or(0.0)) : plain(l.quantity.value_or(0.0))},
            {QStringLiteral("Unit:"), voucherLineUnit(l)},
            {QStringLiteral("Rate:"), two(l.rate.value_or(0.0))},
            {QStringLiteral("Amount:"), two(amount)}};
        for (const auto& [label, value] : rows) c->addWidget(labelValue(label, figure(label, value, 13, true)));
        v->addWidget(card);
        v->addWidget(dividerLine());
    }
    v->addWidget(new CustomText(QStringLiteral("Total"), {.size = 14, .weight = 600}));
    auto* totals = new QWidget;
    // The totals reuse the labels "Qty:", "Rate:" and "Amount:" of the cards, so a lookup by label
    // has to start from this named holder or from a card to be unambiguous.
    totals->setObjectName(QStringLiteral("lineTotals"));
    auto* t = new QVBoxLayout(totals);
    t->setContentsMargins(0, 0, 0, 0);
    const production_voucher_model::LineTotals sums = production_voucher_model::lineTotals(lines);
    t->addWidget(labelValue(QStringLiteral("Qty:"), figure(QStringLiteral("Qty:"), plain(sums.quantity), 13, true)));
    // As in the table, consumed lines show the materials' cost in place of summed rates, but here
    // through plainQuantity and not with two fixed decimals.
    t->addWidget(labelValue(QStringLiteral("Rate:"),
                            figure(QStringLiteral("Rate:"), plain(produced ? sums.rate : rawCost), 13, true)));
    t->addWidget(
        labelValue(QStringLiteral("Amount:"), figure(QStringLiteral("Amount:"), plain(sums.amount), 13, true)));
    v->addWidget(totals);
    return holder;
}

QWidget* infoCard(const ProductionVoucherModel& v, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("voucherInfo"));
    card->setStyleSheet(QStringLiteral("#voucherInfo{border:1px solid rgba(128,128,128,70);border-radius:10px;}"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    auto* number = new CustomText(QStringLiteral("Voucher No: ") + v.voucherNo.value_or(QString()),
                                  {.size = small ? 18.0 : 22.0, .color = kOrange, .weight = 600});
    number->setObjectName(QStringLiteral("voucherNo"));
    column->addWidget(number);
    const QString format = small ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd-MM-yyyy");
    // This list and the next feed both layouts, so a field added to either appears in the small
    // and the large card, in the same order.
    const QList<std::pair<QString, QString>> first{{QStringLiteral("Status:"), v.status.value_or(QString())},
                                                   {QStringLiteral("Source Location:"), locationName(v.sourceLocation)},
                                                   {QStringLiteral("Target Location:"), locationName(v.targetLocation)},
                                                   {QStringLiteral("Start Date:"), dayText(v.startDate, format)},
                                                   {QStringLiteral("End Date:"), dayText(v.endDate, format)}};
    const QList<std::pair<QString, QString>> figures{
        {QStringLiteral("Expenses:"), twoPlaces(v.addExpenses)},
        {QStringLiteral("Quantity Produced:"), twoPlaces(v.totalQuantityProduced)},
        {QStringLiteral("Total Amount:"), twoPlaces(v.totalCost)}};
    // The small card is one column of caption and value rows and returns early; what follows
    // builds the large card only.
    if (small) {
        for (const auto& [label, value] : first) column->addWidget(labelValue(label, figure(label, value, 13, true)));
        column->addWidget(dividerLine());
        column->addWidget(labelValue(QStringLiteral("Narration:"),
                                     figure(QStringLiteral("Narration:"), v.narration.value_or(QString()), 13, true)));
        auto* link = bomLink(v);
        column->addWidget(labelValue(QStringLiteral("B.O.M:"), link));
        for (const auto& [label, value] : figures) column->addWidget(labelValue(label, figure(label, value, 13, true)));
        return card;
    }
    // Caption above value, for the large card's side-by-side columns; labelValue puts them on one
    // line instead.
    auto pairColumn = [](const QString& label, QWidget* value) {
        auto* w = new QWidget;
        auto* c = new QVBoxLayout(w);
        c->setContentsMargins(0, 0, 0, 0);
        c->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
        c->addWidget(value);
        return w;
    };
    auto* row = new QHBoxLayout;
    for (const auto& [label, value] : first) row->addWidget(pairColumn(label, figure(label, value, 15)), 1);
    column->addLayout(row);
    column->addWidget(dividerLine());
    // Three figures, the narration and the bill make five columns of equal stretch, as many as the
    // row above has, so the two rows line up. Adding a field to one row alone breaks that.
    auto* second = new QHBoxLayout;
    for (const auto& [label, value] : figures) second->addWidget(pairColumn(label, figure(label, value, 15)), 1);
    second->addWidget(pairColumn(QStringLiteral("Narration:"),
                                 figure(QStringLiteral("Narration:"), v.narration.value_or(QString()), 15)),
                      1);
    // The holder's trailing stretch keeps the link at its natural width on the left; placed
    // directly in the column, the button would be widened to fill it.
    auto* link = new QWidget;
    auto* l = new QHBoxLayout(link);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(bomLink(v));
    l->addStretch(1);
    second->addWidget(pairColumn(QStringLiteral("B.O.M:"), link), 1);
    column->addLayout(second);
    return card;
}

QWidget* layoutFor(ProductionVouchersDetailsController* c, bool small) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(small ? QStringLiteral("ProductionVouchersDetailsSmallScreenView")
                                : QStringLiteral("ProductionVouchersDetailsLargeScreenView"));
    column->setContentsMargins(small ? 12 : 20, 12, small ? 12 : 20, 16);
    column->setSpacing(10);
    const ProductionVoucherModel& v = c->voucher.value();
    // Computed once from the consumed lines and handed to both sections; the produced one receives
    // it but never shows it.
    const double raw = c->totalRawMaterialsCost();
    if (!small) column->addWidget(new CustomText(QStringLiteral("Info"), {.size = 16, .weight = 600}));
    column->addWidget(infoCard(v, small));
    column->addWidget(new CustomText(QStringLiteral("Items Produced"), {.size = 16, .weight = 600}));
    column->addWidget(small ? displayCards(v.generatedLines, true, raw, "ItemsProducedListView")
                            : displayTable(v.generatedLines, true, raw, "ItemsProducedTable"));
    column->addWidget(new CustomText(QStringLiteral("Items Consumed"), {.size = 16, .weight = 600}));
    column->addWidget(small ? displayCards(v.consumedLines, false, raw, "ItemsConsumedListView")
                            : displayTable(v.consumedLines, false, raw, "ItemsConsumedTable"));
    // Takes up the spare height, so a short voucher stays at the top and its sections are not
    // spread apart.
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

}  // namespace

QWidget* productionVouchersDetailsView() {
    // The factories hold a guarded pointer: one that runs after the controller is destroyed
    // returns an empty widget and does not touch freed memory.
    QPointer<ProductionVouchersDetailsController> c(Registry::instance().find<ProductionVouchersDetailsController>());
    PageScaffold frame = makePageScaffold(QStringLiteral("Production Voucher"));
    frame.page->setObjectName(QStringLiteral("ProductionVouchersDetailsView"));
    // The layouts keep their own margins: the switch has the window's whole width, so 768 is large.
    frame.body->setContentsMargins(0, 0, 0, 0);
    // The first factory builds the large layout and the last the small one; the slot between them
    // is left empty.
    frame.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? layoutFor(c, false) : new QWidget; }, {},
                                               [c]() -> QWidget* { return c ? layoutFor(c, true) : new QWidget; }),
                          1);
    return frame.page;
}

}  // namespace kemora::production_vouchers_details
