/*
 * Builds the drafts list and wires its cards, menus and search panel to one DraftSalesController
 * taken from the registry. The view wraps a permission check around a switcher that builds the
 * large or the mobile screen, and the screen redraws its body when the controller's loading flag
 * or its list changes. Callbacks that use the controller hold it through a QPointer, since a menu,
 * sheet or panel can still be open when it goes.
 */
#include "app/modules/sales/draft_sales/views/draft_sales_view.h"

#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/draft_sales/bindings/draft_sales_binding.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::draft_sales {

namespace {

// Registers the builder first when nothing has, so the lookup also works where the route's binding
// has not run. It is the binding's own `build`, which also installs the filter menu.
DraftSalesController* drafts() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<DraftSalesController>(&DraftSalesBinding::build);
    return r.find<DraftSalesController>();
}

// A registered controller is reused; with none, each call asks for a new one and passes `owner`
// along.
PrintInvoiceControllerV2* printer(QObject* owner) {
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    return documents_kit::newPrintInvoiceController(owner);
}

// Each action keeps its own copy of the draft, so an open menu still acts on the sale it was
// opened for after the list has reloaded.
sales_kit::SaleCardActions draftActions(DraftSalesController* controller, const SaleModel& draft, bool mobile) {
    QPointer<DraftSalesController> c(controller);
    auto print = [c, draft] {
        if (c) fire(printer(c)->printInvoice(draft));
    };
    auto printDialog = [draft] { documents_kit::sale_print::showPrintDialogue(draft); };
    auto edit = [c, draft] {
        if (c) c->openDraft(draft);
    };
    auto remove = [c, draft] {
        if (c) c->deleteSaleHandler(draft);
    };
    auto preview = [c, draft] {
        if (c) fire(printer(c)->previewInvoice(draft));
    };
    auto savePdf = [draft] { fire(documents_kit::sale_print::sharePdfHandler(draft, QString(), true)); };
    sales_kit::SaleCardActions a;
    a.print = print;
    a.printLong = printDialog;
    a.edit = edit;
    a.remove = remove;
    if (!mobile) {
        // Paired by position with `draftMenuLabels(false)`: Print, Save PDF, Edit, Delete, Preview
        // PDF. Reordering one list alone would put an action under the wrong label.
        const QList<std::function<void()>> actions = {printDialog, savePdf, edit, remove, preview};
        a.more = [actions](QWidget* anchor) {
            popupMenuUnder(anchor, QStringLiteral("draftCardMenu"), draftMenuLabels(false), actions);
        };
    } else {
        // The sheet has another order than the large menu, so it needs its own list; labels, icons
        // and actions are matched by index, and the third of each is the delete entry.
        const QList<std::function<void()>> actions = {edit, printDialog, remove, preview, savePdf};
        a.more = [actions](QWidget*) {
            customBottomSheetMobile([actions] {
                return sheetOptionTiles(
                    draftMenuLabels(true),
                    {IconKind::edit, IconKind::print, IconKind::remove, IconKind::zoom, IconKind::download}, actions);
            });
        };
    }
    return a;
}

}  // namespace

QStringList draftMenuLabels(bool mobile) {
    if (mobile)
        return {QStringLiteral("Edit"), QStringLiteral("Print Invoice"), QStringLiteral("Delete"),
                QStringLiteral("Preview PDF"), QStringLiteral("Download PDF")};
    return {QStringLiteral("Print"), QStringLiteral("Save PDF"), QStringLiteral("Edit"), QStringLiteral("Delete"),
            QStringLiteral("Preview PDF")};
}

// The panel's builder may run when the controller has gone, so it then returns an empty widget
// instead of reading the search field.
void openDraftFilter(DraftSalesController* controller) {
    QPointer<DraftSalesController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                auto* search = new CustomInputFormField(
                    {.controller = &c->searchController, .hintText = QStringLiteral("Search"), .required = false});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
            },
            [c] {
                if (c) c->searchHandler();
            },
            [c] {
                if (c) c->resetSearch();
            });
    });
}

DraftSalesView::DraftSalesView(bool topLevel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DraftSalesView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The middle builder is left empty; medium windows show the same two-column layout as large
    // ones.
    auto* switcher = new ResponsiveWidget([topLevel] { return new DraftSalesScreen(false, topLevel); }, {},
                                          [topLevel] { return new DraftSalesScreen(true, topLevel); });
    // Above the shell the "Access Denied" page needs its back arrow: it is the only way out there.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Drafts")}, switcher, topLevel, this));
}

DraftSalesScreen::DraftSalesScreen(bool mobile, bool topLevel, QWidget* parent)
    : QWidget(parent), m_c(drafts()), m_mobile(mobile) {
    setObjectName(mobile ? QStringLiteral("draftsMobile") : QStringLiteral("draftsLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(mobile ? 12 : 16, mobile ? 8 : 12, mobile ? 12 : 16, mobile ? 8 : 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("Drafts"), {.size = mobile ? 17.0 : 18.0, .weight = 600}), 1);
    QPointer<DraftSalesController> c(m_c);
    addRefreshAndFilter(
        bar, mobile,
        [c] {
            if (c) c->refresh();
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        });
    column->addLayout(bar);
    m_body = new QVBoxLayout;
    column->addLayout(m_body, 1);
    // `m_body` must exist before this point, because `showBody` fills it. The direct call below
    // draws the present state without waiting for a change.
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->sales.subscribe(this, [this] { showBody(); });
    showBody();
}

void DraftSalesScreen::showBody() {
    kemora::LazyCardGrid* cards = kemora::showCardBody(m_body, m_content, m_c->isLoading(), [this] {
        const sales_kit::SaleCardKind kind =
            m_mobile ? sales_kit::SaleCardKind::draftMobile : sales_kit::SaleCardKind::draftLarge;
        auto* cards =
            new kemora::LazyCardGrid(m_mobile ? 1 : 2, sales_kit::SaleCard::heightOf(kind), m_mobile ? 10 : 12);
        cards->setObjectName(QStringLiteral("draftCards"));
        QPointer<DraftSalesController> c(m_c);
        const bool mobile = m_mobile;
        // `mobile` and the guarded controller are copied into the callback, so it does not depend
        // on this screen when a card asks for its actions.
        sales_kit::setSaleCards(cards, m_c, m_c->sales, kind,
                                [c, mobile](const SaleModel& draft) { return draftActions(c, draft, mobile); });
        cards->setFooter(listPager(m_c, QStringLiteral("draftsPager")));
        return cards;
    });
    // With no grid returned the old pointer stays; being a QPointer, it reads null once that grid
    // is deleted.
    if (cards) m_cards = cards;
}

}  // namespace kemora::draft_sales
