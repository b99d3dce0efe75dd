/*
 * Builds a page that holds a title and no data. The view hands its permission and a layout
 * function to statementPage, which calls back with the size to build.
 */
#include "app/modules/statements/profit_loss/views/profit_loss_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::profit_loss {

namespace {
// Size changes the object name and the padding, nothing else. The widget is returned without a
// parent, for the caller to place.
QWidget* profitLossPage(bool small) {
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("ProfitLossMobileView") : QStringLiteral("ProfitLossLargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(small));
    column->addWidget(new CustomText(QStringLiteral("Profit and Loss"), {.size = 16, .weight = 600}));
    // Takes up the remaining height, so the title stays at the top.
    column->addStretch(1);
    return view;
}
}  // namespace

ProfitLossView::ProfitLossView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProfitLossView"));
    statements_kit::statementPage(this, {QStringLiteral("View All Reports")},
                                  [](bool small) { return profitLossPage(small); });
}

}  // namespace kemora::profit_loss
