/*
 * Offers the invoice templates that fit one sale and carries out the choice made in the shared
 * template dialog. The sale's flags give a list of sub-types, which filters the session's
 * templates, and the result goes to the dialog with its callbacks. Printing makes a controller for
 * each print, while opening and sharing go through one controller kept in the registry. The
 * callbacks share the ticked selection and the close handle through shared pointers, as both must
 * outlive the function that sets them up.
 */
#include "app/modules/documents/kit/views/sale_print_dialog.h"

#include "app/helpers/filename_santizer.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"
#include "app/widgets/file_share.h"
#include "app/widgets/session_helpers.h"

#include <QUrl>

#include <QPointer>

namespace kemora::documents_kit::sale_print {

// The empty first entry lets templates without a sub-type match every sale. The tests do not
// exclude each other: a return of type "Sales" with status "draft" gives "", "Credit Note" and
// "Draft".
QStringList saleSubTypes(const SaleModel& sale) {
    QStringList out{QString()};
    if (sale.isSaleReturn.value_or(false)) out << QStringLiteral("Credit Note");
    const QString saleType = sale.saleType.value_or(QString());
    if (sale.isQuotation.value_or(false) || saleType == QLatin1String("Quotation")) out << QStringLiteral("Quotation");
    if (saleType == QLatin1String("Sales"))
        out << (sale.status.value_or(QString()) == QLatin1String("draft") ? QStringLiteral("Draft")
                                                                          : QStringLiteral("Final"));
    return out;
}

// Without a session nothing is offered, so the dialog falls back to its notice.
QList<TemplateModel> offeredInvoiceTemplates(const SaleModel& sale) {
    auto* s = SessionState::current();
    return templatesOfSubTypes(s ? s->invoiceTemplateList.value() : QList<TemplateModel>{}, saleSubTypes(sale));
}

namespace {

// Parameters are taken by value because the coroutine runs on after the loop that started it. Its
// frame also owns the controller, which therefore lives until the awaited print ends.
QCoro::Task<> printSaleWithTemplate(SaleModel sale, QString design, std::shared_ptr<CloseDialog> close) {
    const std::unique_ptr<PrintInvoiceControllerV2> dispatch(newPrintInvoiceController());  // each print its own
    co_await dispatch->printInvoice(
        sale, [close] { (*close)(); }, design);
}

void showPrintDialogueNow(const SaleModel& sale, QString notice) {
    // Starts empty and is filled last: the callbacks need the handle before the dialog that
    // provides it has been opened.
    auto close = std::make_shared<CloseDialog>();
    TemplateChoiceOptions o;
    o.question = QStringLiteral("Print Receipt?");
    o.templates = offeredInvoiceTemplates(sale);
    o.selection = preselect(o.templates);
    o.salesLayout = true;
    o.notice = std::move(notice);
    const Selection selection = o.selection;
    o.onYes = [sale, selection, close] {
        // Every ticked template prints; the first print to finish closes the dialog (once).
        for (const TemplateModel& t : *selection) printSaleWithTemplate(sale, t.id.value_or(QString()), close);
    };
    // The dialog closes before the PDF is built; with nothing ticked an empty template id is
    // passed on.
    o.onOpen = [sale, selection, close] {
        (*close)();
        sharePdfHandler(sale, selection->isEmpty() ? QString() : selection->first().id.value_or(QString()), true);
    };
    o.onShare = [sale, selection, close] {
        (*close)();
        sharePdfHandler(sale, selection->isEmpty() ? QString() : selection->first().id.value_or(QString()));
    };
    *close = openTemplateChoiceDialog(std::move(o));
}

}  // namespace

// The sale is captured by copy, since the dialog may open only after a fetch, when the caller's
// reference may be gone.
void showPrintDialogue(const SaleModel& sale, QWidget* /*context*/) {
    openWhenTemplatesReady(TemplateTypes::Invoice,
                           [sale](QString notice) { showPrintDialogueNow(sale, std::move(notice)); });
}

QCoro::Task<QString> sharePdfHandler(SaleModel sale, QString templateId, bool isDirectMode, bool isDownloadMode) {
    Registry& registry = Registry::instance();
    auto* dispatch = registry.find<PrintInvoiceControllerV2>();
    if (!dispatch) dispatch = registry.put<PrintInvoiceControllerV2>(&buildPrintInvoiceController);
    QPointer<PrintInvoiceControllerV2> guard(dispatch);
    const DocumentBytes pdf = co_await dispatch->getInvoiceTemplate(templateId, true, sale);
    if (!pdf.ok()) {
        snackbarV2(AlertType::error, pdf.error);
        co_return QString();
    }
    // A missing and an empty number are treated alike, so the file name has a number part in both
    // cases.
    const QString number = sale.invoiceNo && !sale.invoiceNo->isEmpty() ? *sale.invoiceNo : QStringLiteral("N-A");
    const QString part = sanitizeFilename(number);
    const QString fileName =
        sanitizeFilename(businessNameForFiles()) + QStringLiteral("-invoice-") + part + QStringLiteral(".pdf");
    const QString path = writePrivateTempFile(fileName, pdf.bytes);
    if (path.isEmpty()) co_return QString();
    // Direct mode wins when both flags are set. Only sharing uses the written file; the other two
    // modes work from the bytes and name the PDF by its number alone.
    if (isDirectMode) {
        FileShare::current()->openPdf(pdf.bytes, part + QStringLiteral(".pdf"));
    } else if (isDownloadMode) {
        const QString saved = co_await FileShare::current()->saveToDownloads(pdf.bytes, part + QStringLiteral(".pdf"));
        if (!saved.isEmpty())
            snackbarV2(AlertType::success,
                       QStringLiteral("Successfully Downloaded, Please check your downloads folder"));
    } else {
        FileShare::current()->shareFile(path, QStringLiteral("Invoice"),
                                        QStringLiteral("Invoice #") + sale.invoiceNo.value_or(QString()));
    }
    co_return path;
}

// The id is percent-encoded so that it stays one query value: "a/b" becomes "a%2Fb".
QString invoiceUrl(const QString& uId) {
    const QString address = installation::invoiceWebUrl();
    if (address.isEmpty()) return {};
    return address + QStringLiteral("/invoice?id=") + QString::fromLatin1(QUrl::toPercentEncoding(uId));
}

void copyInvoiceUrl(const QString& uId) {
    const QString url = invoiceUrl(uId);
    if (url.isEmpty()) return;
    copyToClipboard(url, QStringLiteral("Invoice URL copied to clipboard"));
}

}  // namespace kemora::documents_kit::sale_print
