/*
 * Lets the user tick templates in a dialog, then prints, opens, previews or shares the PDFs built
 * from them. A print handler waits until the kind's templates are there, makes a PdfPrintJob from
 * the session's lists and shows it. Job and dialog share one selection through a shared pointer,
 * so the actions read the ticks as the user left them, even after the dialog has closed. Printing
 * goes through the whole selection in order, while open, preview and share take its first
 * template.
 */
#include "app/modules/documents/kit/views/document_print_dialogs.h"

#include "app/helpers/filename_santizer.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/controllers/print_templates.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/templates/second_generation/get_template.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/file_share.h"
#include "app/widgets/filled_button.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::documents_kit {

namespace {

SessionState* pdfSession() {
    return SessionState::current();
}

// A white icon before an action button's caption.
QPushButton* withIcon(QPushButton* button, IconKind icon) {
    button->setIcon(makeIcon(icon, Qt::white, 16));
    button->setIconSize(QSize(16, 16));
    return button;
}

QFrame* dialogDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #d9d9d9;"));
    return line;
}

}  // namespace

// With a null `parent` the caller owns the controller, as pdfPrintAll does with a unique_ptr;
// otherwise the parent deletes it.
PrintInvoiceControllerV2* newPrintInvoiceController(QObject* parent) {
    auto* c = new PrintInvoiceControllerV2(parent);
    c->openPreview = &openPdfPreview;
    return c;
}

// `options.selection` must not be null: the constructor and each click dereference it. The final
// refresh() sets the first ticks and button states from what was preselected.
TemplateChoiceDialog::TemplateChoiceDialog(TemplateChoiceOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("TemplateChoiceDialog"));
    setFixedWidth(340);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(8);
    auto* heading = new QLabel(QStringLiteral("Alert"), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setStyleSheet(
        QStringLiteral("color: %1; font-size: 18px; font-weight: 600;").arg(QColor(palette::kAccent).name()));
    column->addWidget(heading);
    auto* question = new QLabel(m_options.question, this);
    question->setObjectName(QStringLiteral("question"));
    question->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 500;"));
    column->addWidget(question);
    column->addWidget(dialogDivider(this));

    const ScrollingColumn pane = scrollingColumnToFill({.parent = this, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* rows = pane.column;
    // The fixed size makes a long list scroll inside the pane instead of stretching the dialog.
    scroll->setFixedSize(300, 150);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setAlignment(Qt::AlignTop);
    for (const TemplateModel& t : m_options.templates) {
        auto* row = new QCheckBox(t.title.value_or(QString()), list);
        row->setObjectName(QStringLiteral("template"));
        const QString id = t.id.value_or(QString());
        // Listens to clicked, not toggled: refresh() calls setChecked, which emits toggled but not
        // clicked, so updating the rows never changes the selection again.
        connect(row, &QCheckBox::clicked, this, [this, t, id](bool ticked) {
            QList<TemplateModel>& selection = *m_options.selection;
            if (ticked) {
                // Appending keeps the order of ticking, not that of the rows. With A preselected,
                // ticking B, then unticking and reticking A gives B, A: both print in that order,
                // and Open builds B.
                selection.append(t);
            } else {
                // The selection holds copies, so the entry to drop is found by id. The loop ends
                // right after the removal, before the shifted indexes could matter.
                for (qsizetype i = 0; i < selection.size(); ++i)
                    if (selection[i].id.value_or(QString()) == id) {
                        selection.removeAt(i);
                        break;
                    }
            }
            refresh();
        });
        rows->addWidget(row);
        m_rows.append(row);
    }
    scroll->setWidget(list);
    column->addWidget(scroll, 0, Qt::AlignHCenter);
    column->addWidget(dialogDivider(this));
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hint"));
    m_hint->setWordWrap(true);
    m_hint->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(palette::kAccent).name()));
    column->addWidget(m_hint);

    const QColor primary = ThemeHelper::primaryColor();
    auto* answer = new QHBoxLayout;
    auto* no = filledButton(QStringLiteral("No"), QStringLiteral("no"), QColor(0x6B, 0x72, 0x80), this);
    auto* yes = filledButton(QStringLiteral("Yes"), QStringLiteral("yes"), primary, this);
    answer->addWidget(no);
    answer->addWidget(yes);
    column->addLayout(answer);
    connect(no, &QPushButton::clicked, this, [this] {
        if (m_options.onNo) m_options.onNo();
    });
    connect(yes, &QPushButton::clicked, this, [this] {
        if (m_options.onYes) m_options.onYes();
    });
    // Only the buttons that need a template are collected here. "No" is left out, so it stays
    // enabled and the dialog can be left with nothing ticked.
    m_actions << yes;
    // The sales layout stacks two wide buttons and has no preview, so `onPreview` is not used
    // there; the other layout puts three buttons in one row.
    if (m_options.salesLayout) {
        auto* open =
            withIcon(filledButton(QStringLiteral("Open PDF"), QStringLiteral("open"), QColor(palette::kAccent), this),
                     IconKind::document);
        auto* share =
            withIcon(filledButton(QStringLiteral("Share PDF"), QStringLiteral("share"), primary, this), IconKind::send);
        column->addWidget(open);
        column->addWidget(share);
        connect(open, &QPushButton::clicked, this, [this] {
            if (m_options.onOpen) m_options.onOpen();
        });
        connect(share, &QPushButton::clicked, this, [this] {
            if (m_options.onShare) m_options.onShare();
        });
        m_actions << open << share;
    } else {
        auto* more = new QHBoxLayout;
        auto* open =
            withIcon(filledButton(QStringLiteral("Open"), QStringLiteral("open"), QColor(palette::kAccent), this),
                     IconKind::document);
        auto* preview =
            withIcon(filledButton(QStringLiteral("Preview"), QStringLiteral("preview"), QColor(0x2E, 0x9E, 0x4F), this),
                     IconKind::eye);
        auto* share =
            withIcon(filledButton(QStringLiteral("Share"), QStringLiteral("share"), primary, this), IconKind::send);
        more->addWidget(open);
        more->addWidget(preview);
        more->addWidget(share);
        column->addLayout(more);
        connect(open, &QPushButton::clicked, this, [this] {
            if (m_options.onOpen) m_options.onOpen();
        });
        connect(preview, &QPushButton::clicked, this, [this] {
            if (m_options.onPreview) m_options.onPreview();
        });
        connect(share, &QPushButton::clicked, this, [this] {
            if (m_options.onShare) m_options.onShare();
        });
        m_actions << open << preview << share;
    }
    refresh();
}

