// The sale import page, the dialog that opens a day register first, and the variation picker.
#include "app/modules/import_sales_from_excel/bindings/import_sales_from_excel_binding.h"
#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/select_variation.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::import_sales_from_excel {

namespace {

// The box is built without a parent, so whoever receives it has to take ownership.
QWidget* openDayRegisterNotice() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("importOpenDayRegister"));
    box->setFixedSize(300, 150);
    auto* column = new QVBoxLayout(box);
    auto* title = new QLabel(QStringLiteral("Open Day Register"));
    title->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 16px;"));
    column->addWidget(title);
    auto* text = new QLabel(QStringLiteral("Open the day register before importing sales."));
    text->setWordWrap(true);
    // Stretch 1 gives the text all the spare height of the fixed box, which keeps the title at the
    // top.
    column->addWidget(text, 1);
    return box;
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    // The hooks are static members, so this one assignment serves every instance of the
    // controller, and calling registerRoutes again just replaces them. Without a navigator the
    // notice is skipped.
    ImportSalesFromExcelController::openDayRegister = [] {
        if (Navigator* nav = Navigator::instance()) {
            // The dialog's task is not awaited, so the hook returns at once while the notice is
            // still open.
            auto task = nav->showDialog([] { return openDayRegisterNotice(); });
            Q_UNUSED(task);
        }
    };
    // Both arguments arrive by value and are moved on, and the picker's result goes straight back
    // to the caller.
    ImportSalesFromExcelController::pickVariation = [](ProductModel product, QList<ProductVariationModel> lines) {
        return selectVariationHandlerView(std::move(product), std::move(lines));
    };
    routes.addPage(QStringLiteral("/import-sales-from-excel"),
                   {.bind = &ImportSalesFromExcelBinding::dependencies, .page = [] { return new ImportSalesFromExcelView; }});
}

}  // namespace kemora::import_sales_from_excel
