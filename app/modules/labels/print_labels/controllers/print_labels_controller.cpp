/*
 * Turns picked products into label lines and lays those lines out through the barcode template
 * whose id is selected. onInit takes the session's default template and registers a print hook
 * with the invoice printing controller; onClose clears it. A product with one batch goes straight
 * to addProductHandler, while several go through the dialog callback, whose choice returns by
 * addBatchFromDialog. getTemplateData looks the selected id up again at each build, so a choice
 * made in the print dialogue counts from the next build on.
 */
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"

#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/templates/first_generation/template_engine.h"
#include "app/templates/second_generation/get_template.h"

#include <QPointer>

namespace kemora {

LabelEngine labelEngineFor(const TemplateModel& templ) {
    return isSecondGeneration(templ) ? LabelEngine::secondGeneration : LabelEngine::firstGeneration;
}

PrintLabelsController::~PrintLabelsController() = default;

void PrintLabelsController::onInit() {
    readPrinter();
    if (const SessionState* s = SessionState::current())
        selectedTemplateId = s->defaultBarcodeTemplate.value().id.value_or(QString());
    // The dispatch's barcode printers of PDF kind print this screen's sheet while it is open.
    QPointer<PrintLabelsController> self(this);
    // The hook can be called after this controller is gone, so it checks a guarded pointer and
    // reports a failure then. The dispatch passes just a name, which stands for both url and name.
    PrintInvoiceControllerV2::setLabelSheetPrinter([self](QString name) -> QCoro::Task<printing::TransportResult> {
        if (!self) co_return printing::TransportResult::failure(QStringLiteral("No label sheet open"));
        co_return co_await self->startPrint({.url = name, .name = name, .isDefault = false, .isAvailable = true});
    });
    if (Navigator* nav = Navigator::instance()) takePurchaseArgument(nav->currentArguments());
}

void PrintLabelsController::onClose() {
    PrintInvoiceControllerV2::setLabelSheetPrinter({});
    LabelLinesController::onClose();
}

void PrintLabelsController::selectProductHandler(const ProductModel& product) {
    const QList<ProductVariationModel> batches = product.variationLines.value_or(QList<ProductVariationModel>());
    if (batches.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product price details not found"));
        return;
    }
    if (batches.size() == 1)
        addProductHandler(product, batches.first(), 1);
    else {
        // Without the callback a debug build stops here, while a release build opens no dialog and
        // goes on.
        Q_ASSERT(showBatchDialog);
        if (showBatchDialog) showBatchDialog(this, product);
    }
    // Reached for one batch and for several; a refused product leaves the search text in place.
    searchField.clear();
}

void PrintLabelsController::addProductHandler(const ProductModel& product, const ProductVariationModel& batch,
                                              qint64 count) {
    appendLine(label_lines::firstScreenLine(product, batch, count));
    // A counter, not a position: each step is a new value, which is what asks the table to scroll.
    tableScroll.set(tableScroll.value() + 1);
    totalsTrigger.refresh();
    snackbarV2(AlertType::success, product.name.value_or(QString()) + QStringLiteral(" Has been added"));
}

void PrintLabelsController::addBatchFromDialog(const ProductModel& product, const ProductVariationModel& batch) {
    addProductHandler(product, batch, label_lines::labelsFromStock(batch));
}

void PrintLabelsController::showPrintDialogue() {
    Q_ASSERT(openPrintDialogue);
    if (openPrintDialogue) openPrintDialogue(this);
}

QList<TemplateModel> PrintLabelsController::barcodeTemplates() const {
    const SessionState* s = SessionState::current();
    return s ? s->barcodeTemplateList.value() : QList<TemplateModel>();
}

QCoro::Task<LabelDocument> PrintLabelsController::getTemplateData() {
    const SessionState* s = SessionState::current();
    if (!s) co_return LabelDocument{{}, QStringLiteral("No session")};
    std::optional<TemplateModel> chosen;
    // A template without an id reads as an empty string, so an empty selection is ruled out before
    // comparing.
    for (const TemplateModel& t : s->barcodeTemplateList.value())
        if (!selectedTemplateId.isEmpty() && t.id.value_or(QString()) == selectedTemplateId) {
            chosen = t;
            break;
        }
    if (!chosen) co_return LabelDocument{{}, QStringLiteral("No barcode template chosen")};
    // Copied before the await, so edits made to the lines during the layout do not reach this
    // document.
    const QList<BarcodeItemModel> items = labelItems.value();
    // Both branches below move this, but one of them runs.
    templates::first_generation::TemplateResources resources = templateResourcesOf(*s);
    const templates::first_generation::DocumentResult result =
        labelEngineFor(*chosen) == LabelEngine::firstGeneration
            ? co_await templates::first_generation::getTemplate(
                  *chosen, templates::first_generation::TemplateData(items), std::move(resources))
            : co_await templates::second_generation::getBarcodeTemplate(*chosen, items, std::move(resources));
    if (!result.ok()) co_return LabelDocument{{}, result.error};
    if (result.bytes.isEmpty()) co_return LabelDocument{{}, QStringLiteral("Nothing to print")};
    co_return LabelDocument{result.bytes, {}};
}

}  // namespace kemora