// Derives ticks, buttons and hint from the shared selection. Row i belongs to template i, which
// holds because the constructor adds one row per template in list order.
void TemplateChoiceDialog::refresh() {
    const QList<TemplateModel>& selection = *m_options.selection;
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString id = m_options.templates[i].id.value_or(QString());
        bool ticked = false;
        for (const TemplateModel& t : selection) ticked = ticked || t.id.value_or(QString()) == id;
        m_rows[i]->setChecked(ticked);
    }
    // Nothing ticked: nothing to print or share.
    for (QPushButton* b : m_actions) b->setEnabled(!selection.isEmpty());
    m_hint->setVisible(selection.isEmpty());
    // The text matters only while the selection is empty, since the hint is hidden otherwise. An
    // empty offer shows the notice, for example that loading failed, or the general text when
    // there is none; a filled offer asks for a tick.
    if (m_options.templates.isEmpty())
        m_hint->setText(m_options.notice.isEmpty() ? noTemplatesMessage() : m_options.notice);
    else
        m_hint->setText(QStringLiteral("Select a template"));
}

// Returns the function that closes this dialog. It may be called again, or after the dialog was
// closed through "No", without effect; with no navigator nothing is shown and it does nothing.
CloseDialog openTemplateChoiceDialog(TemplateChoiceOptions options) {
    Navigator* nav = Navigator::instance();
    if (!nav) return [] {};
    // The id is known only after showDialog, but "No" needs the closing function before that, so
    // both share this cell. Zero means not shown yet or already closed. The id is read from the
    // top entry, so nothing else may be pushed between showing the dialog and reading it.
    auto id = std::make_shared<OwnerId>(0);
    const CloseDialog close = [id] {
        if (*id == 0) return;
        const auto entry = *id;
        *id = 0;  // at most once
        // The navigator is looked up anew, as the one that opened the dialog may be gone by the
        // time it closes.
        if (Navigator* n = Navigator::instance()) n->closeEntry(entry);
    };
    if (!options.onNo) options.onNo = close;
    nav->showDialog(
        [options] {
            auto* body = new TemplateChoiceDialog(options);
            // The size function can outlive the body, hence the guarded pointer and the fallback
            // size. The result leaves 32 pixels free in each direction: a window of 1000 x 400
            // allows at most 968 x 368.
            const QPointer<QWidget> content(body);
            return makeDialogFrame(body, dialogBackground(), [content](QSize window) {
                const QSize wanted = content ? content->sizeHint() : QSize(340, 480);
                return wanted.boundedTo(window - QSize(32, 32));
            });
        },
        DialogOptions{.dismissible = false});
    *id = nav->topId();
    return close;
}

