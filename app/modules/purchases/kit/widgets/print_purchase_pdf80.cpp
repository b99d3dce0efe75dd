/*
 * Lays a purchase out as one narrow PDF page and shows it on a screen of its own.
 * `buildPurchaseVoucher80` stacks the blocks from top to bottom in one column, from the shop's
 * heading to the grand total, out of the small pieces made in `voucher80`. The screen opens with a
 * title bar and a loading sign; `load()` then takes the bytes and puts the preview or a failure
 * text in their place. Empty bytes are how the builder tells the screen that it failed.
 */
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::purchases_kit {

// The voucher's blocks. A named namespace keeps the page layer's names out of the files this one is
// compiled together with.
namespace voucher80 {

using namespace kemora::pdf;

// The second font is not tried when the first fails. Both are needed, as the page mixes `q()` and
// `plain()` text.
bool ensureFonts() {
    return FontRegistry::instance().ensureDefaultFont() && ensureQuestrial();
}

TextStyle q(double size = 10, bool bold = false) {
    return {.font = questrialFont(), .size = size, .bold = bold};
}
// No font is named here, so this text is left to the document's default one.
TextStyle plain(double size = 10) {
    return {.size = size};
}

// A missing amount prints as "0.00", just like a real zero; 1234.5 gives "1234.50", without
// grouping.
QString money(std::optional<double> v) {
    return QString::number(v.value_or(0), 'f', 2);
}

ElementPtr text(const QString& t, const TextStyle& style, TextAlign align = TextAlign::Unset) {
    auto e = make<Text>(t, style, align);
    return e;
}

ElementPtr rule() {
    return rollRule(plain());
}

// Takes the parts over: each is moved into the row, so the caller's list has to be moved in and
// not used again.
ElementPtr row(std::vector<ElementPtr> parts, MainAxisAlignment main) {
    auto r = make<Row>();
    r->mainAxis = main;
    for (ElementPtr& p : parts) r->add(std::move(p));
    return r;
}

ElementPtr cell(const QString& t, const TextStyle& style, TextAlign align) {
    return make<Text>(t, style, align);
}

// Makes a table of a single row. The number of cells comes from `cells`, and a cell beyond the end
// of `aligns` is set to the right.
ElementPtr table(const std::vector<double>& weights, const QStringList& cells, const TextStyle& style,
                 const QList<TextAlign>& aligns) {
    auto t = make<Table>();
    t->columnWeights = weights;
    t->border = TableBorder::none();
    TableRow& r = t->addRow();
    for (qsizetype i = 0; i < cells.size(); ++i) r.add(cell(cells.at(i), style, aligns.value(i, TextAlign::Right)));
    return t;
}

// A missing quantity stays blank, unlike a missing amount, which `money()` shows as zero.
QString quantityText(std::optional<double> qty) {
    return qty ? documents_kit::plainDecimal(*qty) : QString();
}

}  // namespace voucher80

QString voucher80Name(const PurchaseModel& purchase) {
    return QStringLiteral("Voucher #") + purchase.voucherNo.value_or(QString());
}

QByteArray buildPurchaseVoucher80(const PurchaseModel& p, const Voucher80Session& session) {
    using namespace pdf;
    using namespace voucher80;
    // Comes before any style is made, since `q()` asks for the font that is loaded here.
    if (!ensureFonts()) return {};
    const QList<TextAlign> itemAligns{TextAlign::Left, TextAlign::Right, TextAlign::Right, TextAlign::Right,
                                      TextAlign::Right};
    // The heading and each item line are separate tables, so their columns line up only because
    // they all use these same weights and alignments. The weights add up to 15, of which the
    // item's name has 4.
    const std::vector<double> itemWeights{4, 2, 3, 3, 3};

    auto column = make<Column>();
    column->crossAxis = CrossAxisAlignment::Center;
    // The column ends with its content instead of filling a given height, which a page as tall as
    // its content needs.
    column->mainAxisMax = false;
    auto add = [&column](ElementPtr e) { column->add(std::move(e)); };
    add(text(session.businessName, q(13, true), TextAlign::Center));
    add(text(
        QStringList{session.buildingNo, session.address1, session.address2, session.landmark}.join(QLatin1Char(' ')),
        q(9), TextAlign::Center));
    {
        std::vector<ElementPtr> phone;
        phone.push_back(text(QStringLiteral("PH: +"), q(9)));
        phone.push_back(text(session.contactNo, q(9)));
        add(row(std::move(phone), MainAxisAlignment::Center));
    }
    add(rule());
    {
        QString title = QStringLiteral("PURCHASE ");
        // An unset flag counts as a plain purchase; a return reads "PURCHASE RETURN VOUCHER".
        if (p.isPurchaseReturn.value_or(false)) title += QStringLiteral("RETURN ");
        title += QStringLiteral("VOUCHER");
        auto underlined = make<pdf::Box>(text(title, q(), TextAlign::Center));
        underlined->borders.bottom = {true, 0.6, Qt::black};
        add(std::move(underlined));
    }
    // Borrowed from `p`, and null when the purchase has no supplier. The blocks below test it, and
    // the address too, so missing parts print as blanks while their labels stay.
    const account_model::AccountModel* supplier = p.supplier.get();
    {
        std::vector<ElementPtr> bill;
        // The supplier bills the business: it is named as the supplier, not as the one billed.
        bill.push_back(text(QStringLiteral("Supplier:  "), q(9)));
        bill.push_back(text(supplier ? supplier->name.value_or(QString()) : QString(), plain(9)));
        add(row(std::move(bill), MainAxisAlignment::Start));
    }
    {
        const account_model::Address* a = supplier ? supplier->address.get() : nullptr;
        // Phone 12345, state Goa, code 30 and country India give "Phone:  12345 Goa - 30 India".
        const QString phone = QStringLiteral("Phone:  ") +
                              (supplier ? supplier->phone.value_or(QString()) : QString()) + QLatin1Char(' ') +
                              (a ? a->state.value_or(QString()) : QString()) + QStringLiteral(" - ") +
                              (a ? a->stateCode.value_or(QString()) : QString()) + QLatin1Char(' ') +
                              (a ? a->country.value_or(QString()) : QString());
        std::vector<ElementPtr> parts;
        parts.push_back(text(phone, plain(9)));
        add(row(std::move(parts), MainAxisAlignment::Start));
    }
    add(rule());
    {
        std::vector<ElementPtr> left, right, both;
        left.push_back(text(QStringLiteral("Date:  "), q(9)));
        left.push_back(make<Spacer>(10, 0));
        // The record's creation time, else (a record that came without one) its purchase date.
        const std::optional<QDateTime>& when = p.createdAt ? p.createdAt : p.purchaseDate;
        // With neither date the place is left blank. The AP in the pattern makes it a twelve-hour
        // clock: 14:30 prints as "02:30 PM".
        left.push_back(text(when ? when->toString(QStringLiteral("dd-MM-yyyy  hh:mm AP")) : QString(), q(9)));
        right.push_back(text(QStringLiteral("Bill No:  "), q(9)));
        right.push_back(make<Spacer>(10, 0));
        right.push_back(text(p.voucherNo.value_or(QString()), q(9)));
        auto l = row(std::move(left), MainAxisAlignment::Start);
        // Both halves shrink to their text, so that the outer row has free space to put between
        // them. The cast holds because `row()` always makes a `Row`.
        static_cast<Row*>(l.get())->mainAxisMax = false;
        auto r = row(std::move(right), MainAxisAlignment::End);
        static_cast<Row*>(r.get())->mainAxisMax = false;
        both.push_back(std::move(l));
        both.push_back(std::move(r));
        add(row(std::move(both), MainAxisAlignment::SpaceBetween));
    }
    add(rule());
    add(table(itemWeights,
              {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("MRP"), QStringLiteral("Price"),
               QStringLiteral("Amount")},
              q(9), itemAligns));
    add(rule());
    double totalQty = 0;
    double linesTotal = 0;
    // Tells a voucher with lines from one without: both an unset list and an empty one leave it
    // false, and the total quantity is then written as a plain "0".
    bool anyLine = false;
    if (p.itemLines) {
        for (const purchase_model::ItemLine& line : *p.itemLines) {
            anyLine = true;
            // A missing quantity adds nothing to either total. Two at 10.50 and three at 4.00 give
            // amounts of 21.00 and 12.00, a total quantity of 5 and a sub-total of 33.00.
            totalQty += line.qty.value_or(0);
            // The line's amount is what was paid for it: the price with tax times the quantity.
            const double amount = line.unitPriceIncTax.value_or(0) * line.qty.value_or(0);
            linesTotal += amount;
            add(table(itemWeights,
                      {line.product ? line.product->name.value_or(QString()) : QString(), quantityText(line.qty),
                       money(line.unitMrp), money(line.unitPriceIncTax), money(amount)},
                      q(8), itemAligns));
        }
    }
    add(rule());
    const QString qtyText = anyLine ? documents_kit::plainDecimal(totalQty) : QStringLiteral("0");
    // The lines' amounts add up to the sub-total; freight, discount and round-off lead from it to the
    // grand total the purchase was saved with.
    add(table({5, 2, 2}, {QStringLiteral("Total Qty: ") + qtyText, QStringLiteral("SubTotal:"), money(linesTotal)},
              q(8), {TextAlign::Left, TextAlign::Right, TextAlign::Right}));
    add(rule());
    // The test is on the printed text, so freight that would show as zero gets no line: 0.004
    // prints as "0.00" and -0.004 as "-0.00", and both are left out, while 0.006 prints as "0.01"
    // and is shown.
    if (money(p.freightCharges) != QLatin1String("0.00") && money(p.freightCharges) != QLatin1String("-0.00"))
        add(text(QStringLiteral("Freight Charges:  ") + money(p.freightCharges), q(8), TextAlign::Right));
    add(text(QStringLiteral("Discount:  ") + money(p.discount), q(8), TextAlign::Right));
    add(text(QStringLiteral("Round off:  ") + money(p.roundOffAmount), q(8), TextAlign::Right));
    // Printed as saved, not worked out from the figures above it.
    add(text(QStringLiteral("Grand Total ") + session.currencyShortName + QLatin1Char(':') + money(p.finalTotal),
             q(10, true), TextAlign::Right));
    add(rule());

    return saveRoll80(std::move(column), false);
}

// The purchase is taken by value, so the coroutine owns its copy. The session is read when this
// runs, not when the screen was asked for.
QCoro::Task<QByteArray> generatePdf(PurchaseModel purchase) {
    // The page is small: built here, it never holds the window for long.
    co_return buildPurchaseVoucher80(purchase, Voucher80Session::current());
}

PrintPurchasePdf80::PrintPurchasePdf80(PurchaseModel purchaseData, QWidget* parent)
    : QWidget(parent), m_purchase(std::move(purchaseData)) {
    setObjectName(QStringLiteral("PrintPurchasePdf80"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("voucherBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 12, 6);
    auto* back = new FormIconButton(
        IconKind::chevronLeft, [] { navigatorBack(); }, {}, bar);
    back->setObjectName(QStringLiteral("backButton"));
    row->addWidget(back);
    auto* title = new CustomText(voucher80Name(m_purchase), {.size = 18, .weight = 600});
    title->setObjectName(QStringLiteral("voucherTitle"));
    row->addWidget(title, 1);
    column->addWidget(bar);
    auto* loading = new CustomLoading(this);
    loading->setObjectName(QStringLiteral("voucherLoading"));
    column->addWidget(loading, 1);
    // A QCoro task starts at once, and `generatePdf` never suspends, so `load()` can finish inside
    // this constructor. Look at `isReady()` before waiting for `ready()`. The layout and the
    // loading sign must be in place by now, as `load()` replaces them.
    auto task = load();
    Q_UNUSED(task);
}

QCoro::Task<> PrintPurchasePdf80::load() {
    // The screen may be closed while the bytes are awaited; no member is touched after the wait
    // until this pointer has been tested.
    QPointer<PrintPurchasePdf80> self(this);
    QByteArray bytes = co_await generatePdf(m_purchase);
    if (!self) co_return;
    m_pdf = bytes;
    // Found by the object name set in the constructor, so the two names must stay the same or the
    // loading sign would remain.
    if (auto* loading = findChild<CustomLoading*>(QStringLiteral("voucherLoading"))) {
        layout()->removeWidget(loading);
        loading->deleteLater();
    }
    // The title bar stays in this case, so that the user still has a way back.
    if (m_pdf.isEmpty()) {
        auto* failed =
            new CustomText(QStringLiteral("The voucher could not be made"), {.size = 14, .align = Qt::AlignCenter});
        failed->setObjectName(QStringLiteral("voucherFailed"));
        static_cast<QVBoxLayout*>(layout())->addWidget(failed, 1);
    } else {
        // The preview brings its own title bar (back, "Voucher #…") and its print, share and paper bar.
        if (auto* bar = findChild<QWidget*>(QStringLiteral("voucherBar"))) {
            layout()->removeWidget(bar);
            bar->deleteLater();
        }
        auto* preview = new PdfPreviewCommon(m_pdf, voucher80Name(m_purchase), true, this);
        preview->setDocumentName(voucher80Name(m_purchase));
        // The roll prints on its own 80 mm page, whatever paper the preview offers.
        preview->setFixedPageLayout(QPageLayout(QPageSize(QSizeF(80, 297), QPageSize::Millimeter),
                                                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        static_cast<QVBoxLayout*>(layout())->addWidget(preview, 1);
    }
    // Set before the signal, so that a slot asking `isReady()` gets true. Both are reached after a
    // failure too: ready means finished, and `pdf()` may be empty.
    m_ready = true;
    Q_EMIT ready();
}

void openPrintPurchasePdf80(const PurchaseModel& purchase) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // The purchase is captured by value, because the navigator may build the screen after the
    // caller's reference has ended.
    auto task = nav->push([purchase]() -> QWidget* { return new PrintPurchasePdf80(purchase); });
    Q_UNUSED(task);
}

}  // namespace kemora::purchases_kit
