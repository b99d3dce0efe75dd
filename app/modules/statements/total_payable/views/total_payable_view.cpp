#include "app/modules/statements/total_payable/views/total_payable_view.h"

#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/modules/statements/kit/views/bill_report_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>
#include <QVBoxLayout>

namespace kemora::total_payable {

namespace {

statements_kit::BillReportScreen payableScreen() {
    TotalPayableController* c = Registry::instance().find<TotalPayableController>();
    QPointer<TotalPayableController> self(c);
    statements_kit::BillReportScreen s;
    s.title = QStringLiteral("Total Payable");
    s.owner = c;
    s.selectedView = &c->selectedView;
    s.viewTypes = c->viewTypes;
    s.accounts = &c->accountList;
    s.bills = &c->billList;
    s.accountGrid = &c->accountGrid;
    s.billGrid = &c->billGrid;
    s.selectView = [self](int i, bool loading) { if (self) self->selectView(i, loading); };
    s.exportPdf = [self](int i) { if (self) fire(self->exportToPdf(i)); };
    s.exportCsv = [self](int i) { if (self) self->exportToCsv(i); };
    s.openLedger = [self](const QString& id) { if (self) self->openLedger(id); };
    s.viewBill = [self](const QString& id) { if (self) self->viewBill(id); };
    return s;
}

}  // namespace

TotalPayableView::TotalPayableView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TotalPayableView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return statements_kit::billReportLarge(payableScreen()); }, {}, [] { return statements_kit::billReportMobile(payableScreen()); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View Accounts Report")}, switcher, true, this));
}

}  // namespace kemora::total_payable
