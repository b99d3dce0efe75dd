// The profit and loss statement: a page above the shell; its print preview is pushed above it.
#include "app/modules/statements/profit_loss_2/bindings/profit_loss2_binding.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/profit_loss_2/views/profit_loss_2_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/pdf_preview_common.h"

#include <QVBoxLayout>

namespace kemora::profit_loss_2 {

void registerRoutes(ScreenRoutes& routes) {
    ProfitLoss2Controller::openFilterPanel = [](ProfitLoss2Controller* c) { openProfitLossFilter(c); };
    ProfitLoss2Controller::openPreview = [](QByteArray pdf, QString name) {
        if (Navigator* nav = Navigator::instance())
            fire(nav->push([pdf, name] {
                auto* preview = new PdfPreviewCommon(pdf, name, true);
                return preview;
            }));
    };
    routes.addPage(QStringLiteral("/profit-loss-2"), {.bind = &ProfitLoss2Binding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new ProfitLoss2View, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::profit_loss_2
