/*
 * Shows the payables by feeding the shared bill report layouts from TotalPayableController. The
 * view puts a permission gate around a responsive switcher, whose builders describe the screen
 * anew for the size they serve.
 */
#include "app/modules/statements/total_payable/views/total_payable_view.h"

#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/modules/statements/kit/views/bill_report_views.h"
#include "app/platform/registry.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::total_payable {

namespace {

// Looks the controller up on each call, so it must be registered before a layout is built.
statements_kit::BillReportScreen payableScreen() {
    return statements_kit::billReportScreenOf(Registry::instance().find<TotalPayableController>(),
                                              QStringLiteral("Total Payable"));
}

}  // namespace

TotalPayableView::TotalPayableView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TotalPayableView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The middle builder is left empty; only the large and the mobile layouts are supplied.
    auto* switcher = new ResponsiveWidget([] { return statements_kit::billReportLarge(payableScreen()); }, {},
                                          [] { return statements_kit::billReportMobile(payableScreen()); });
    column->addWidget(new PermissionCheckerView(
        {QStringLiteral("View All Reports"), QStringLiteral("View Accounts Report")}, switcher, true, this));
}

}  // namespace kemora::total_payable
