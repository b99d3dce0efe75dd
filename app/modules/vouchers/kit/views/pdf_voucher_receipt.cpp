/*
 * Turns a voucher into a PDF for an 80 mm roll and shows it with share, print, direct print and
 * close buttons. openVoucherReceipt pushes the widget, whose constructor puts up a loading sign
 * and starts load; load keeps the bytes in `m_pdf`, swaps the sign for the preview and the
 * buttons, and emits ready. Print sends the bytes being shown, while direct print builds them
 * again with the session of that moment. The widget may be closed during an await, so a QPointer
 * to it is tested before its members are used again.
 */
#include "app/modules/vouchers/kit/views/pdf_voucher_receipt.h"

#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

namespace voucher_receipt {

using namespace kemora::pdf;

TextStyle plain(double size = 10, bool bold = false) {
    return {.size = size, .bold = bold};
}

// A missing amount prints as 0.00, and 1250.5 as 1250.50 without grouping.
QString money(std::optional<double> v) {
    return QString::number(v.value_or(0), 'f', 2);
}

ElementPtr rule() {
    return rollRule(plain(12));
}

// With `full` false the row is only as wide as its parts. That lets an outer SpaceBetween row push
// two such rows to opposite edges, as the date and the voucher number need.
ElementPtr row(std::vector<ElementPtr> parts, MainAxisAlignment main, bool full = true) {
    auto r = make<Row>();
    r->mainAxis = main;
    r->mainAxisMax = full;
    for (ElementPtr& p : parts) r->add(std::move(p));
    return r;
}

ElementPtr pair(const QString& a, const QString& b, const TextStyle& style, MainAxisAlignment main, bool full = true) {
    // Filled with push_back because a braced list would copy the elements, while these are moved.
    std::vector<ElementPtr> parts;
    parts.push_back(make<Text>(a, style));
    parts.push_back(make<Text>(b, style));
    return row(std::move(parts), main, full);
}

// Makes a table of a single row. Heads and lines are separate tables, so their columns line up
// only because each uses the same weights: of a width of 100 they take 10, 60 and 30.
ElementPtr table(const QStringList& cells, const QList<TextAlign>& aligns) {
    auto t = make<Table>();
    t->columnWeights = {1, 6, 3};
    t->border = TableBorder::none();
    TableRow& r = t->addRow();
    // value() gives a default alignment when `aligns` is shorter than the cells, where at() would
    // be out of range.
    for (qsizetype i = 0; i < cells.size(); ++i) r.add(make<Text>(cells.at(i), plain(10), aligns.value(i)));
    return t;
}

}  // namespace voucher_receipt

// Adds the parts from top to bottom in the order they print. Missing voucher values become blank
// text or 0.00 and do not stop the receipt.
QByteArray buildVoucherReceipt(const VoucherModel& v, const VoucherReceiptSession& session) {
    using namespace pdf;
    using namespace voucher_receipt;
    // Without a default font the result is an empty array, so a caller cannot count on getting a
    // PDF.
    if (!FontRegistry::instance().ensureDefaultFont()) return {};
    auto column = make<Column>();
    column->crossAxis = CrossAxisAlignment::Center;
    column->mainAxisMax = false;
    auto add = [&column](ElementPtr e) { column->add(std::move(e)); };
    add(make<Text>(session.businessName, plain(12, true), TextAlign::Center));
    add(make<Text>(
        QStringList{session.buildingNo, session.address1, session.address2, session.landmark}.join(QLatin1Char(' ')),
        plain(10), TextAlign::Center));
    add(pair(QStringLiteral("Ph:+"), session.contactNo, plain(10), MainAxisAlignment::Center));
    add(pair(QStringLiteral("GST/UIN:"), QString(), plain(10), MainAxisAlignment::Center));
    add(rule());
    add(make<Text>(QStringLiteral("VOUCHER RECEIPT"), plain(12), TextAlign::Center));
    add(rule());
    {
        std::vector<ElementPtr> both;
        // The day is that of the local clock: 20:00 UTC on the 4th prints as the 5th where the
        // clock is 5:30 ahead. A missing date leaves the label alone.
        both.push_back(pair(QStringLiteral("Date:  "),
                            v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                            plain(10), MainAxisAlignment::Start, false));
        both.push_back(pair(QStringLiteral("Voucher No:  "), v.voucherNo.value_or(QString()), plain(10),
                            MainAxisAlignment::End, false));
        add(row(std::move(both), MainAxisAlignment::SpaceBetween));
    }
    const QList<TextAlign> aligns{TextAlign::Center, TextAlign::Center, TextAlign::Right};
    add(rule());
    add(table({QStringLiteral("S/n"), QStringLiteral("Account"), QStringLiteral("Amount")},
              {TextAlign::Left, TextAlign::Center, TextAlign::Right}));
    add(rule());
    const QList<transaction_model::TransactionModel> lines =
        v.transactionLines.value_or(QList<transaction_model::TransactionModel>{});
    // A payment lists whom it paid; a receipt or a journal the line's "from" account.
    const bool payment = v.type.value_or(QString()) == QLatin1String("payment");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const kemora::Box<AccountModel>& account = payment ? lines[i].to : lines[i].from;
        // A payment of 500 from Cash to Rent prints 1, Rent, 500.00. A line without the chosen
        // account keeps its number and amount around a blank cell.
        add(table(
            {QString::number(i + 1), account ? account->name.value_or(QString()) : QString(), money(lines[i].amount)},
            aligns));
    }
    add(rule());
    // Only the first line's name is shown, whatever the others hold. The test for an empty list
    // comes first because first() must not be called on one.
    add(pair(QStringLiteral("Method: "), lines.isEmpty() ? QString() : lines.first().name.value_or(QString()),
             plain(11, true), MainAxisAlignment::End));
    // The total is the voucher's own `finalTotal`, not a sum of the rows above, so the two agree
    // only if the voucher does.
    add(pair(QStringLiteral("Total: "), session.currencyShortName + QLatin1Char(' ') + money(v.finalTotal),
             plain(11, true), MainAxisAlignment::End));
    add(rule());

    // The column is given away here; `add` still refers to it and must not be called afterwards.
    return saveRoll80(std::move(column), true);
}

