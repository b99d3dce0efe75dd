// The print-and-share dialogs of documents: tick one or more templates, then print, open, preview or
// share the PDF. The sales dialog (sale_print::showPrintDialogue) and the PDF dialog of vouchers,
// purchases, job cards and job-sheet labels share one dialog body; the four handlers choose the
// templates and the PDF builder of their kind. With no template ticked the actions are off.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/data/template_types.h"
#include "app/templates/first_generation/template_engine.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kemora::documents_kit {

using Selection = std::shared_ptr<QList<TemplateModel>>;

struct TemplateChoiceOptions {
    QString question;
    QList<TemplateModel> templates;  // offered, in order
    Selection selection;             // shared with the caller's actions
    bool salesLayout = false;        // "Open PDF" and "Share PDF" rows instead of Open / Preview / Share
    QString notice;                  // said while nothing is offered (default noTemplatesMessage())
    std::function<void()> onNo, onYes, onOpen, onPreview, onShare;
};

// The dialog body: "Alert", the question, a ticked list of templates, No / Yes and the other actions.
class TemplateChoiceDialog : public QWidget {
    Q_OBJECT
public:
    explicit TemplateChoiceDialog(TemplateChoiceOptions options, QWidget* parent = nullptr);
    QList<QCheckBox*> rows() const { return m_rows; }
    void refresh();  // after the selection changed

private:
    TemplateChoiceOptions m_options;
    QList<QCheckBox*> m_rows;
    QList<QPushButton*> m_actions;
    QLabel* m_hint = nullptr;
};

// Opens the dialog over the window (a click outside does not close it) and gives a handle that closes
// it at most once.
using CloseDialog = std::function<void()>;
CloseDialog openTemplateChoiceDialog(TemplateChoiceOptions options);

// What a dialog says when it offers nothing: the kind has no template for this document, or its
// templates could not be had from the server.
QString noTemplatesMessage();
QString templatesNotLoadedMessage();

// Opens a kind's dialog once the session holds the kind's templates: at once when it holds some,
// else after they were fetched and stored, and then only while the page it was asked from is still
// shown. `open` gets the notice for an empty list (empty, or templatesNotLoadedMessage()).
void openWhenTemplatesReady(TemplateTypes kind, std::function<void(QString notice)> open);

// The templates whose sub-type (empty when absent) is one of `subTypes`, in their stored order.
QList<TemplateModel> templatesOfSubTypes(const QList<TemplateModel>& templates, const QStringList& subTypes);
// The first offered template marked default, else (when `fallbackToFirst`) the first offered one.
Selection preselect(const QList<TemplateModel>& offered, bool fallbackToFirst = true);

// Four actions on the first template of a selection, and the print of every ticked template.
using PdfBuilder = std::function<QCoro::Task<templates::first_generation::DocumentResult>(TemplateModel)>;
struct PdfPrintJob {
    QString question;
    QList<TemplateModel> offered;
    Selection selection;
    PdfBuilder build;
    QString number;  // the document number ("NA" when absent)
    QString kind;    // "Purchase", "JobCard", the voucher's type
    QString previewTitle;
    QString notice;            // see TemplateChoiceOptions::notice
    bool barcodeRole = false;  // labels print for barcode and invoice printers
};
// Opens the dialog of a print job; "Yes" prints, "Open" / "Preview" / "Share" use the first ticked template.
void showPdfPrintDialog(PdfPrintJob job);

// Writes the PDF as "‹business›-‹kind›-‹number›.pdf" (each part sanitised) in the private temporary
// folder, then opens it (`isDirectMode`) or shares it with the kind as subject.
QCoro::Task<QString> sharePdfHandler(QByteArray pdf, QString number, QString kind, bool isDirectMode = false);

// Each opens its kind's dialog through openWhenTemplatesReady.
void printPaymentVoucherHandler(const VoucherModel& voucher);
void printPurchasePdfHandler(const PurchaseModel& purchase);
void printJobCardPdfHandler(const JobSheetModel& jobSheet);
void printJobSheetLabelHandler(const JobSheetModel& jobSheet);
// A job card: version below 2 by the first-generation engine, else by the second.
QCoro::Task<templates::first_generation::DocumentResult> getTemplateData(TemplateModel templ, JobSheetModel jobSheet);

// The job a handler opens (tests read it without a window).
PdfPrintJob paymentVoucherJob(const VoucherModel& voucher);
PdfPrintJob purchaseJob(const PurchaseModel& purchase);
PdfPrintJob jobCardJob(const JobSheetModel& jobSheet);
PdfPrintJob jobSheetLabelJob(const JobSheetModel& jobSheet);

// "‹business›" of the session, "Kemora" when it has none.
QString businessNameForFiles();

}  // namespace kemora::documents_kit
