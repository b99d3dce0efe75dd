// The stock journals list and its delivery challan dialog.
#include "app/modules/stock/stock_journal/bindings/stock_journal_binding.h"
#include "app/modules/stock/stock_journal/views/stock_journals_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/file_share.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::stock_journal {

namespace {

QCoro::Task<> openChallan(StockJournalsController* controller, QString journalId) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<StockJournalsController> c(controller);
    QPointer<QWidget> host(nav->host());
    co_await nav->showDialog(
        [c, journalId, host]() -> QWidget* {
            if (!c) return new QWidget;
            auto* view = new PrintChallanView(c, journalId);
            // The whole window but 40 on every side.
            if (host) view->setMinimumSize(qMax(320, host->width() - 80), qMax(320, host->height() - 80));
            return view;
        },
        {.dismissible = false, .closeOnEscape = true, .margins = QMargins(40, 40, 40, 40)});
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    StockJournalsController::isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && nav->host()->width() < 768;
    };
    StockJournalsController::openChallanDialog = openChallan;
    StockJournalsController::closeChallanDialog = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->topId() != nav->currentPageId()) nav->back();
    };
    StockJournalsController::sharePdf = [](QByteArray pdf, QString fileName) {
        Navigator* nav = Navigator::instance();
        FileShare::current()->saveAs(nav ? nav->host() : nullptr, pdf, fileName);
    };
    routes.addPage(QStringLiteral("/stock-journal"),
                   {.bind = &StockJournalBinding::dependencies, .page = [] { return new StockJournalsView; }});
}

}  // namespace kemora::stock_journal
