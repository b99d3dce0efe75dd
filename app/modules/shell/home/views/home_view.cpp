#include "app/modules/shell/home/views/home_view.h"

#include "app/modules/shell/home/controllers/home_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/placeholder_widgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::home {

HomeView::HomeView(QWidget* parent) : QWidget(parent) {
    Registry::instance().find<HomeController>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeTitleBar(QStringLiteral("Home")));
    auto* soon = new QLabel(QStringLiteral("soon"), this);
    soon->setObjectName(QStringLiteral("soonText"));
    QFont f = soon->font();
    f.setPointSize(20);
    soon->setFont(f);
    soon->setAlignment(Qt::AlignCenter);
    layout->addWidget(soon, 1);
}

}  // namespace kemora::home
