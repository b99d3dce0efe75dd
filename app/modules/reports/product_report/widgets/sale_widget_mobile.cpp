/*
 * Lays out one document as a card from top to bottom: date and party, title, item grid, total. The
 * constructor copies the id and the route out of the entry, so the later tap needs nothing else
 * from it. The columns and rows come ready-made from the caller, while the grid's height is worked
 * out from the entry, so both should describe the same lines.
 */
#include "app/modules/reports/product_report/widgets/sale_widget_mobile.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/form_fields.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kemora::product_report {

SaleWidgetMobile::SaleWidgetMobile(const LedgerAioItemModel& entry, const QString& kindTitle, const QColor& accent,
                                   const QList<GridColumn>& columns, const QList<GridRow>& rows, QWidget* parent)
    : QFrame(parent), m_id(entry.id.value_or(QString())), m_route(routeOf(entry)) {
    // The style sheet below selects by this name, which keeps the border off the child widgets.
    // Changing the name means changing the selector too.
    setObjectName(QStringLiteral("productReportCard"));
    setCursor(Qt::PointingHandCursor);
    // The accent as the card's left edge.
    setStyleSheet(
        QStringLiteral(
            "#productReportCard{border:1px solid rgba(128,128,128,60);border-left:5px solid %1;border-radius:6px;}")
            .arg(accent.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto* top = new QHBoxLayout;
    // The day shown is the local one: 20:00 UTC on the 1st reads as the 2nd at UTC+6. An entry
    // without a date gives an empty text.
    auto* date = new CustomText(
        entry.date ? entry.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(), {.size = 13});
    date->setObjectName(QStringLiteral("cardDate"));
    top->addWidget(date);
    top->addStretch(1);
    auto* party = new CustomText(QStringLiteral("To: ") + (entry.to ? entry.to->name.value_or(QString()) : QString()),
                                 {.size = 13});
    party->setObjectName(QStringLiteral("cardParty"));
    top->addWidget(party);
    column->addLayout(top);
    auto* title = new CustomText(titleOf(entry, kindTitle), {.size = 18, .color = accent, .weight = 600});
    title->setObjectName(QStringLiteral("cardTitle"));
    column->addWidget(title);
    auto* items = new DataGrid(columns, {}, this);
    items->setObjectName(QStringLiteral("itemGrid"));
    items->setRows(rows);
    // A fixed height shows every line without scrolling inside the card: three lines give 50 + 55
    // * 3 = 215 pixels.
    items->setFixedHeight(gridHeight(entry));
    column->addWidget(items);
    // Two decimals are always written, so 1234.5 reads "Total: 1234.50"; a missing amount leaves
    // only the label.
    auto* total =
        new CustomText(QStringLiteral("Total: ") + (entry.amount ? QString::number(*entry.amount, 'f', 2) : QString()),
                       {.size = 14, .weight = 600, .align = Qt::AlignCenter});
    total->setObjectName(QStringLiteral("cardTotal"));
    column->addWidget(total);
}

QString SaleWidgetMobile::titleOf(const LedgerAioItemModel& entry, const QString& kindTitle) {
    // The text is lowered first and searched anywhere, so a reference type such as "saleReturn"
    // counts as a return.
    const bool isReturn = entry.refType.value_or(QString()).toLower().contains(QStringLiteral("return"));
    return kindTitle + QLatin1Char(' ') + (isReturn ? QStringLiteral("RETURN ") : QString()) + QLatin1Char('#') +
           entry.voucherNo.value_or(QString());
}

QString SaleWidgetMobile::routeOf(const LedgerAioItemModel& entry) {
    return entry.type.value_or(QString()) == QLatin1String("purchase") ? QStringLiteral("/purchase-detail")
                                                                       : QStringLiteral("/sale-detail");
}

void SaleWidgetMobile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed even if the pointer has left it.
    // Dragging off the card before letting go therefore cancels the tap.
    if (!rect().contains(event->position().toPoint())) return;
    // Without a navigator the tap does nothing. Otherwise the id travels as the only route
    // argument, and the outcome of the opened page is not waited for.
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(m_route, QVariantList{m_id});
        Q_UNUSED(task);
    }
}

}  // namespace kemora::product_report