QString noTemplatesMessage() {
    return QStringLiteral("No template for this document: add one in the Design Studio");
}

QString templatesNotLoadedMessage() {
    return QStringLiteral("The templates could not be loaded. Check the connection and try again");
}

namespace {

// Opens at once when the templates are held. After a fetch, `open` runs for a failure too, with a
// notice, so the user gets a dialog that says why it is empty.
QCoro::Task<> openAfterTemplates(TemplateTypes kind, std::function<void(QString)> open) {
    const QPointer<Navigator> nav(Navigator::instance());
    // Remembered before the wait, so that a dialog does not appear over a page the user has moved
    // on to.
    const OwnerId page = nav ? nav->currentPageId() : 0;
    const PrintTemplates state = co_await ensurePrintTemplates(kind);
    // The fetch already running will open its own dialog.
    if (state == PrintTemplates::busy) co_return;
    // After a fetch: only over the page that asked.
    if (state != PrintTemplates::held && (!nav || nav != Navigator::instance() || nav->currentPageId() != page))
        co_return;
    open(state == PrintTemplates::failed ? templatesNotLoadedMessage() : QString());
}

}  // namespace

// Dropping the task does not stop the coroutine: it runs on with its own copies of `kind` and
// `open`.
void openWhenTemplatesReady(TemplateTypes kind, std::function<void(QString notice)> open) {
    auto task = openAfterTemplates(kind, std::move(open));
    Q_UNUSED(task);
}

// A template without a subtype counts as the empty one, so it is offered only when `subTypes`
// contains an empty string. The order of the templates is kept.
QList<TemplateModel> templatesOfSubTypes(const QList<TemplateModel>& templates, const QStringList& subTypes) {
    QList<TemplateModel> out;
    for (const TemplateModel& t : templates)
        if (subTypes.contains(t.subType.value_or(QString()))) out.append(t);
    return out;
}

// Ticks one template at most. For A, B (default), C (default) the result is B; with no default it
// is A when `fallbackToFirst` is set, else nothing. The pointer returned is never null, as the
// dialog requires.
Selection preselect(const QList<TemplateModel>& offered, bool fallbackToFirst) {
    auto selection = std::make_shared<QList<TemplateModel>>();
    for (const TemplateModel& t : offered)
        if (t.isDefault.value_or(false)) {
            selection->append(t);
            return selection;
        }
    if (fallbackToFirst && !offered.isEmpty()) selection->append(offered.first());
    return selection;
}

QString businessNameForFiles() {
    SessionState* s = pdfSession();
    const QString name = s ? s->business.value().name.value_or(QString()) : QString();
    return name.isEmpty() ? QStringLiteral("Kemora") : name;
}

// Writes the PDF to a temporary file, then opens or shares it, and returns the file's path. An
// empty path means the file could not be written and nothing was opened or shared, in direct mode
// as well. Business "Shop", kind "Purchase" and number "12" give "Shop-Purchase-12.pdf" when
// sanitizing leaves the parts as they are; direct mode opens the bytes under the shorter "12.pdf".
QCoro::Task<QString> sharePdfHandler(QByteArray pdf, QString number, QString kind, bool isDirectMode) {
    const QString part = sanitizeFilename(number);
    const QString fileName = sanitizeFilename(businessNameForFiles()) + QLatin1Char('-') + sanitizeFilename(kind) +
                             QLatin1Char('-') + part + QStringLiteral(".pdf");
    const QString path = writePrivateTempFile(fileName, pdf);
    if (path.isEmpty()) co_return QString();
    if (isDirectMode)
        FileShare::current()->openPdf(pdf, part + QStringLiteral(".pdf"));
    else
        FileShare::current()->shareFile(path, kind, kind + QStringLiteral(" #") + number);
    co_return path;
}

