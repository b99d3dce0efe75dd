/*
 * Builds the details page of one bill of materials: an info card, then the raw materials and the
 * by-products. The page looks up its controller in the registry and hands a responsive widget one
 * builder for large and one for small windows. Both lead to the same layout function, whose flag
 * selects margins, titles and tables or cards. The record is copied when a layout is built and
 * nothing subscribes to it, so it must be set before then.
 */
#include "app/modules/manufacturing/bom_details/views/bom_details_view.h"

#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"
#include "app/platform/registry.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::bom_details {

namespace {

const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// A missing number gives an empty text, which keeps it apart from a real zero, shown as "0.00".
QString twoPlaces(std::optional<double> v) {
    return v ? QString::number(*v, 'f', 2) : QString();
}

// Shared by both forms of the info card, so they show the same figures in the same order. A
// missing product or product name leaves the item blank.
QList<std::pair<QString, QString>> figures(const BillOfMaterialModel& b) {
    return {{QStringLiteral("Item:"), b.outProduct ? b.outProduct->name.value_or(QString()) : QString()},
            {QStringLiteral("Quantity:"), twoPlaces(b.outQty)},
            {QStringLiteral("Expenses/Unit:"), twoPlaces(b.expensesPerUnit)},
            {QStringLiteral("Total Expenses:"), twoPlaces(b.totalCost)}};
}

// Small windows get one row per figure with the value at the right edge; large ones get the
// figures side by side in equal columns, each value under its label.
QWidget* infoCard(const BillOfMaterialModel& b, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bomInfo"));
    card->setStyleSheet(QStringLiteral("#bomInfo{border:1px solid rgba(128,128,128,70);border-radius:10px;}"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    auto* name =
        new CustomText(b.name.value_or(QString()), {.size = small ? 18.0 : 22.0, .color = kOrange, .weight = 600});
    name->setObjectName(QStringLiteral("bomName"));
    v->addWidget(name);
    if (small) {
        for (const auto& [label, value] : figures(b)) {
            auto* row = new QHBoxLayout;
            row->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
            auto* shown =
                new CustomText(value, {.size = 13, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter});
            // The label is stored on the value in both forms, so a figure can be found the same
            // way in either.
            shown->setProperty("figure", label);
            row->addWidget(shown, 1);
            v->addLayout(row);
        }
        return card;
    }
    auto* row = new QHBoxLayout;
    for (const auto& [label, value] : figures(b)) {
        auto* column = new QVBoxLayout;
        column->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
        auto* shown = new CustomText(value, {.size = 15, .weight = 600});
        shown->setProperty("figure", label);
        column->addWidget(shown);
        row->addLayout(column, 1);
    }
    v->addLayout(row);
    return card;
}

QWidget* layoutFor(BomDetailsController* c, bool small) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(small ? QStringLiteral("BomDetailsSmallScreenView")
                                : QStringLiteral("BomDetailsLargeScreenView"));
    column->setContentsMargins(small ? 12 : 20, 12, small ? 12 : 20, 16);
    column->setSpacing(10);
    // A copy, so the widgets below are all built from one state of the record.
    const BillOfMaterialModel b = c->bom.value();
    column->addWidget(new CustomText(QStringLiteral("Info"), {.size = 16, .weight = 600}));
    column->addWidget(infoCard(b, small));
    column->addWidget(new CustomText(small ? QStringLiteral("Raw Materials") : QStringLiteral("Raw Materials List"),
                                     {.size = 16, .weight = 600}));
    QWidget* raw =
        small ? manufacturing_kit::bomLinesCards(b.rawMaterials) : manufacturing_kit::bomLinesTable(b.rawMaterials);
    // Both sections come from the same kit functions; this property tells the raw materials from
    // the by-products.
    raw->setProperty("lines", QStringLiteral("rawMaterials"));
    column->addWidget(raw);
    column->addWidget(new CustomText(small ? QStringLiteral("By Products") : QStringLiteral("By-Products List"),
                                     {.size = 16, .weight = 600}));
    QWidget* by =
        small ? manufacturing_kit::bomLinesCards(b.byproducts) : manufacturing_kit::bomLinesTable(b.byproducts);
    by->setProperty("lines", QStringLiteral("byProducts"));
    column->addWidget(by);
    // Takes up the spare height, so short content stays at the top.
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

}  // namespace

QWidget* bomDetailsView() {
    // Guarded because the builders below keep it and may run after the controller is gone.
    QPointer<BomDetailsController> c(Registry::instance().find<BomDetailsController>());
    PageScaffold frame = makePageScaffold(QStringLiteral("Bom Details"));
    frame.page->setObjectName(QStringLiteral("BomDetailsView"));
    // The first builder makes the large layout and the last the small one, with the middle
    // argument left empty. Each returns an empty widget if the controller no longer exists.
    frame.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? layoutFor(c, false) : new QWidget; }, {},
                                               [c]() -> QWidget* { return c ? layoutFor(c, true) : new QWidget; }),
                          1);
    return frame.page;
}

}  // namespace kemora::bom_details
