#include "app/modules/manufacturing/kit/views/bom_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::manufacturing_kit {

namespace {

void push(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

QString twoPlaces(std::optional<double> v) { return v ? QString::number(*v, 'f', 2) : QString(); }

manufacturing_kit::ListPage page(BomController* controller) {
    QPointer<BomController> c(controller);
    return {.title = QStringLiteral("Bill Of Materials"),
            .newTitle = QStringLiteral("New BOM"),
            .objectName = QStringLiteral("Bom"),
            .refresh = [c] { if (c) fire(c->getData()); },
            .onNew = [c] { openBomForm(c, QString()); },
            .exportPdf = [c] { if (c) manufacturing_kit::exportListPdf(QStringLiteral("Bill Of Materials"), c->exportSnapshot()); },
            .exportExcel = [c] { if (c) manufacturing_kit::exportListExcel(QStringLiteral("Bill Of Materials"), c->exportSnapshot()); },
            .openRow = [c](const QString& id) { openBomDetails(c, id); },
            .rowMenu = [c](const QString& id) -> QList<manufacturing_kit::RowAction> {
                return {{QStringLiteral("View"), [c, id] { openBomDetails(c, id); }}, {QStringLiteral("Edit"), [c, id] { openBomForm(c, id); }}};
            }};
}

QWidget* cards(BomController* controller) {
    QPointer<BomController> c(controller);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("bomCards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto fill = [c, scroll] {
        if (!c) return;
        if (QWidget* old = scroll->takeWidget()) retireWidget(old);
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        column->setSpacing(10);
        for (const BillOfMaterialModel& b : c->boms.value()) {
            const QString id = b.id.value_or(QString());
            column->addWidget(manufacturing_kit::recordCard(
                {{QStringLiteral("Name: "), b.name.value_or(QString())},
                 {QStringLiteral("Id No: "), b.uId.value_or(QString())},
                 {QStringLiteral("Product: "), b.outProduct ? b.outProduct->name.value_or(QString()) : QString()},
                 {QStringLiteral("Quantity: "), twoPlaces(b.outQty)},
                 {QStringLiteral("Narration: "), b.narration.value_or(QString())},
                 {QStringLiteral("Amount: "), twoPlaces(b.totalCost)}},
                {{QStringLiteral("View"), [c, id] { openBomDetails(c, id); }}, {QStringLiteral("Edit"), [c, id] { openBomForm(c, id); }}},
                QStringLiteral("bomCard")));
        }
        column->addStretch(1);
        scroll->setWidget(inner);
    };
    controller->boms.subscribe(scroll, fill);
    fill();
    return scroll;
}

}  // namespace

void openBomForm(BomController* controller, const QString& id) {
    QPointer<BomController> c(controller);
    const RouteCallback reload = [c] { if (c) fire(c->getData()); };
    const BillOfMaterialModel* record = id.isEmpty() || !c ? nullptr : c->bom(id);
    if (!id.isEmpty() && !record) return;
    push(QStringLiteral("/add-bom"),
         {record != nullptr, record ? QVariant::fromValue(*record) : QVariant(), QVariant::fromValue(reload)});
}

void openBomDetails(BomController* controller, const QString& id) {
    const BillOfMaterialModel* record = controller ? controller->bom(id) : nullptr;
    if (record) push(QStringLiteral("/bom-details"), {QVariant::fromValue(*record)});
}

QWidget* bomView(BomController* controller) {
    QPointer<BomController> c(controller);
    auto* view = new ResponsiveWidget(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            manufacturing_kit::paintActionColumn(c->grid.tableColumns);
            auto* rows = new RecordTableModel<BillOfMaterialModel>(
                c->grid.tableColumns, [columns = c->grid.tableColumns](const BillOfMaterialModel& b, qsizetype i) { return bomRow(columns, b, i); });
            rows->bind(c->boms);
            QWidget* large = manufacturing_kit::largeListPage(page(c), c->grid, rows, c->isLoading, listPagerSlot(c.data(), QStringLiteral("bomPager"), nullptr));
            rows->setParent(large);
            return large;
        },
        {},
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            return manufacturing_kit::smallListPage(page(c), cards(c), c->isLoading, listPagerSlot(c.data(), QStringLiteral("bomPager"), nullptr));
        });
    view->setObjectName(QStringLiteral("BomView"));
    return view;
}

}  // namespace kemora::manufacturing_kit
