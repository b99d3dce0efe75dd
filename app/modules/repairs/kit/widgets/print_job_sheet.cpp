/*
 * Builds a page around one PDF. Both constructors call build first, which lays out a title bar, a
 * loading indicator and a dark action strip; the bytes are then produced and handed to show, which
 * swaps the indicator for the preview or a message. A bundle is laid out inside its constructor,
 * while a job sheet goes through a coroutine that may finish after the constructor has returned.
 * share and print work on the bytes show has stored, then leave the page.
 */
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"

#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/repairs/kit/widgets/create_job_sheet_pdf.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/ui/navigator.h"
#include "app/session/default_templates.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/file_share.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

Q_LOGGING_CATEGORY(lcJobSheetPrint, "kemora.repairs.print")

QToolButton* barButton(IconKind icon, const QString& name, const QString& tip) {
    // Made without a parent; adding it to the strip's layout gives it one.
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    QIcon drawn = makeIcon(icon, Qt::white, 24);
    // Off (nothing to share or print yet): dimmed.
    drawn.addPixmap(makeIcon(icon, QColor(255, 255, 255, 80), 24).pixmap(24, 24), QIcon::Disabled);
    b->setIcon(drawn);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

PrintJobSheet::PrintJobSheet(JobSheetModel jobSheet, QWidget* parent) : QWidget(parent) {
    // The title is read before the next statement moves the model away. A sheet without a number
    // is titled just "Jobsheet #".
    build(QStringLiteral("Jobsheet #") + jobSheet.jobSheetNo.value_or(QString()));
    // A constructor cannot await. A QCoro task starts at once and runs on after its handle is
    // gone, so the loading continues and reports through show.
    auto task = loadJobSheet(std::move(jobSheet));
    Q_UNUSED(task);
}

PrintJobSheet::PrintJobSheet(job_sheet_model::JobSheetBundleModel bundle, QWidget* parent) : QWidget(parent) {
    build(QStringLiteral("Jobsheet Bundle #") + bundle.bundleNo.value_or(QString()));
    // The fixed layout from the bundled fonts: quick, and nothing to wait for.
    const auto r = create_job_sheet_pdf::generatePdf(bundle, jobSheetPdfHeaderOf(SessionState::current()));
    if (!r.ok()) qCWarning(lcJobSheetPrint) << "bundle PDF failed:" << r.error;
    // This runs inside the constructor, so ready() is emitted before a caller can connect to it;
    // isReady() is already true when the constructor returns.
    show(r.bytes, r.ok() ? QString() : QStringLiteral("The bundle could not be laid out"));
}

// Fills the column in the order bar, loading indicator, action strip, at indexes 0, 1 and 2. show
// relies on this when it inserts at index 1, and it finds the indicator by its object name.
void PrintJobSheet::build(const QString& title) {
    setObjectName(QStringLiteral("PrintJobSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("printJobSheetBar"));
    bar->setStyleSheet(QStringLiteral("QFrame#printJobSheetBar { border-bottom: 1px solid rgba(0,0,0,40); }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 12, 6);
    auto* back = new FormIconButton(
        IconKind::chevronLeft, [] { navigatorBack(); }, {}, bar);
    back->setObjectName(QStringLiteral("backButton"));
    row->addWidget(back);
    auto* caption = new CustomText(title, {.size = 18, .weight = 600});
    caption->setObjectName(QStringLiteral("printJobSheetTitle"));
    row->addWidget(caption, 1);
    column->addWidget(bar);
    auto* loading = new CustomLoading(this);
    loading->setObjectName(QStringLiteral("printJobSheetLoading"));
    column->addWidget(loading, 1);

    auto* actions = new QFrame(this);
    actions->setObjectName(QStringLiteral("printJobSheetActions"));
    actions->setStyleSheet(QStringLiteral("QFrame#printJobSheetActions { background: #071524; }"));
    auto* strip = new QHBoxLayout(actions);
    strip->setContentsMargins(10, 6, 10, 6);
    QToolButton* share = barButton(IconKind::send, QStringLiteral("shareAction"), QStringLiteral("Share"));
    QToolButton* print = barButton(IconKind::print, QStringLiteral("printAction"), QStringLiteral("Print"));
    QToolButton* close = barButton(IconKind::close, QStringLiteral("closeAction"), QStringLiteral("Close"));
    for (QToolButton* b : {share, print, close}) {
        // A stretch before each button and one after the last spread the three evenly.
        strip->addStretch();
        strip->addWidget(b);
        // Only Close works at first. show enables the other two once there is a document; after a
        // failure they stay off.
        b->setEnabled(b == close);
    }
    strip->addStretch();
    connect(share, &QToolButton::clicked, this, &PrintJobSheet::share);
    connect(print, &QToolButton::clicked, this, &PrintJobSheet::print);
    connect(close, &QToolButton::clicked, this, [] { navigatorBack(); });
    column->addWidget(actions);
}

QCoro::Task<> PrintJobSheet::loadJobSheet(JobSheetModel jobSheet) {
    // The page can be closed while the template is being laid out, so this pointer is tested after
    // the co_await, before a member is touched.
    QPointer<PrintJobSheet> self(this);
    const SessionState* session = SessionState::current();
    // Having no session ends the same way as having no default template: the message is shown and
    // no layout is attempted.
    const std::optional<TemplateModel> templ =
        session ? getDefaultTemplateHelper(*session, QStringLiteral("JobSheet")) : std::nullopt;
    if (!templ) {
        show({}, noTemplateMessage());
        co_return;
    }
    const auto result = co_await documents_kit::getTemplateData(*templ, std::move(jobSheet));
    if (!self) co_return;
    if (!result.ok()) qCWarning(lcJobSheetPrint) << "job sheet template failed to lay out";
    show(result.bytes, result.ok() ? QString() : result.error);
}

// Ends the loading state for success and failure alike. Empty bytes without a failure text also
// count as failed and read "Nothing to print".
void PrintJobSheet::show(const QByteArray& pdf, const QString& failure) {
    m_pdf = pdf;
    // The cast relies on build having installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (auto* loading = findChild<CustomLoading*>(QStringLiteral("printJobSheetLoading"))) {
        column->removeWidget(loading);
        loading->hide();
        // Deletion waits for the event loop, so the indicator is first taken out of the layout and
        // hidden to make room at once.
        loading->deleteLater();
    }
    if (!failure.isEmpty() || pdf.isEmpty()) {
        auto* failed = new CustomText(failure.isEmpty() ? QStringLiteral("Nothing to print") : failure,
                                      {.size = 14, .align = Qt::AlignCenter});
        failed->setObjectName(QStringLiteral("printJobSheetFailed"));
        column->insertWidget(1, failed, 1);
    } else {
        // The preview's own bars are off: this page's bar acts for it.
        m_preview = new PdfPreviewCommon(pdf, QStringLiteral("Document"), false, this);
        m_preview->setDocumentName(QStringLiteral("Document"));
        column->insertWidget(1, m_preview, 1);
        // The search is recursive: tool buttons inside the new preview are enabled too, not just
        // those of the strip.
        for (auto* b : findChildren<QToolButton*>()) b->setEnabled(true);
    }
    // Set before the signal, so that a slot asking isReady() gets true. It means that loading has
    // ended, not that there is a document; after a failure preview() is still null.
    m_ready = true;
    Q_EMIT ready();
}

void PrintJobSheet::share() {
    // share is public, so it can be called while its button is disabled.
    if (m_pdf.isEmpty()) return;
    const QString path = writePrivateTempFile(QStringLiteral("document.pdf"), m_pdf);
    if (path.isEmpty())
        qCWarning(lcJobSheetPrint) << "the shared file could not be written";
    else
        FileShare::current()->shareFile(path, QStringLiteral("Document"), QStringLiteral("Document"));
    navigatorBack();
}

void PrintJobSheet::print() {
    // The preview exists only after a successful layout, so this also covers a call made too early
    // or after a failure.
    if (!m_preview) return;
    // The template decides the page: the pages are fitted to the paper chosen in the dialog.
    printing::printPdfWithDialog(this, m_pdf, QStringLiteral("Document"), m_preview->printLayout());
    navigatorBack();
}

void openPrintJobSheet(const JobSheetModel& jobSheet) {
    if (Navigator* nav = Navigator::instance()) {
        // The lambda keeps its own copy of the job sheet, so building the page does not depend on
        // the caller's reference.
        auto task = nav->push([jobSheet]() -> QWidget* { return new PrintJobSheet(jobSheet); });
        Q_UNUSED(task);
    }
}

}  // namespace kemora::repairs_kit
