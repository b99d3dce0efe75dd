/*
 * Draws the line totals and builds the grouped table for the product-wise reports.
 * paintProductLineTotals puts a painter on the "total" column of the list it is given, in place.
 * groupedTable shows the groups as they are at the call and subscribes to nothing; reportBody
 * builds a new one when the groups change while that view is chosen.
 */
#include "app/modules/reports/kit/views/product_wise_views.h"

#include "app/widgets/data_grid/grid_style.h"
#include "app/widgets/scrolling_column.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>

namespace kemora::reports_kit {

void paintProductLineTotals(QList<GridColumn>& columns, bool centred) {
    const Qt::Alignment at = centred ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter);
    for (GridColumn& col : columns)
        if (col.key == u"total")
            col.painter = [at](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                // A row without a total stays blank instead of showing 0.00; a value of 12.5 is
                // drawn as "12.50".
                if (!value.isValid() || value.isNull()) return;
                p.save();
                p.setFont(getPlutoTableStyle().cellFont);
                p.setPen(QColor::fromRgba(0xFF3BCF88));
                p.drawText(cell.adjusted(8, 0, -8, 0), int(at), QString::number(cellNumber(value), 'f', 2));
                p.restore();
            };
}

QWidget* groupedTable(const QList<ProductLineGroup>& groups) {
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("GroupedProductsReportView"));
    column->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("groupedTable"));
    // The #groupedTable selector keeps the border on the card; a rule without it would also apply
    // to the widgets inside.
    card->setStyleSheet(
        QStringLiteral("#groupedTable{border:1px solid "
                       "rgba(128,128,128,90);border-bottom-left-radius:10px;border-bottom-right-radius:10px;}"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const QStringList heads{QStringLiteral("Item"), QStringLiteral("SKU"), QStringLiteral("Qty"),
                            QStringLiteral("Total")};
    for (int c = 0; c < heads.size(); ++c) {
        auto* head = new CustomText(heads.at(c), {.weight = 500, .align = Qt::AlignCenter});
        // A child widget doesn't fill its background by default, so the palette's header colour
        // would not show without this.
        head->setAutoFillBackground(true);
        QPalette p = head->palette();
        p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
        head->setPalette(p);
        head->setMinimumHeight(36);
        grid->addWidget(head, 0, c);
    }
    for (int r = 0; r < groups.size(); ++r) {
        const ProductLineGroup& g = groups.at(r);
        const QStringList cells{g.itemName, g.sku, shortestNumberText(g.qty), shortestNumberText(g.grandTotal)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* text = new CustomText(cells.at(c), {.align = Qt::AlignCenter, .isOverflow = false});
            text->setWordWrap(true);
            text->setObjectName(QStringLiteral("groupCell"));
            text->setContentsMargins(10, 10, 10, 10);
            // Row 0 holds the headings, so group 0 goes to row 1; with no groups only the headings
            // show.
            grid->addWidget(text, r + 1, c);
        }
    }
    // Stretch 3 against 2, 2 and 2 gives Item about a third of the width.
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, c == 0 ? 3 : 2);
    column->addWidget(card);
    column->addSpacing(60);
    // Takes the height left over, so a short table stays at the top instead of being stretched.
    column->addStretch(1);
    return scroll;
}

}  // namespace kemora::reports_kit
