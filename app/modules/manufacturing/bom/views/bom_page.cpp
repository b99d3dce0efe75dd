/*
 * Builds a titled page and fills its body with the bill-of-materials list, driven by the
 * BomController that the registry finds.
 */
#include "app/modules/manufacturing/bom/views/bom_page.h"

#include "app/modules/manufacturing/kit/views/bom_view.h"
#include "app/platform/registry.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::bom {

QWidget* bomPage() {
    PageScaffold frame = makePageScaffold(QStringLiteral("Bill Of Materials"));
    frame.body->addWidget(manufacturing_kit::bomView(Registry::instance().find<BomController>()), 1);
    return frame.page;
}

}  // namespace kemora::bom
