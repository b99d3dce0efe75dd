#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::manufacturing_kit {

namespace {

void pushVoucherRoute(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

QString voucherTwoPlaces(std::optional<double> v) { return v ? QString::number(*v, 'f', 2) : QString(); }

void openDetails(ProductionVouchersController* c, const QString& id) {
    const ProductionVoucherModel* v = c ? c->voucher(id) : nullptr;
    if (v) pushVoucherRoute(QStringLiteral("/production-vouchers-details"), {QVariant::fromValue(*v)});
}

QList<manufacturing_kit::RowAction> actions(ProductionVouchersController* controller, const QString& id) {
    QPointer<ProductionVouchersController> c(controller);
    return {{QStringLiteral("View"), [c, id] { openDetails(c, id); }},
            {QStringLiteral("Edit"), [c, id] { openVoucherForm(c, id); }},
            {QStringLiteral("Delete"), [c, id] { if (c) c->deleteVoucherHandler(id); }}};
}

manufacturing_kit::ListPage page(ProductionVouchersController* controller) {
    QPointer<ProductionVouchersController> c(controller);
    return {.title = QStringLiteral("Production Vouchers"),
            .newTitle = QStringLiteral("New Voucher"),
            .objectName = QStringLiteral("ProductionVouchers"),
            .refresh = [c] { if (c) fire(c->getData()); },
            .onNew = [c] { openVoucherForm(c, QString()); },
            .exportPdf = [c] { if (c) manufacturing_kit::exportListPdf(QStringLiteral("Production Vouchers"), c->exportSnapshot()); },
            .exportExcel = [c] { if (c) manufacturing_kit::exportListExcel(QStringLiteral("Production Vouchers"), c->exportSnapshot()); },
            .openRow = [c](const QString& id) { openDetails(c, id); },
            .rowMenu = [c](const QString& id) { return actions(c, id); }};
}

QWidget* cards(ProductionVouchersController* controller) {
    QPointer<ProductionVouchersController> c(controller);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("voucherCards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto fill = [c, scroll] {
        if (!c) return;
        if (QWidget* old = scroll->takeWidget()) retireWidget(old);
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        column->setSpacing(10);
        for (const ProductionVoucherModel& v : c->vouchers.value()) {
            column->addWidget(manufacturing_kit::recordCard(
                {{QStringLiteral("Voucher No: "), v.voucherNo.value_or(QString())},
                 {QStringLiteral(" Start Date: "), v.startDate ? v.startDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
                 {QStringLiteral("Narration: "), v.narration.value_or(QString())},
                 {QStringLiteral("Quantity: "), voucherTwoPlaces(v.totalQuantityProduced)},
                 {QStringLiteral("Add.Expenses: "), voucherTwoPlaces(v.addExpenses)},
                 {QStringLiteral("Amount: "), voucherTwoPlaces(v.totalCost)}},
                actions(c, v.id.value_or(QString())), QStringLiteral("voucherCard")));
        }
        column->addStretch(1);
        scroll->setWidget(inner);
    };
    controller->vouchers.subscribe(scroll, fill);
    fill();
    return scroll;
}

}  // namespace

void openVoucherForm(ProductionVouchersController* controller, const QString& id) {
    QPointer<ProductionVouchersController> c(controller);
    const RouteCallback reload = [c] { if (c) fire(c->getData()); };
    const ProductionVoucherModel* record = id.isEmpty() || !c ? nullptr : c->voucher(id);
    if (!id.isEmpty() && !record) return;
    pushVoucherRoute(QStringLiteral("/add-production-voucher"),
         {record != nullptr, record ? QVariant::fromValue(*record) : QVariant(), QVariant::fromValue(reload)});
}

QWidget* productionVouchersView(ProductionVouchersController* controller) {
    QPointer<ProductionVouchersController> c(controller);
    auto* view = new ResponsiveWidget(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            manufacturing_kit::paintActionColumn(c->grid.tableColumns);
            auto* rows = new RecordTableModel<ProductionVoucherModel>(
                c->grid.tableColumns,
                [columns = c->grid.tableColumns](const ProductionVoucherModel& v, qsizetype i) { return productionVoucherRow(columns, v, i); });
            rows->bind(c->vouchers);
            QWidget* large = manufacturing_kit::largeListPage(page(c), c->grid, rows, c->isLoading,
                                                          listPagerSlot(c.data(), QStringLiteral("voucherPager"), nullptr));
            rows->setParent(large);
            return large;
        },
        {},
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            return manufacturing_kit::smallListPage(page(c), cards(c), c->isLoading, listPagerSlot(c.data(), QStringLiteral("voucherPager"), nullptr));
        });
    view->setObjectName(QStringLiteral("ProductionVouchersView"));
    return view;
}

void installHooks() {
    ProductionVouchersController::confirm = [](QString message, std::function<void()> onYes) {
        auto task = ConfirmationHelper::confirmationPopup(std::move(message), std::move(onYes), [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
        Q_UNUSED(task);
    };
    ProductionVouchersController::closeConfirm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->isDialogOnTop()) nav->back();
    };
}

}  // namespace kemora::manufacturing_kit
