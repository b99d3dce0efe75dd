/*
 * Turns a sale, purchase, voucher, kitchen ticket, job sheet or barcode item into a table from "$"
 * keys to printed text, and puts those values into template text. documentValues picks the builder
 * that suits the type and the model, and fillDocumentText then replaces the keys, the longest
 * match first. KeyBook learns which keys belong to which kind by running the same builders once
 * over blank documents, so a builder has to insert its keys even when it has no data for them.
 * Sale item cells are computed one at a time by SaleCells, and saleTotalValues makes the footer
 * under them.
 */
#include "app/templates/template_document_values.h"

#include "app/data/models/account_model.h"
#include "app/data/models/barcode_item_model.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/money.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/voucher_model.h"

#include <QLoggingCategory>
#include <QMutex>
#include <algorithm>

namespace kemora::templates::template_values {

namespace {

// Takes a bare pointer so that a missing person gives an empty text; callers that want a visible
// placeholder wrap the result in orNA.
QString nameOf(const UserModel* user) {
    return user ? textOf(user->name) : QString();
}

// Treats a missing value and an empty one alike, since textOf has already made both empty by the
// time they arrive here.
QString orNA(const QString& value) {
    return value.isEmpty() ? QStringLiteral("N/A") : value;
}

// Returns a reference into the document, which therefore has to outlive it. An absent list gives
// one static empty list per line type, so a loop over the result needs no test of its own.
template <class Line>
const QList<Line>& linesOf(const std::optional<QList<Line>>& lines) {
    static const QList<Line> none;
    return lines ? *lines : none;
}

// Tables "T1" and "T2" give "T1,T2". A table without a name still takes its place between the
// commas.
QString tableNames(const QList<order_model::TableModel>& tables) {
    QStringList names;
    for (const order_model::TableModel& table : tables) names << textOf(table.name);
    return names.join(QLatin1Char(','));
}

// The currency's short name, a blank and the amount's comma words in capitals ("INR ONE THOUSAND...").
QString shortNameAndWords(const TemplateSession& session, const std::optional<double>& amount) {
    // Without an amount only the short name and the blank remain; no words for zero are written.
    return textOf(session.currency.shortName) + QLatin1Char(' ') +
           (amount ? amountInCommaWords(*amount).toUpper() : QString());
}

// The currency goes to the converter itself here, whereas shortNameAndWords puts the short name in
// front of the words.
QString upperWords(double amount, const TemplateSession& session) {
    return convertAmountToWords(amount, session.currency).toUpper();
}

// The customer rows a sale asks addAccountRows for.
const QStringList kInvoiceCustomerRows{
    QStringLiteral("Name"),      QStringLiteral("CountryName"), QStringLiteral("Pincode"),  QStringLiteral("Uid"),
    QStringLiteral("CustomUid"), QStringLiteral("PhoneNumber"), QStringLiteral("Address2"), QStringLiteral("Address"),
    QStringLiteral("GstInUin"),  QStringLiteral("StateName"),   QStringLiteral("StateCode")};
// The smaller set shared by kitchen tickets and job sheets; a job sheet asks for some further rows
// in a second call.
const QStringList kShortCustomerRows{QStringLiteral("Name"),      QStringLiteral("Address"),
                                     QStringLiteral("GstInUin"),  QStringLiteral("StateName"),
                                     QStringLiteral("StateCode"), QStringLiteral("PhoneNumber")};

// One accessory per line, with its serial number where it has one: the name "Charger" with sn
// "A12" becomes "Charger (A12)", and without sn, or with an empty one, just "Charger".
QString accessoriesLines(const QList<job_sheet_model::Accessories>& accessories) {
    QStringList lines;
    for (const job_sheet_model::Accessories& a : accessories) {
        QString line = textOf(a.name);
        if (a.sn && !a.sn->isEmpty()) line += QLatin1String(" (") + *a.sn + QLatin1Char(')');
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The one-line form, "Charger, Case", which leaves the serial numbers out.
QString accessoriesNames(const QList<job_sheet_model::Accessories>& accessories) {
    QStringList names;
    for (const job_sheet_model::Accessories& a : accessories) names << textOf(a.name);
    return names.join(QLatin1String(", "));
}

// Each comma starts a new line, so "No sound,Cracked" prints as two lines. Blanks after a comma
// are kept, and an empty text stays empty because splitting it gives a single empty piece.
QString problemLines(const std::optional<QString>& problems) {
    return textOf(problems).split(QLatin1Char(',')).join(QLatin1Char('\n'));
}

}  // namespace

// A line's discount is held per unit and so is multiplied by the quantity, while the bill's
// discount is added once. Three units at 5 off with a bill discount of 10 give 3 * 5 + 10 = 25.
// Nothing is rounded here; that is left to the formatting.
double totalDiscount(const sale_model::SaleModel& sale) {
    double sum = 0.0;
    for (const sale_model::ItemLine& line : linesOf(sale.itemLines)) {
        sum += line.lineDiscountAmount.value_or(0.0) * line.quantity.value_or(0.0);
    }
    return sum + sale.discount.value_or(0.0);
}

// A negative sum counts as no saving and becomes zero. $totalDiscountAmount uses the sum as it is,
// so the two keys can differ in that case.
double savedAmount(const sale_model::SaleModel& sale) {
    const double sum = totalDiscount(sale);
    return sum < 0.0 ? 0.0 : sum;
}

// The table of a whole sale. Related records such as the customer, order or job sheet may be null,
// so each is tested where it is read and its keys are still inserted, with an empty text or a
// placeholder. A new key has to be inserted for a blank sale too, because KeyBook takes this
// kind's keys from one.
ValueTable invoiceValues(const sale_model::SaleModel& sale, const TemplateSession& session, const QString& printType,
                         Generation generation) {
    const bool first = generation == Generation::First;
    // The first generation groups its amounts ("1,234.50"); the second writes them plainly ("1234.50").
    const auto amount = [first](double value) { return first ? groupedAmount(value) : fixed2(value); };
    const QList<sale_model::ItemLine>& lines = linesOf(sale.itemLines);
    const QString invoiceNo = textOf(sale.invoiceNo);
    const sale_model::TaxData* tax = sale.taxData.get();

    ValueTable v;
    v.insert(QStringLiteral("$invoiceNumber"), invoiceNo);
    v.insert(QStringLiteral("$invoiceTaxTreatment"), tax ? textOf(tax->taxTreatment) : QString());
    // The lambda is called on the spot, so the table stores its result. Without tax data the title
    // is "Invoice", or "Revised Invoice" for a return. With tax data the customer's treatment is
    // added: "B2B" gives "Tax Invoice (B2B)", or "Revised Tax Invoice (B2B)" for a return.
    v.insert(QStringLiteral("$invoiceTitle"), [&]() -> QString {
        const QString treatment = tax ? textOf(tax->customerTreatment) : QString();
        const bool isReturn = sale.isSaleReturn.value_or(false);
        if (!tax) return isReturn ? QStringLiteral("Revised Invoice") : QStringLiteral("Invoice");
        return (isReturn ? QStringLiteral("Revised Tax Invoice (") : QStringLiteral("Tax Invoice (")) + treatment +
               QLatin1Char(')');
    }());
    v.insert(QStringLiteral("$invoiceCustomerTaxTreatment"), tax ? textOf(tax->customerTreatment) : QString());
    v.insert(QStringLiteral("$eWayBillNumber"), tax ? textOf(tax->eWayBillNo) : QString());
    v.insert(QStringLiteral("$invoiceDate"), dateText(sale.saleDate));
    v.insert(QStringLiteral("$invoiceNeram"), dateTimeText(sale.saleDate));
    v.insert(QStringLiteral("$invoiceTime"), timeText(sale.saleDate));
    const account_model::AccountModel* customer = sale.customer.get();
    // Keeps an unknown balance apart from a balance of zero. A known zero is printed as an amount
    // in both generations; an unknown one is "0.00" in the first and blank in the second.
    const bool hasBalance = customer && customer->balance;
    v.insert(QStringLiteral("$dueAllTime"),
             hasBalance ? amount(*customer->balance) : (first ? QStringLiteral("0.00") : QString()));
    v.insert(QStringLiteral("$paymentMethod"), paymentMethods(sale.isPaid, sale.paymentLines));
    v.insert(QStringLiteral("$paymentStatus"), textOf(sale.paymentStatus).toUpper());
    v.insert(QStringLiteral("$printType"), printType);
    // Kept in a variable because the payment link further down carries the same name.
    const QString locationName = locationOrBusinessName(sale.location, session);
    v.insert(QStringLiteral("$businessName"), textOf(session.business.name));
    v.insert(QStringLiteral("$locationName"), locationName);
    addLocationRows(v, session);
    v.insert(QStringLiteral("$website"), textOf(session.location.website));
    v.insert(QStringLiteral("$mail"), textOf(session.location.mailId));
    v.insert(QStringLiteral("$currencySymbol"),
             session.location.currency ? textOf(session.location.currency->symbol) : QString());
    v.insert(QStringLiteral("$locationPhoneNumber"), textOf(session.location.contactNo));
    addAccountRows(v, QStringLiteral("$customer"), customer, kInvoiceCustomerRows);
    v.insert(QStringLiteral("$staffName"), orNA(nameOf(sale.staff.get())));

    const order_model::OrderModel* order = sale.order.get();
    v.insert(QStringLiteral("$orderMode"), order ? orNA(textOf(order->orderType)) : QStringLiteral("N/A"));
    // "N/A" stands for a sale without an order. An order that has no ticket numbers gives an empty
    // text instead.
    v.insert(QStringLiteral("$kotNumber"), order ? order->kotNos.join(QLatin1Char(',')) : QStringLiteral("N/A"));
    // The first generation also says "N/A" for an order without a table list.
    v.insert(QStringLiteral("$orderTable"),
             !order || (first && !order->table) ? QStringLiteral("N/A") : tableNames(linesOf(order->table)));
    // The link asks for what is still due, not for the total. Where upiPaymentLink returns no link
    // the key is filled with an empty text. The note is the bare invoice number in the second
    // generation and a phrase ending in that number in the first.
    v.insert(QStringLiteral("$paymentLink"),
             upiPaymentLink(session.upiId, locationName, sale.dueAmount.value_or(0.0), invoiceNo,
                            first ? QLatin1String(" Payment against Invoice No. ") + invoiceNo : invoiceNo)
                 .value_or(QString()));

    // One pass gathers the names of the hidden lines and the sums of all lines. A hidden line
    // still counts towards the quantity and the tax.
    QStringList hidden;
    double quantity = 0.0;
    double itemTax = 0.0;
    for (const sale_model::ItemLine& line : lines) {
        if (line.isHidden.value_or(false)) hidden << (line.product ? textOf(line.product->name) : QString());
        quantity += line.quantity.value_or(0.0);
        itemTax += line.itemTax.value_or(0.0);
    }
    v.insert(QStringLiteral("$hiddenItems"), hidden.join(QLatin1String(", ")));
    v.insert(QStringLiteral("$totalQty"), amount(quantity));
    v.insert(QStringLiteral("$refNo"), textOf(sale.refNo));
    v.insert(QStringLiteral("$freightCharge"), fixed2(sale.freightCharges.value_or(0.0)));
    v.insert(QStringLiteral("$jobSheetNo"), textOf(sale.jobSheetNo));
    v.insert(QStringLiteral("$staffSellNote"), textOf(sale.staffNote));
    v.insert(QStringLiteral("$currencyShortName"), textOf(session.currency.shortName));
    v.insert(QStringLiteral("$billDueAmount"), amount(sale.dueAmount.value_or(0.0)));
    // The payments are added up because both the received amount and the change depend on the sum.
    // Payments of 300 and 250 against a total of 500 give 550 received and 50 change. With only
    // 400 paid the difference is -100, which is raised to zero so that a shortfall never shows as
    // change.
    double received = 0.0;
    for (const transaction_model::TransactionModel& payment : linesOf(sale.paymentLines)) {
        received += payment.amount.value_or(0.0);
    }
    v.insert(QStringLiteral("$receivedAmount"), amount(received));
    // The change given back: what the payments (a split payment, say) hold beyond the total.
    v.insert(QStringLiteral("$changeAmount"),
             amount(std::max(0.0, money::rounded(received - sale.finalTotal.value_or(0.0), 2))));
    v.insert(QStringLiteral("$totalRoundOff"), amount(sale.roundOffAmount.value_or(0.0)));
    // The first generation adds up the tax of the lines, the second takes the tax recorded on the
    // sale.
    v.insert(QStringLiteral("$totalTaxAmount"), amount(first ? itemTax : sale.taxValue.value_or(0.0)));
    v.insert(QStringLiteral("$amountInWords"), upperWords(sale.finalTotal.value_or(0.0), session));
    v.insert(QStringLiteral("$taxAmountInWords"), upperWords(sale.taxValue.value_or(0.0), session));
    v.insert(QStringLiteral("$totalDiscountAmount"), amount(totalDiscount(sale)));
    v.insert(QStringLiteral("$billDiscountAmount"), amount(sale.discount.value_or(0.0)));
    v.insert(QStringLiteral("$totalAmount"), amount(sale.finalTotal.value_or(0.0)));
    v.insert(QStringLiteral("$savedAmount"), amount(savedAmount(sale)));
    v.insert(QStringLiteral("$subTotal"), amount(sale.subTotal.value_or(0.0)));

    const sale_model::ShippingAddress* ship = sale.shippingAddress.get();
    // Taking a pointer to member lets one null test serve every address field; without an address
    // they all become empty.
    const auto shipping = [ship](std::optional<QString> sale_model::ShippingAddress::*member) {
        return ship ? textOf(ship->*member) : QString();
    };
    v.insert(QStringLiteral("$shippingAddress1"), shipping(&sale_model::ShippingAddress::address1));
    v.insert(QStringLiteral("$shippingAddress2"), shipping(&sale_model::ShippingAddress::address2));
    v.insert(QStringLiteral("$shippingCity"), shipping(&sale_model::ShippingAddress::city));
    v.insert(QStringLiteral("$shippingPincode"), shipping(&sale_model::ShippingAddress::pincode));
    v.insert(QStringLiteral("$shippingCountry"), shipping(&sale_model::ShippingAddress::country));
    v.insert(QStringLiteral("$shippingStateCode"), shipping(&sale_model::ShippingAddress::stateCode));
    v.insert(QStringLiteral("$shippingState"), shipping(&sale_model::ShippingAddress::state));
    const sale_model::PurchaseOrder* po = sale.purchaseOrder.get();
    // A delivery note uses the same type as a purchase order, and only its number and date are
    // read.
    const sale_model::PurchaseOrder* dn = sale.deliveryNote.get();
    v.insert(QStringLiteral("$purchaseOrderNumber"), po ? textOf(po->voucherNo) : QString());
    v.insert(QStringLiteral("$purchaseOrderDate"), po ? dateText(po->date) : QString());
    v.insert(QStringLiteral("$deliveryNoteNumber"), dn ? textOf(dn->voucherNo) : QString());
    v.insert(QStringLiteral("$deliveryNoteDate"), dn ? dateText(dn->date) : QString());

    {
        // The job sheet the sale bills (both generations: a key of the kind never reaches paper as typed).
        const job_sheet_model::JobSheetModel* js = sale.jobSheetData.get();
        // Covers the plain text fields of the job sheet. Fields that lie behind a further pointer
        // or need formatting are tested for null where they are inserted.
        const auto field = [js](std::optional<QString> job_sheet_model::JobSheetModel::*member) {
            return js ? textOf(js->*member) : QString();
        };
        // Both branches give a reference that stays valid: the first points into the job sheet,
        // and the second is the static empty list, not the temporary optional that is passed in.
        const QList<job_sheet_model::Accessories>& accessories =
            js ? linesOf(js->accessories) : linesOf(std::optional<QList<job_sheet_model::Accessories>>());
        // The brand is read through the device model, so a job sheet without a model has neither a
        // brand nor a model to print. The device is a record of its own and does not depend on it.
        const repair_master_model::RepairDeviceModelModel* model = js ? js->deviceModel.get() : nullptr;
        v.insert(QStringLiteral("$jobSheetNo2"), field(&job_sheet_model::JobSheetModel::jobSheetNo));
        v.insert(QStringLiteral("$jobSheetBrand"), model && model->brand ? textOf(model->brand->name) : QString());
        v.insert(QStringLiteral("$jobSheetDevice"), js && js->device ? textOf(js->device->name) : QString());
        v.insert(QStringLiteral("$jobSheetModel"), model ? textOf(model->name) : QString());
        v.insert(QStringLiteral("$jobSheetSerialNumber"), field(&job_sheet_model::JobSheetModel::serialNumber));
        v.insert(QStringLiteral("$jobSheetPassword"), field(&job_sheet_model::JobSheetModel::password));
        v.insert(QStringLiteral("$jobSheetServicer"), js ? nameOf(js->servicer.get()) : QString());
        v.insert(QStringLiteral("$jobSheetAccessoriesAttachedLinesSeparated"), accessoriesLines(accessories));
        v.insert(QStringLiteral("$jobSheetAccessoriesAttached"), accessoriesNames(accessories));
        v.insert(QStringLiteral("$jobSheetProblemReportedByTheCustomerLinesSeparated"),
                 js ? problemLines(js->problemReportedByTheCustomer) : QString());
        v.insert(QStringLiteral("$jobSheetProblemReportedByTheCustomer"),
                 field(&job_sheet_model::JobSheetModel::problemReportedByTheCustomer));
        v.insert(QStringLiteral("$jobSheetStatus"), field(&job_sheet_model::JobSheetModel::status));
        v.insert(QStringLiteral("$jobSheetAddedBy"), js ? nameOf(js->addedBy.get()) : QString());
        v.insert(QStringLiteral("$jobSheetRemarks"), field(&job_sheet_model::JobSheetModel::remarks));
        v.insert(QStringLiteral("$jobSheetAdvisor"), js ? nameOf(js->advisor.get()) : QString());
        v.insert(QStringLiteral("$jobSheetEDD"), js ? dateText(js->expectedDeliveryDate) : QString());
    }
    return v;
}

// Amounts are written with fixed2 in both generations; the generation decides only how the two
// amounts in words are made. A missing figure counts as zero, except the supplier's balance, which
// stays blank when it is unknown.
ValueTable purchaseValues(const purchase_model::PurchaseModel& purchase, const TemplateSession& session,
                          Generation generation) {
    const bool first = generation == Generation::First;
    const QList<purchase_model::ItemLine>& lines = linesOf(purchase.itemLines);
    const account_model::AccountModel* supplier = purchase.supplier.get();

    ValueTable v;
    v.insert(QStringLiteral("$invoiceNumber"), textOf(purchase.voucherNo));
    // The record's creation time, not the purchase date; a record that came without one (a purchase
    // printed from the form that made it) is dated by its purchase date rather than left blank.
    const std::optional<QDateTime>& when = purchase.createdAt ? purchase.createdAt : purchase.purchaseDate;
    v.insert(QStringLiteral("$invoiceDate"), dateText(when));
    v.insert(QStringLiteral("$invoiceNeram"), dateTimeText(when));
    v.insert(QStringLiteral("$invoiceTime"), timeText(when));
    v.insert(QStringLiteral("$dueAllTime"), supplier && supplier->balance ? fixed2(*supplier->balance) : QString());
    v.insert(QStringLiteral("$paymentMethod"), paymentMethods(purchase.isPaid, purchase.paymentLines));
    v.insert(QStringLiteral("$paymentStatus"), textOf(purchase.paymentStatus).toUpper());
    // Here the business name key itself falls under the location's name. A sale keeps the two
    // apart as $businessName and $locationName.
    v.insert(QStringLiteral("$businessName"), locationOrBusinessName(purchase.location, session));
    addLocationRows(v, session);
    addAccountRows(v, QStringLiteral("$supplier"), supplier,
                   {QStringLiteral("Name"), QStringLiteral("PhoneNumber"), QStringLiteral("Address"),
                    QStringLiteral("GstInUin"), QStringLiteral("StateName"), QStringLiteral("StateCode")});
    v.insert(QStringLiteral("$refNo"), textOf(purchase.refNo));
    v.insert(QStringLiteral("$currencyShortName"), textOf(session.currency.shortName));
    v.insert(QStringLiteral("$subTotal"), fixed2(purchase.subTotal.value_or(0.0)));
    double quantity = 0.0;
    // Quantities are added across lines whatever their units: 2 of one item and 1.5 of another
    // give "3.50".
    for (const purchase_model::ItemLine& line : lines) quantity += line.qty.value_or(0.0);
    // A purchase return is titled as a debit note, and a record without the flag counts as an
    // ordinary purchase.
    v.insert(QStringLiteral("$getTitle"),
             purchase.isPurchaseReturn.value_or(false) ? QStringLiteral("Debit Note") : QStringLiteral("TAX INVOICE"));
    v.insert(QStringLiteral("$totalQty"), fixed2(quantity));
    v.insert(QStringLiteral("$refDate"), dateText(purchase.refDate));
    v.insert(QStringLiteral("$totalRoundOff"), fixed2(purchase.roundOffAmount.value_or(0.0)));
    v.insert(QStringLiteral("$totalTaxAmount"), fixed2(purchase.taxValue.value_or(0.0)));
    if (first) {
        // The first generation words the lines' own sums after the currency's short name.
        double total = 0.0;
        double tax = 0.0;
        for (const purchase_model::ItemLine& line : lines) {
            // The price is per unit and includes tax, so it is multiplied by the quantity: 2 at 59
            // and 1 at 41 give 159. The line's tax is added as it stands, because itemTax already
            // covers the whole line.
            total += line.qty.value_or(0.0) * line.unitPriceIncTax.value_or(0.0);
            tax += line.itemTax.value_or(0.0);
        }
        v.insert(QStringLiteral("$amountInWords"), shortNameAndWords(session, total));
        v.insert(QStringLiteral("$taxAmountInWords"), shortNameAndWords(session, tax));
    } else {
        v.insert(QStringLiteral("$amountInWords"), upperWords(purchase.finalTotal.value_or(0.0), session));
        v.insert(QStringLiteral("$taxAmountInWords"), upperWords(purchase.taxValue.value_or(0.0), session));
    }
    // Both generations print the purchase's own figures: its grand total, tax, payments and charges.
    v.insert(QStringLiteral("$totalAmount"), fixed2(purchase.finalTotal.value_or(0.0)));
    v.insert(QStringLiteral("$totalPaidAmount"), fixed2(purchase.amoundPaid.value_or(0.0)));
    v.insert(QStringLiteral("$totalDiscountAmount"), fixed2(purchase.discount.value_or(0.0)));
    v.insert(QStringLiteral("$freightAmount"), fixed2(purchase.freightCharges.value_or(0.0)));
    return v;
}

// The table of a payment voucher's own fields. The keys of its single lines come from
// voucherLineValues, which KeyBook adds to the same kind.
ValueTable voucherValues(const voucher_model::VoucherModel& voucher, const TemplateSession& session,
                         Generation generation) {
    const bool first = generation == Generation::First;
    // The first generation dates a voucher by its record's creation, the second by the voucher's date.
    const std::optional<QDateTime>& when = first ? voucher.createdAt : voucher.date;
    ValueTable v;
    v.insert(QStringLiteral("$voucherNumber"), textOf(voucher.voucherNo));
    // All the date and time keys come from the one moment chosen above, so they cannot disagree
    // with each other.
    v.insert(QStringLiteral("$dateTime"), dateTimeText(when));
    v.insert(QStringLiteral("$date"), dateText(when));
    v.insert(QStringLiteral("$invoiceNeram"), dateTimeText(when));
    v.insert(QStringLiteral("$time"), timeText(when));
    v.insert(QStringLiteral("$title"), voucherTitle(voucher.type));
    v.insert(QStringLiteral("$payeeAccount"), payeeAccount(voucher));
    v.insert(QStringLiteral("$businessName"), locationOrBusinessName(voucher.location, session));
    addLocationRows(v, session);
    v.insert(QStringLiteral("$description"), textOf(voucher.description));
    v.insert(QStringLiteral("$createdBy"), nameOf(voucher.addedBy.get()));
    // An unknown total prints nothing, while a total of zero prints "0.00".
    v.insert(QStringLiteral("$total"), voucher.finalTotal ? fixed2(*voucher.finalTotal) : QString());
    // The first generation receives the optional itself and so can leave out the words of a
    // missing amount; the second puts zero into words instead.
    v.insert(QStringLiteral("$amountInWords"), first ? shortNameAndWords(session, voucher.finalTotal)
                                                     : upperWords(voucher.finalTotal.value_or(0.0), session));
    return v;
}

// The same for both generations, hence no such parameter. The customer, staff, creator and tables
// belong to the order behind the ticket, so a ticket without an order leaves them empty, where a
// sale would print "N/A" for its staff and tables.
ValueTable kotValues(const order_model::KotModel& kot, const TemplateSession& session) {
    const order_model::OrderModel* order = kot.order.get();
    ValueTable v;
    v.insert(QStringLiteral("$kotNumber"), textOf(kot.kotNo));
    v.insert(QStringLiteral("$kotTime"), timeText(kot.createdAt));
    v.insert(QStringLiteral("$kotDateTime"), dateTimeText(kot.createdAt));
    v.insert(QStringLiteral("$kotDate"), dateText(kot.createdAt));
    // A missing order is passed on as a null customer; the call is still made so that the customer
    // keys are not skipped.
    addAccountRows(v, QStringLiteral("$customer"), order ? order->customer.get() : nullptr, kShortCustomerRows);
    v.insert(QStringLiteral("$businessName"), locationOrBusinessName(kot.location, session));
    addLocationRows(v, session);
    v.insert(QStringLiteral("$createdBy"), order ? nameOf(order->addedBy.get()) : QString());
    v.insert(QStringLiteral("$orderNO"), order ? textOf(order->orderNo) : QString());
    v.insert(QStringLiteral("$orderType"), order ? textOf(order->orderType) : QString());
    v.insert(QStringLiteral("$staffName"), order ? nameOf(order->staff.get()) : QString());
    double quantity = 0.0;
    // A ticket holds its items in a plain list, not an optional one, so no linesOf is needed here.
    for (const order_model::OrderItem& item : kot.orderItems) quantity += item.quantity.value_or(0.0);
    v.insert(QStringLiteral("$totalQty"), fixed2(quantity));
    v.insert(QStringLiteral("$table"), order ? tableNames(linesOf(order->table)) : QString());
    return v;
}

// The table of a repair job. documentValues also uses it for second-generation labels, so a change
// here reaches both the sheet and the label. Some empty fields print "N/A" and others stay blank,
// a choice made key by key below.
ValueTable jobSheetValues(const job_sheet_model::JobSheetModel& js, const TemplateSession& session,
                          Generation generation) {
    const bool first = generation == Generation::First;
    const repair_master_model::RepairDeviceModelModel* model = js.deviceModel.get();
    ValueTable v;
    v.insert(QStringLiteral("$businessName"), textOf(session.business.name));
    v.insert(QStringLiteral("$locationName"), locationOrBusinessName(js.location, session));
    addLocationRows(v, session);
    addAccountRows(v, QStringLiteral("$customer"), js.customer.get(), kShortCustomerRows);
    // The second call adds to the rows of the first under the same prefix. The two lists share no
    // row name, so neither call overwrites what the other wrote.
    addAccountRows(v, QStringLiteral("$customer"), js.customer.get(),
                   {QStringLiteral("Uid"), QStringLiteral("CustomId"), QStringLiteral("Address2"),
                    QStringLiteral("PinCode"), QStringLiteral("CountryName")});
    v.insert(QStringLiteral("$brand"), model && model->brand ? textOf(model->brand->name) : QString());
    v.insert(QStringLiteral("$device"), js.device ? textOf(js.device->name) : QString());
    v.insert(QStringLiteral("$model"), model ? textOf(model->name) : QString());
    v.insert(QStringLiteral("$serialNumber"), textOf(js.serialNumber));
    v.insert(QStringLiteral("$password"), textOf(js.password));
    // There are three cases: a job that is not invoiced, or has no flag, says "N/A"; an invoiced
    // one gives its invoice number; one flagged as invoiced but without the invoice record stays
    // empty.
    v.insert(QStringLiteral("$invoiceNumber"), !js.isInvoiced.value_or(false) ? QStringLiteral("N/A")
                                               : js.invoice                   ? textOf(js.invoice->invoiceNo)
                                                                              : QString());
    v.insert(QStringLiteral("$date"), jobSheetDateTimeText(js.createdAt));
    v.insert(QStringLiteral("$addedBy"), nameOf(js.addedBy.get()));
    v.insert(QStringLiteral("$jobSheetNo"), textOf(js.jobSheetNo));
    v.insert(QStringLiteral("$serviceType"), textOf(js.serviceType));
    v.insert(QStringLiteral("$status"), textOf(js.status));
    QStringList checks;
    for (const job_sheet_model::CheckList& item : linesOf(js.checkList)) {
        // The answer has three states, because the optional is tested before its value: a missing
        // one is "N/A", not "No". An item titled "Screen" that is true reads "Screen -Yes".
        const QString answer = !item.value   ? QStringLiteral("N/A")
                               : *item.value ? QStringLiteral("Yes")
                                             : QStringLiteral("No");
        checks << textOf(item.title) + QLatin1String(" -") + answer;
    }
    v.insert(QStringLiteral("$checkList"), checks.join(QLatin1String(", ")));
    QStringList spares;
    // Each spare is its name, " x" and its quantity. One whose item record is absent keeps its
    // place with the quantity alone.
    for (const spare_part_model::SparesUsedModel& spare : linesOf(js.sparesUsed)) {
        spares << (spare.item ? textOf(spare.item->name) : QString()) + QLatin1String(" x") +
                      countDigits(spare.qty.value_or(0.0));
    }
    v.insert(QStringLiteral("$partsUsed"), spares.join(first ? QStringLiteral(",") : QStringLiteral(", ")));
    // The date is tested here so that a job without one says "N/A"; the creation date above goes
    // to the formatter untested.
    v.insert(QStringLiteral("$expDate"),
             js.expectedDeliveryDate ? jobSheetDateTimeText(js.expectedDeliveryDate) : QStringLiteral("N/A"));
    v.insert(QStringLiteral("$estCost"), fixed2(js.estimatedCost.value_or(0.0)));
    v.insert(QStringLiteral("$servicer"), orNA(nameOf(js.servicer.get())));
    // Only a missing remark becomes "N/A"; one that is present but empty prints as empty. This
    // differs from the orNA used for the servicer and the advisor, and $adviseGiven below follows
    // the same rule as this line.
    v.insert(QStringLiteral("$remarks"), js.remarks ? *js.remarks : QStringLiteral("N/A"));
    v.insert(QStringLiteral("$advisor"), orNA(nameOf(js.advisor.get())));
    v.insert(QStringLiteral("$adviseGiven"), js.commentByTechnician ? *js.commentByTechnician : QStringLiteral("N/A"));
    v.insert(QStringLiteral("$problemReportedByTheCustomer"), textOf(js.problemReportedByTheCustomer));
    v.insert(QStringLiteral("$conditionOfTheProduct"), textOf(js.conditionOfTheProduct));
    v.insert(QStringLiteral("$commentByTechnician"), textOf(js.commentByTechnician));
    const QList<job_sheet_model::Accessories>& accessories = linesOf(js.accessories);
    // The accessories and the reported problem each appear under two keys, one broken into lines
    // and one in running text, so a template can choose by the room it has.
    v.insert(QStringLiteral("$accessoriesAttachedLinesSeparated"), accessoriesLines(accessories));
    v.insert(QStringLiteral("$accessoriesAttached"), accessoriesNames(accessories));
    v.insert(QStringLiteral("$problemReportedByTheCustomerLinesSeparated"),
             problemLines(js.problemReportedByTheCustomer));
    return v;
}

// The table of one label. A barcode item brings no location of its own here, so the names come
// straight from the session. Missing prices print as "0.00", missing texts as nothing.
ValueTable barcodeValues(const barcode_item_model::BarcodeItemModel& item, const TemplateSession& session) {
    ValueTable v;
    v.insert(QStringLiteral("$itemName"), textOf(item.itemName));
    v.insert(QStringLiteral("$itemSecondName"), textOf(item.itemSecondName));
    v.insert(QStringLiteral("$businessName"), textOf(session.business.name));
    v.insert(QStringLiteral("$locationName"), textOf(session.location.name));
    addLocationRows(v, session, false);
    v.insert(QStringLiteral("$salePrice"), fixed2(item.salePrice.value_or(0.0)));
    v.insert(QStringLiteral("$mrpPrice"), fixed2(item.mrp.value_or(0.0)));
    v.insert(QStringLiteral("$purchasePrice"), fixed2(item.purchasePrice.value_or(0.0)));
    v.insert(QStringLiteral("$sku"), textOf(item.sku));
    v.insert(QStringLiteral("$subSku"), textOf(item.subSku));
    v.insert(QStringLiteral("$variation1Key"), textOf(item.variation1Key));
    v.insert(QStringLiteral("$variation1Value"), textOf(item.variation1Value));
    v.insert(QStringLiteral("$variation2Key"), textOf(item.variation2Key));
    v.insert(QStringLiteral("$variation2Value"), textOf(item.variation2Value));
    v.insert(QStringLiteral("$variation3Key"), textOf(item.variation3Key));
    v.insert(QStringLiteral("$variation3Value"), textOf(item.variation3Value));
    return v;
}

// The position of a key in this list is the number value() switches on, so a key may only be added
// or moved together with its case. Longer keys stand before the shorter ones they begin with, such
// as "$unitPrice_exc" before "$unitPrice". The list is made once and shared by all cells.
const ValueKeys& SaleCells::keys() {
    static const ValueKeys keys({QStringLiteral("$sNo"),
                                 QStringLiteral("$sGst"),
                                 QStringLiteral("$cGst"),
                                 QStringLiteral("$taxAmount"),
                                 QStringLiteral("$itemName"),
                                 QStringLiteral("$itemSku"),
                                 QStringLiteral("$itemSubSku"),
                                 QStringLiteral("$taxPercentage"),
                                 QStringLiteral("$hsnSac"),
                                 QStringLiteral("$quantity"),
                                 QStringLiteral("$unitPrice_exc"),
                                 QStringLiteral("$unitPriceBeforeDiscount"),
                                 QStringLiteral("$unitPrice_inc_wo_footer"),
                                 QStringLiteral("$unitPrice"),
                                 QStringLiteral("$unitShortName"),
                                 QStringLiteral("$discountAmountPerUnit"),
                                 QStringLiteral("$discountAmount"),
                                 QStringLiteral("$unitMrp"),
                                 QStringLiteral("$totalAmount_exc"),
                                 QStringLiteral("$totalAmount")});
    return keys;
}

// Only a pointer to the line is kept, so the line has to outlive this object. The GST type and the
// rate are worked out here because several cells of the same line need them; the sale itself is
// not needed afterwards.
SaleCells::SaleCells(const sale_model::SaleModel& sale, const sale_model::ItemLine& line, qint64 serial,
                     Generation generation, bool secondName)
    : m_line(&line), m_serial(serial), m_first(generation == Generation::First), m_secondName(secondName) {
    m_gstType = textOf(sale.gstType);
    // The first generation counts any GST type, the empty one included; the second only a non-empty one.
    m_hasGstType = m_first ? sale.gstType.has_value() : !m_gstType.isEmpty();
    m_rate = lineRate(line);
}

// Computes a single cell when asked, so a table that shows few columns need not make the others.
// The numbers of the cases are positions in keys().
QString SaleCells::value(qsizetype key) const {
    const bool first = m_first;
    const auto amount = [first](double value) { return first ? groupedAmount(value) : fixed2(value); };
    const sale_model::ItemLine& line = *m_line;
    const double rate = m_rate;
    const double tax = line.itemTax.value_or(0.0);
    const double quantity = line.quantity.value_or(0.0);
    const double discount = line.lineDiscountAmount.value_or(0.0);
    const ProductModel* product = line.product.get();
    // First generation: grouped tax amounts; second: shortest form. Rates always in the shortest form.
    const auto taxShare = [&](double share) -> QString {
        return (first ? groupedAmount(tax * share) : shortestNumber(tax * share)) + QLatin1Char('(') +
               shortestNumber(rate * share) + QLatin1String("%)");
    };
    // A sale whose GST type is not split in halves shows "-" here, not a zero amount.
    const auto half = [&] { return sale_pricing::splitsTaxInHalves(m_gstType) ? taxShare(0.5) : QStringLiteral("-"); };
    switch (key) {
        case 0:
            return QString::number(m_serial);
        case 1:
            return half();
        case 2:
            // An integrated tax is a single amount, so this column carries it whole, as in
            // "18.00(18%)" for the first generation. Any other type goes through half(), like the
            // $sGst column.
            return sale_pricing::isIntegratedTax(m_gstType) ? taxShare(1.0) : half();
        case 3:
            return m_hasGstType ? amount(tax) : QStringLiteral("-");
        case 4:
            // The caller chooses which of the two names is wanted; an empty second name is not
            // replaced by the first.
            return product ? textOf(m_secondName ? product->name2 : product->name) : QString();
        case 5:
            return product ? textOf(product->sku) : QString();
        case 6:
            // The sub-SKU belongs to the variation of the line, the SKU above to its product.
            return line.variationId ? textOf(line.variationId->subSku) : QString();
        case 7: {
            // The first generation shows the rate only on untaxed sales, the second only on taxed ones.
            const bool showRate = first ? !m_hasGstType : m_hasGstType;
            return showRate ? shortestNumber(rate) + QLatin1Char('%') : QStringLiteral("-");
        }
        case 8:
            return product ? textOf(product->taxId) : QString();
        case 9:
            // A quantity of 2 is "2.00" in the first generation and "2" in the second.
            return first ? groupedAmount(quantity) : shortestNumber(quantity);
        case 10:
            return amount(line.unitPriceExcTax.value_or(0.0));
        case 11:
            return amount(line.unitPriceBeforeDiscount.value_or(0.0));
        // The same price as the next case. The two keys differ only in the footer, where
        // saleTotalValues leaves this one empty and gives $unitPrice a sum.
        case 12:
            return amount(line.unitPrice.value_or(0.0));
        case 13:
            return amount(line.unitPrice.value_or(0.0));
        case 14:
            return product && product->unit ? textOf(product->unit->shortName) : QString();
        case 15:
            return amount(discount);
        // The discount above is per unit and this one covers the line: 5 off on 3 units shows 5
        // there and 15 here.
        case 16:
            return amount(discount * quantity);
        case 17:
            return amount(line.unitMrp.value_or(0.0));
        case 18:
            // Line amounts are computed from the unit price and the quantity, so 3 units at 20
            // before tax give 60.
            return amount(quantity * line.unitPriceExcTax.value_or(0.0));
        case 19:
            return amount(quantity * line.unitPrice.value_or(0.0));
        // A number outside the list gives an empty text.
        default:
            return {};
    }
}

// Works out every cell of a line at once, for callers that want a full table. KeyBook also calls
// it with a blank line to learn the cell keys of a sale.
ValueTable saleCellValues(const sale_model::SaleModel& sale, const sale_model::ItemLine& line, qint64 serial,
                          Generation generation, bool secondName) {
    const SaleCells cells(sale, line, serial, generation, secondName);
    const QList<QString>& keys = SaleCells::keys().keys();
    ValueTable v;
    v.reserve(keys.size());
    // Pairs each key with the value of the same number, which holds only while keys() and the
    // switch in value() agree.
    for (qsizetype i = 0; i < keys.size(); ++i) v.insert(keys[i], cells.value(i));
    return v;
}

// The footer row of a sale's item table. On the last page it covers the whole sale and takes its
// main figures from the sale and its tax data; on earlier pages it adds up only the lines of that
// page. Pages count from zero. Both branches insert the same keys.
ValueTable saleTotalValues(const sale_model::SaleModel& sale, bool isLastPage, qint64 pageNo, qint64 perPage,
                           bool taxSummary, Generation generation) {
    const auto amount = [generation](double value) {
        return generation == Generation::First ? groupedAmount(value) : fixed2(value);
    };
    // Held by value because one branch yields a cut-out of the lines; copying a QList is cheap, as
    // its data is shared.
    const QList<sale_model::ItemLine> lines =
        isLastPage ? linesOf(sale.itemLines) : pageLines(linesOf(sale.itemLines), pageNo, perPage);
    // Two kinds of sums are kept. Those of unit prices simply add up the column, while the amounts
    // multiply by the quantity first: 2 units at 10 and 3 at 20 give 30 for the unit prices but 2
    // * 10 + 3 * 20 = 80 for the amount.
    double quantity = 0.0, exc = 0.0, beforeDiscount = 0.0, inc = 0.0, mrp = 0.0, discountPerUnit = 0.0, discount = 0.0,
           amountExc = 0.0, amountInc = 0.0, itemTax = 0.0;
    for (const sale_model::ItemLine& line : lines) {
        const double q = line.quantity.value_or(0.0);
        quantity += q;
        exc += line.unitPriceExcTax.value_or(0.0);
        beforeDiscount += line.unitPriceBeforeDiscount.value_or(0.0);
        inc += line.unitPriceIncTax.value_or(0.0);
        mrp += line.unitMrp.value_or(0.0);
        discountPerUnit += line.lineDiscountAmount.value_or(0.0);
        discount += line.lineDiscountAmount.value_or(0.0) * q;
        amountExc += q * line.unitPriceExcTax.value_or(0.0);
        amountInc += q * line.unitPriceIncTax.value_or(0.0);
        itemTax += line.itemTax.value_or(0.0);
    }
    const sale_model::TaxData* block = sale.taxData.get();
    // Without tax data there is no split: $sGst shows zero and $cGst carries the whole tax.
    const bool halves = block && sale_pricing::splitsTaxInHalves(textOf(block->taxTreatment));

    ValueTable v;
    v.insert(QStringLiteral("$sNo"), QString());
    // pageNo 0 reads "Page 1 Total". The text columns around this one are inserted empty, so their
    // keys print as nothing in the footer.
    v.insert(QStringLiteral("$itemName"),
             isLastPage ? QStringLiteral("Total") : QStringLiteral("Page %1 Total").arg(pageNo + 1));
    v.insert(QStringLiteral("$hsnSac"), QString());
    v.insert(QStringLiteral("$itemSubSku"), QString());
    v.insert(QStringLiteral("$itemSku"), QString());
    v.insert(QStringLiteral("$quantity"), amount(quantity));
    v.insert(QStringLiteral("$unitPrice_exc"), amount(exc));
    v.insert(QStringLiteral("$unitPrice_inc_wo_footer"), QString());
    v.insert(QStringLiteral("$unitPriceBeforeDiscount"), amount(beforeDiscount));
    v.insert(QStringLiteral("$unitPrice"), amount(inc));
    v.insert(QStringLiteral("$unitShortName"), QString());
    v.insert(QStringLiteral("$unitMrp"), amount(mrp));
    v.insert(QStringLiteral("$discountAmountPerUnit"), amount(discountPerUnit));
    v.insert(QStringLiteral("$taxPercentage"), QString());
    // The sum over the lines serves the earlier pages; the last page replaces it below.
    double tax = itemTax;
    if (isLastPage) {
        // The bill's own discount belongs to the sale as a whole, so it is added only here and
        // does not appear in the totals of earlier pages.
        v.insert(QStringLiteral("$discountAmount"), amount(discount + sale.discount.value_or(0.0)));
        // Prefers the figure in the tax data and falls back on the sale's own. When taxSummary is
        // set, $totalAmount_exc shows the final total instead, and $taxableValue still gives the
        // taxable amount.
        const double taxable = block ? block->totalTaxableAmount.value_or(0.0) : sale.taxableValue.value_or(0.0);
        v.insert(QStringLiteral("$totalAmount_exc"), amount(taxSummary ? sale.finalTotal.value_or(0.0) : taxable));
        v.insert(QStringLiteral("$taxableValue"), amount(sale.taxableValue.value_or(0.0)));
        v.insert(QStringLiteral("$totalAmount"), amount(sale.finalTotal.value_or(0.0)));
        // The recorded tax takes the place of the lines' sum, and without tax data it is zero.
        tax = block ? block->totalTaxAmount.value_or(0.0) : 0.0;
    } else {
        v.insert(QStringLiteral("$discountAmount"), amount(discount));
        v.insert(QStringLiteral("$totalAmount_exc"), amount(amountExc));
        // An earlier page has no recorded taxable value, so its lines' amount before tax serves
        // for both keys.
        v.insert(QStringLiteral("$taxableValue"), amount(amountExc));
        v.insert(QStringLiteral("$totalAmount"), amount(amountInc));
    }
    v.insert(QStringLiteral("$taxAmount"), amount(tax));
    // Both parts come from one call, so they are always taken as a pair: the first goes to $cGst
    // and the second to $sGst. When there is no split the pair is not used.
    const money::Halves h = money::halves(tax, money::kDocumentPlaces);
    v.insert(QStringLiteral("$sGst"), amount(halves ? h.second : 0.0));
    v.insert(QStringLiteral("$cGst"), amount(halves ? h.first : tax));
    return v;
}

namespace {

Q_LOGGING_CATEGORY(lcTemplateKeys, "kemora.templates")

// The keys of the kinds' lists, made once from blank documents (every table names all its keys,
// whatever the document holds).
struct KeyBook {
    // One set per kind, and their union. The same key may stand in several sets, as
    // "$businessName" does.
    QSet<QString> sale, purchase, voucher, kot, jobSheet, barcode, every;
    QList<QString> longestFirst;  // every key

    // Runs the builders above on blank models, so they have to cope with null records and absent
    // lists. They must not call keyBook() themselves, because its static object is still being
    // made while this runs.
    KeyBook() {
        const auto add = [](QSet<QString>& into, const ValueTable& table) {
            for (auto it = table.cbegin(); it != table.cend(); ++it) into.insert(it.key());
        };
        const TemplateSession session;
        // Asks both generations, so a key that only one of them inserts would still be known. Sets
        // drop the repeats.
        for (Generation g : {Generation::First, Generation::Second}) {
            const sale_model::SaleModel blankSale;
            add(sale, invoiceValues(blankSale, session, {}, g));
            add(sale, saleCellValues(blankSale, sale_model::ItemLine(), 1, g));
            // Asking for the last page skips the cutting into pages, so the page size of 0 plays
            // no part.
            add(sale, saleTotalValues(blankSale, true, 0, 0, false, g));
            add(purchase, purchaseValues(purchase_model::PurchaseModel(), session, g));
            add(voucher, voucherValues(voucher_model::VoucherModel(), session, g));
            add(jobSheet, jobSheetValues(job_sheet_model::JobSheetModel(), session, g));
        }
        // A purchase voucher's item cells and footers (document_values.cpp).
        for (const char* key : {"$sNo", "$sGst", "$cGst", "$taxAmount", "$itemName", "$taxPercentage", "$hsnSac",
                                "$itemSubSku", "$itemSku", "$quantity", "$unitPrice_exc", "$unitPrice",
                                "$unitShortName", "$unitMrp", "$totalAmount_exc", "$totalAmount", "$taxableValue"})
            purchase.insert(QString::fromLatin1(key));
        add(voucher, voucherLineValues(voucher_model::VoucherModel(), transaction_model::TransactionModel(), 1));
        add(kot, kotValues(order_model::KotModel(), session));
        // The item cells of a ticket are not made by kotValues, so their keys are written out here
        // and have to be kept in step by hand.
        for (const char* key : {"$sNo", "$itemName", "$qty"}) kot.insert(QString::fromLatin1(key));
        add(barcode, barcodeValues(barcode_item_model::BarcodeItemModel(), session));
        for (const QSet<QString>* kind : {&sale, &purchase, &voucher, &kot, &jobSheet, &barcode}) every.unite(*kind);
        longestFirst = every.values();
        // fillDocumentText takes the first key that fits, so longer ones must come first:
        // otherwise "$unitPrice_exc" would be read as "$unitPrice" and leave "_exc" on the paper.
        // Keys of equal length are ordered by their text, which fixes an order the set itself does
        // not promise.
        std::sort(longestFirst.begin(), longestFirst.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
    }
};

// Built on first use and kept for the rest of the run. The language makes other threads wait while
// the first one builds it, and afterwards the book is only read.
const KeyBook& keyBook() {
    static const KeyBook book;
    return book;
}

// Each foreign key is told once per kind for the run: a template prints many documents and many pages.
void logForeignKey(const QString& type, const QString& key) {
    static QMutex mutex;
    static QSet<QString> told;
    const QString entry = type + QLatin1Char(' ') + key;
    {
        // The lock covers the test and the insertion together, so two threads cannot both find the
        // key new. It ends with the block, before the message is written.
        const QMutexLocker lock(&mutex);
        if (told.contains(entry)) return;
        told.insert(entry);
    }
    qCWarning(lcTemplateKeys).noquote()
        << QStringLiteral("A \"%1\" template uses \"%2\", which that kind of document does not fill; it prints empty")
               .arg(type, key);
}

}  // namespace

// The union over all kinds, whatever type of template is being printed.
const QSet<QString>& everyDocumentKey() {
    return keyBook().every;
}

// Several types share a set because they print the same kind of document, such as "KOT" and
// "KotPos". An unknown type gets a static empty set, so the returned reference stays valid in that
// case as well.
const QSet<QString>& documentKindKeys(const QString& type) {
    static const QSet<QString> none;
    const KeyBook& book = keyBook();
    if (type == QLatin1String("Invoice") || type == QLatin1String("InvoicePos")) return book.sale;
    if (type == QLatin1String("PurchaseVoucher")) return book.purchase;
    if (type == QLatin1String("Voucher")) return book.voucher;
    if (type == QLatin1String("KOT") || type == QLatin1String("KotPos")) return book.kot;
    if (type == QLatin1String("JobSheet") || type == QLatin1String("JobSheetLabel")) return book.jobSheet;
    if (type == QLatin1String("Barcode")) return book.barcode;
    return none;
}

// Replaces the keys in a text by the values of one document. The type does not change what is
// printed; it only decides whether a key without a value is reported.
QString fillDocumentText(const QString& text, const ValueTable& values, const QString& type) {
    const QChar dollar(QLatin1Char('$'));
    // Plain text leaves early, without a scan and without building the key book.
    if (!text.contains(dollar)) return text;
    const KeyBook& book = keyBook();
    // The callback is given the text from a dollar sign onwards, appends what should stand there
    // and returns how many characters the key took; 0 says that no key starts here.
    return fillAtDollars(text, [&](QStringView rest, QString& out) -> qsizetype {
        // The longest key of any list that stands here is the one meant: the document's value, or
        // nothing when its table does not fill it.
        const auto known = std::find_if(book.longestFirst.cbegin(), book.longestFirst.cend(),
                                        [&](const QString& key) { return rest.startsWith(key); });
        if (known != book.longestFirst.cend()) {
            const auto value = values.constFind(*known);
            // There are three outcomes: a value is written; a key of this kind that has no value
            // prints nothing, silently; a key of another kind prints nothing and is logged. In
            // each case the length of the key is returned, so the key itself does not reach the
            // paper.
            if (value != values.cend())
                out += *value;
            else if (!documentKindKeys(type).contains(*known))
                logForeignKey(type, *known);
            return known->size();
        }
        // A key of the table that no list names (none today): still the document's.
        const QString* own = nullptr;
        // The table has no useful order, so all of it is searched for the longest fitting key. The
        // pointer refers to a key inside the table, which does not change during the call.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if ((!own || it.key().size() > own->size()) && it.key().startsWith(dollar) && rest.startsWith(it.key()))
                own = &it.key();
        }
        if (!own) return 0;
        out += values.value(*own);
        return own->size();
    });
}

// Picks the builder by the template's type, then checks that the document really holds the model
// this type needs. An unknown type or another model gives nullopt, which a caller can tell from a
// table of empty values. printType matters only to sales.
std::optional<ValueTable> documentValues(const QString& type, const TemplateDocument& document,
                                         const TemplateSession& session, const QString& printType,
                                         Generation generation) {
    if (type == QLatin1String("Invoice") || type == QLatin1String("InvoicePos")) {
        if (const auto* sale = documentAs<sale_model::SaleModel>(document))
            return invoiceValues(*sale, session, printType, generation);
    } else if (type == QLatin1String("JobSheet")) {
        if (const auto* js = documentAs<job_sheet_model::JobSheetModel>(document))
            return jobSheetValues(*js, session, generation);
    } else if (type == QLatin1String("Barcode")) {
        if (const auto* item = documentAs<barcode_item_model::BarcodeItemModel>(document))
            return barcodeValues(*item, session);
    } else if (type == QLatin1String("PurchaseVoucher")) {
        if (const auto* purchase = documentAs<purchase_model::PurchaseModel>(document))
            return purchaseValues(*purchase, session, generation);
    } else if (type == QLatin1String("Voucher")) {
        if (const auto* voucher = documentAs<voucher_model::VoucherModel>(document))
            return voucherValues(*voucher, session, generation);
    } else if (type == QLatin1String("KOT") || type == QLatin1String("KotPos")) {
        // Tickets print the same values in both generations, so the generation is not passed on.
        if (const auto* kot = documentAs<order_model::KotModel>(document)) return kotValues(*kot, session);
    } else if (type == QLatin1String("JobSheetLabel") && generation == Generation::Second) {
        // The label's model wraps a job sheet, and the values are those of the sheet inside it.
        if (const auto* label = documentAs<job_sheet_model::BarcodeJobSheetModel>(document))
            return jobSheetValues(label->jobSheet, session, generation);
    }
    return std::nullopt;
}

}  // namespace kemora::templates::template_values