namespace {

// Gives no value both for an empty selection and for a failed build. The build error has been
// shown by then, so callers just stop.
QCoro::Task<std::optional<QByteArray>> pdfBuildFirst(PdfPrintJob job) {
    if (job.selection->isEmpty()) co_return std::nullopt;
    const templates::first_generation::DocumentResult r = co_await job.build(job.selection->first());
    if (!r.ok()) {
        snackbarV2(AlertType::error, r.error);
        co_return std::nullopt;
    }
    co_return r.bytes;
}

QCoro::Task<> pdfPrintAll(PdfPrintJob job) {
    // A copy, because the selection is shared and the loop waits between templates; a change to it
    // meanwhile must not disturb the iteration.
    const QList<TemplateModel> chosen = *job.selection;
    for (const TemplateModel& t : chosen) {
        const templates::first_generation::DocumentResult r = co_await job.build(t);
        if (!r.ok()) {
            snackbarV2(AlertType::error, r.error);
            // One template that fails to build does not keep the others from printing.
            continue;
        }
        // A fresh one per document, as every caller may do.
        const std::unique_ptr<PrintInvoiceControllerV2> dispatch(newPrintInvoiceController());
        // No ESC/POS bytes go along, only the PDF. The job carries the invoice role, plus the
        // barcode role for labels. Waiting here keeps the documents in order and the controller
        // alive until its printers have answered.
        co_await dispatch->sendBytesToPrint({}, r.bytes, QString(), job.barcodeRole, true, false, false);
    }
}

QCoro::Task<> pdfOpenFirst(PdfPrintJob job) {
    if (const auto bytes = co_await pdfBuildFirst(job)) co_await sharePdfHandler(*bytes, job.number, job.kind, true);
}

QCoro::Task<> pdfShareFirst(PdfPrintJob job) {
    if (const auto bytes = co_await pdfBuildFirst(job)) co_await sharePdfHandler(*bytes, job.number, job.kind);
}

QCoro::Task<> pdfPreviewFirst(PdfPrintJob job) {
    const auto bytes = co_await pdfBuildFirst(job);
    if (!bytes) co_return;
    // The page builder gets its own copies, so it does not depend on this coroutine's variables.
    const QByteArray pdf = *bytes;
    const QString title = job.previewTitle;
    if (Navigator* nav = Navigator::instance())
        nav->push([pdf, title] { return new PdfPreviewCommon(pdf, title, true); });
}

// Read when a document is built, not when its dialog opens, so it reflects the session at that
// moment.
templates::first_generation::TemplateResources pdfResources() {
    SessionState* s = pdfSession();
    return s ? templateResourcesOf(*s) : templates::first_generation::TemplateResources{};
}

// Returns a copy, so a later reload of the session's list does not change what an open dialog
// offers.
QList<TemplateModel> sessionTemplates(RxList<TemplateModel> SessionState::*list) {
    SessionState* s = pdfSession();
    return s ? (s->*list).value() : QList<TemplateModel>{};
}

// Missing and empty text both become "NA", so that no part of a file name starts out blank.
QString numberOrNa(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : QStringLiteral("NA");
}

}  // namespace

void showPdfPrintDialog(PdfPrintJob job) {
    // The actions are made before the dialog exists, so they hold this cell, which is filled with
    // the closing function at the end. `onNo` is left unset and gets the plain close from
    // openTemplateChoiceDialog.
    auto close = std::make_shared<CloseDialog>();
    TemplateChoiceOptions o;
    o.question = job.question;
    o.templates = job.offered;
    o.selection = job.selection;
    o.notice = job.notice;
    // Each action closes the dialog first, then runs on its own.
    o.onYes = [close, job] {
        (*close)();
        pdfPrintAll(job);
    };
    o.onOpen = [close, job] {
        (*close)();
        pdfOpenFirst(job);
    };
    o.onPreview = [close, job] {
        (*close)();
        pdfPreviewFirst(job);
    };
    o.onShare = [close, job] {
        (*close)();
        pdfShareFirst(job);
    };
    *close = openTemplateChoiceDialog(std::move(o));
}

// The template's version picks the layout code: 1 or no version goes to the first generation, 2
// and above to the second.
QCoro::Task<templates::first_generation::DocumentResult> getTemplateData(TemplateModel templ, JobSheetModel jobSheet) {
    if (templ.version.value_or(1) < 2)
        co_return co_await templates::first_generation::getTemplate(
            templ, templates::first_generation::TemplateData(jobSheet), pdfResources());
    co_return co_await templates::second_generation::getJobSheetTemplate(templ, jobSheet, pdfResources());
}

