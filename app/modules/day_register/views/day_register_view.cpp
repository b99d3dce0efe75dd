/*
 * Builds the page of cash-register days: a title bar with PDF and Excel buttons above a locally
 * paged grid. The controller owns the grid state that the list shows, and both exports read that
 * state when their button is clicked, not when the page is built.
 */
#include "app/modules/day_register/views/day_register_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/permission_checker_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::day_register {

namespace {

// The workbook is named after the title, without total columns.
QCoro::Task<> registersToExcel(GridSnapshot grid) {
    const SessionState* s = SessionState::current();
    // The grid is passed by value and moved on, so the export does not depend on the page. Without
    // a session or a business name, the name passed is empty.
    co_await ExportHelper().plutoToExcel(QStringLiteral("Day Registers"), std::move(grid), {},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

}  // namespace

DayRegisterView::DayRegisterView(QWidget* parent) : QWidget(parent) {
    setObjectName("dayRegisterView");
    auto* c = Registry::instance().find<DayRegisterController>();
    // Becomes null when the controller is destroyed; the export buttons then do nothing.
    QPointer<DayRegisterController> self(c);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 8);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Day Registers"));
    title->setStyleSheet("font-size: 16px; font-weight: 500;");
    bar->addWidget(title);
    bar->addStretch(1);
    auto* pdf = new PdfButton([self] { if (self) fire(plutoToPdf(QStringLiteral("Day Registers"), self->grid.gridState())); });
    auto* excel = new ExcelButton([self] { if (self) fire(registersToExcel(self->grid.gridState())); });
    bar->addWidget(pdf);
    bar->addWidget(excel);
    column->addLayout(bar);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging});
    list->setObjectName(QStringLiteral("dayRegisterTable"));
    column->addWidget(list, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The permission check wraps the whole body, so the export buttons come under it together with
    // the list.
    layout->addWidget(new PermissionCheckerView({"View All Reports", "View DSR/DSEP"}, body, true));
}

}  // namespace kemora::day_register
