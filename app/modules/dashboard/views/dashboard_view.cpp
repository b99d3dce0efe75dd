/*
 * Builds a static page from a single heading and a trailing stretch, which takes the spare height
 * so that the heading stays at the top edge.
 */
#include "app/modules/dashboard/views/dashboard_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora {

DashboardView::DashboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DashboardView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto* title = new QLabel(QStringLiteral("Dashboard"), this);
    QFont f = title->font();
    f.setPointSize(18);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    column->addWidget(title);
    column->addStretch();
}

}  // namespace kemora