// A coroutine so that callers can await it, though it never suspends. The voucher is taken by
// value, which keeps it independent of the caller's object.
QCoro::Task<QByteArray> generateVoucherReceiptPdf(VoucherModel voucher) {
    // The page is small: built here, it never holds the window for long.
    co_return buildVoucherReceipt(voucher, VoucherReceiptSession::current());
}

VoucherReceipt::VoucherReceipt(VoucherModel v, QWidget* parent) : QWidget(parent), voucher(std::move(v)) {
    setObjectName(QStringLiteral("VoucherReceipt"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* loading = new CustomLoading(this);
    loading->setObjectName(QStringLiteral("receiptLoading"));
    column->addWidget(loading, 1);
    // Nothing in load has to wait while the PDF is built, so ready may be emitted before the
    // constructor returns and before anyone outside can connect to it.
    auto task = load();
    Q_UNUSED(task);
}

QCoro::Task<> VoucherReceipt::load() {
    QPointer<VoucherReceipt> self(this);
    QByteArray bytes = co_await generateVoucherReceiptPdf(voucher);
    if (!self) co_return;
    m_pdf = bytes;
    auto* column = static_cast<QVBoxLayout*>(layout());
    // No member keeps the loading sign, so it is found by its name. It leaves the layout at once,
    // while its deletion waits for the event loop.
    if (auto* loading = findChild<CustomLoading*>(QStringLiteral("receiptLoading"))) {
        column->removeWidget(loading);
        loading->deleteLater();
    }
    auto* preview = new PdfPreviewCommon(m_pdf, QStringLiteral("Document"), false, this);
    preview->setDocumentName(QStringLiteral("document"));
    preview->setFixedPageLayout(QPageLayout(QPageSize(QSizeF(80, 297), QPageSize::Millimeter), QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    column->addWidget(preview, 1);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("receiptActions"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#receiptActions{background:#2b2b2b;}"));
    auto* row = new QHBoxLayout(strip);
    // Captures by reference because it is called only within this body. The taps live longer and
    // bring their own guarded pointers. Each button has a stretch before it and one more follows
    // the last, which spaces them evenly.
    auto button = [&](IconKind icon, std::function<void()> tap, const char* name) {
        auto* b = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                    .iconColor = QColor(Qt::white),
                                    .onTap = std::move(tap),
                                    .icon = icon,
                                    .iconsize = 20});
        b->setObjectName(QString::fromLatin1(name));
        row->addStretch(1);
        row->addWidget(b);
    };
    QPointer<PdfPreviewCommon> p(preview);
    button(
        IconKind::arrowRight,
        [p] {
            if (p) p->share();
        },
        "shareButton");
    button(
        IconKind::document,
        [self] {
            if (self) fire(self->printHandler());
        },
        "printButton");
    button(
        IconKind::download,
        [self] {
            if (self) fire(self->directPrint());
        },
        "directPrintButton");
    button(
        IconKind::close, [] { navigatorBack(); }, "closeButton");
    row->addStretch(1);
    column->addWidget(strip);
    m_ready = true;
    Q_EMIT ready();
}

QCoro::Task<> VoucherReceipt::printHandler() {
    QPointer<VoucherReceipt> self(this);
    std::optional<QString> printer;
    if (choosePrinter) {
        printer = choosePrinter(this);
    } else {
        printer = printing::choosePrinterWithDialog(this);
    }
    // Tested although nothing was awaited yet: the widget may be destroyed while the user is
    // choosing a printer.
    if (!self || !printer) co_return;  // cancelled: the preview stays
    const printing::TransportResult result =
        co_await printing::SystemPrintService::current()->printPdf(*printer, m_pdf, QStringLiteral("Document"));
    if (!self) co_return;
    if (!result.ok) {
        // A failed job is told; the preview stays so it can be printed again.
        snackbarV2(AlertType::error, result.error.isEmpty() ? QStringLiteral("Printing failed") : result.error);
        co_return;
    }
    // The user may have moved to another screen while the job ran. Going back only when the top
    // widget is this receipt or contains it keeps that other screen open.
    Navigator* nav = Navigator::instance();
    QWidget* top = nav ? nav->currentWidget() : nullptr;
    if (top && (top == this || top->isAncestorOf(this))) nav->back();
}

QCoro::Task<> VoucherReceipt::directPrint() {
    QPointer<VoucherReceipt> self(this);
    QByteArray pdf = co_await generateVoucherReceiptPdf(voucher);
    if (!self) co_return;
    Registry& r = Registry::instance();
    // Registers the controller on first use, so that the find below has one to return.
    r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
    co_await r.find<PrintInvoiceControllerV2>()->printReports(QByteArray(), pdf);
}

void openVoucherReceipt(const VoucherModel& voucher) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The voucher is copied into the factory, so it does not depend on the caller's reference when
    // the navigator builds the screen.
    auto task = nav->push([voucher]() -> QWidget* { return new VoucherReceipt(voucher); });
    Q_UNUSED(task);
}

}  // namespace kemora::vouchers_kit