PdfPrintJob paymentVoucherJob(const VoucherModel& voucher) {
    PdfPrintJob job;
    job.question = QStringLiteral("Print Voucher?");
    job.offered = sessionTemplates(&SessionState::paymentVoucherTemplateList);
    // No fallback to the first template: without a default nothing is ticked, and the actions stay
    // disabled until the user chooses.
    job.selection = preselect(job.offered, false);
    job.build = [voucher](TemplateModel t) {
        return templates::second_generation::getVoucherTemplate(t, voucher, pdfResources());
    };
    job.number = numberOrNa(voucher.voucherNo);
    job.kind = numberOrNa(voucher.type);
    // A voucher without a type is titled "Voucher" in the preview, while its `kind`, used in the
    // file name, is "NA".
    job.previewTitle = voucher.type && !voucher.type->isEmpty() ? *voucher.type : QStringLiteral("Voucher");
    return job;
}

PdfPrintJob purchaseJob(const PurchaseModel& purchase) {
    PdfPrintJob job;
    job.question = QStringLiteral("Print Purchase Voucher?");
    // Templates without a subtype are offered for each purchase. The two tests are independent: a
    // plain "Purchase" adds "Final", a return adds "Debit Note", and a return of type "Purchase"
    // gets both.
    QStringList subTypes{QString()};
    if (purchase.isPurchaseReturn.value_or(false)) subTypes << QStringLiteral("Debit Note");
    if (purchase.type.value_or(QString()) == QLatin1String("Purchase")) subTypes << QStringLiteral("Final");
    job.offered = templatesOfSubTypes(sessionTemplates(&SessionState::purchaseTemplateList), subTypes);
    job.selection = preselect(job.offered);
    job.build = [purchase](TemplateModel t) {
        return templates::first_generation::getTemplate(t, templates::first_generation::TemplateData(purchase),
                                                        pdfResources());
    };
    job.number = numberOrNa(purchase.voucherNo);
    job.kind = job.previewTitle = QStringLiteral("Purchase");
    return job;
}

PdfPrintJob jobCardJob(const JobSheetModel& jobSheet) {
    PdfPrintJob job;
    job.question = QStringLiteral("Print Job Card?");
    job.offered = sessionTemplates(&SessionState::jobsheetTemplateList);
    job.selection = preselect(job.offered);
    // Goes through getTemplateData because the offered job-sheet templates may be of either
    // generation.
    job.build = [jobSheet](TemplateModel t) { return getTemplateData(t, jobSheet); };
    job.number = numberOrNa(jobSheet.jobSheetNo);
    job.kind = job.previewTitle = QStringLiteral("JobCard");
    return job;
}

PdfPrintJob jobSheetLabelJob(const JobSheetModel& jobSheet) {
    // Takes number, kind and preview title from the job card, so a label's file name says
    // "JobCard" too.
    PdfPrintJob job = jobCardJob(jobSheet);
    job.question = QStringLiteral("Print Label?");
    job.offered = sessionTemplates(&SessionState::jobsheetLabelTemplateList);
    // Must be redone after `offered` changes; otherwise the job card's ticked template would stay
    // selected without a row to untick it.
    job.selection = preselect(job.offered);
    job.build = [jobSheet](TemplateModel t) {
        QList<job_sheet_model::BarcodeJobSheetModel> labels{{1, jobSheet}};
        return templates::second_generation::getJobSheetLabelTemplate(t, labels, pdfResources());
    };
    // Makes pdfPrintAll send the label with the barcode role as well.
    job.barcodeRole = true;
    return job;
}

namespace {

// The job is made once the templates are there, so that it offers what was just stored.
void showPdfPrintDialogOf(TemplateTypes kind, std::function<PdfPrintJob()> makeJob) {
    openWhenTemplatesReady(kind, [makeJob = std::move(makeJob)](QString notice) {
        PdfPrintJob job = makeJob();
        job.notice = std::move(notice);
        showPdfPrintDialog(std::move(job));
    });
}

}  // namespace

// The handlers capture their document by value: a fetch may delay the dialog until after the
// caller's object is gone.
void printPaymentVoucherHandler(const VoucherModel& voucher) {
    showPdfPrintDialogOf(TemplateTypes::Voucher, [voucher] { return paymentVoucherJob(voucher); });
}
void printPurchasePdfHandler(const PurchaseModel& purchase) {
    showPdfPrintDialogOf(TemplateTypes::PurchaseVoucher, [purchase] { return purchaseJob(purchase); });
}
void printJobCardPdfHandler(const JobSheetModel& jobSheet) {
    showPdfPrintDialogOf(TemplateTypes::JobSheet, [jobSheet] { return jobCardJob(jobSheet); });
}
void printJobSheetLabelHandler(const JobSheetModel& jobSheet) {
    showPdfPrintDialogOf(TemplateTypes::JobSheetLabel, [jobSheet] { return jobSheetLabelJob(jobSheet); });
}

}  // namespace kemora::documents_kit
