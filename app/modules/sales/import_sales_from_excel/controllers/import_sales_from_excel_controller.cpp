/*
 * Turns the rows of an Excel workbook into sales of one chosen product and posts them one at a
 * time. At the start the controller takes its date, location, day register, tax settings and
 * voucher series, and begins reading the workbook. Generate then looks up each row's customer,
 * prices the line and fills `pendingSales`; saving posts that list and moves what the server kept
 * to `savedSales`. `m_generation` links both loops: a new Generate ends an older one and stops a
 * save run before its next post. After each wait the coroutines check a QPointer to the
 * controller, which may have gone with its screen.
 */
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/sales/import_sales_from_excel/controllers/sale_import_rows.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/registry.h"
#include "app/platform/spreadsheet/column_letters.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

namespace kemora {

namespace {

// Used both to check the arguments the page was opened with and to make sure `leave` pops this
// page and no other.
constexpr auto kSaleImportRoute = "/import-sales-from-excel";

// Any other treatment, the empty one included, means a sale without tax. `getSaleModel` asks this
// once per line and once for the totals, so both must get the same treatment.
bool isImportGstTreatment(const QString& treatment) {
    return treatment == QLatin1String("LGST") || treatment == QLatin1String("IGST");
}

}  // namespace

QString ImportSalesFromExcelController::columnName(int index) {
    return spreadsheetColumnName(index);
}

int ImportSalesFromExcelController::columnIndex(const QString& letters) {
    return spreadsheetColumnIndex(letters);
}

// The import needs an open day register and a default sale voucher series, and leaves the page
// when either is missing. The register is checked first, before the workbook is touched.
void ImportSalesFromExcelController::onInit() {
    SessionState* session = SessionState::current();
    dateController.setText(timing::now().date().toString(QStringLiteral("dd-MM-yyyy")));
    if (session) location.set(session->selectedLocation.value());

    // With no session the register is an empty model without an id, which counts as not open.
    const DayRegisterModel openRegister = session ? session->dayRegister.value() : DayRegisterModel{};
    if (openRegister.id.value_or(QString()).isEmpty()) {
        // `leave` queues its pop with no delay while the dialog waits 200 ms before scaling, so
        // the page goes first.
        leave();
        // The dialog shows over the screen below once this one has gone.
        Q_ASSERT(openDayRegister);
        // Taken now: the controller may go with the screen it left.
        QTimer::singleShot(timing::scaled(200), qApp, [open = openDayRegister] {
            if (open) open();
        });
        return;
    }
    dayRegister.set(openRegister);

    const SettingsModel settings = session ? session->settingsModel.value() : SettingsModel{};
    // Without a session or a configured treatment, prices are taken as tax inclusive.
    priceTaxType.set(settings.posSettings && settings.posSettings->defaultProductTaxTreatment
                         ? *settings.posSettings->defaultProductTaxTreatment
                         : QStringLiteral("Inclusive"));

    if (Navigator* nav = Navigator::instance()) {
        const QVariant arguments = nav->currentArguments();
        if (verifyArgumentsHandler(QString::fromLatin1(kSaleImportRoute), arguments)) {
            const QVariantList list = arguments.toList();
            // The file is the second argument. `value(1)` on a shorter list gives an invalid
            // QVariant, which the reader sees as no bytes and ignores.
            auto task = getHeadersFromExcel(list.value(1));
            // A QCoro task starts when it is called and runs on after its handle is dropped, so
            // start-up does not wait for the workbook.
            Q_UNUSED(task);
        }
    }

    // The empty string is a real setting here: it makes `getSaleModel` skip the whole tax split.
    gstType.set(settings.tax && settings.tax->isTaxFirst.value_or(false) ? QStringLiteral("LGST") : QString());

    std::optional<VoucherSeriesModel> series;
    // The first series that is both default and of the sale type wins; a default for another
    // voucher type does not count.
    if (auto* vs = Registry::instance().findIfRegistered<VoucherSeriesController>())
        for (const VoucherSeriesModel& s : vs->voucherSeriesList.value())
            if (s.isDefault.value_or(false) && s.type.value_or(QString()) == QLatin1String("Sale Voucher")) {
                series = s;
                break;
            }
    if (!series) {
        leave();
        snackbarV2(AlertType::error, QStringLiteral("No default voucher series found"));
        return;
    }
    voucherSeriesId.set(series->id.value_or(QString()));
}

// Read by `saveSaleHandler` before and after each post, so a save run stops even while the
// controller itself still exists.
void ImportSalesFromExcelController::onClose() {
    m_closing = true;
}

void ImportSalesFromExcelController::leave() {
    // Start-up runs while the screen is being built: leave once it stands on the stack, and only
    // when it is still the top page.
    QTimer::singleShot(0, this, [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == QLatin1String(kSaleImportRoute)) nav->back();
    });
}

// The file is passed by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
QCoro::Task<> ImportSalesFromExcelController::getHeadersFromExcel(QVariant file) {
    QPointer<ImportSalesFromExcelController> self(this);
    const QByteArray bytes = file.toMap().value(QStringLiteral("bytes")).toByteArray();
    if (bytes.isEmpty()) co_return;
    // Read off the window's thread: a large workbook takes a while.
    QFuture<Workbook> reading = QtConcurrent::run([bytes] { return readXlsxBytes(bytes); });
    Workbook book = co_await reading;
    if (!self) co_return;
    if (!book.ok()) {
        // A .csv or any other file is no zip package at all; a package says what the reader found
        // wrong with it (over a cap, damaged, zip64, a part that is not UTF-8).
        const bool isPackage = bytes.startsWith("PK\x03\x04");
        snackbarV2(AlertType::error, isPackage ? book.error : QStringLiteral("Only .xlsx workbooks can be imported"));
        co_return;
    }
    // The headers are read before `book` is moved away. The letters are published last, so
    // whatever reacts to them finds the workbook already in place.
    const QList<QString> letters = sale_import::headerColumns(book, columnLetters.value());
    workbook = std::move(book);
    columnLetters.assign(letters);
}

// Sends a variable product, or one with several lines, to the picker and takes a single line
// directly. Every refusal leaves the former selection as it was.
void ImportSalesFromExcelController::selectProductHandler(const ProductModel& product) {
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        return;
    }
    const bool variable = product.isVariable.value_or(false);
    // A missing stock figure counts as 0 and is refused. Variable products skip this test because
    // their stock is judged line by line in `selectVariationHandler`.
    if (product.isStockManaged.value_or(false) && !variable && !(product.inStock.value_or(0) > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("This product is out of stock"));
        isLoading.set(false);
        return;
    }
    if (variable || lines.size() > 1) {
        auto task = selectVariationHandler(product);
        Q_UNUSED(task);
        return;
    }
    SessionState* session = SessionState::current();
    const LocationModel here = session ? session->selectedLocation.value() : LocationModel{};
    const QString hereId = here.id.value_or(QString());
    // Just one line can reach this loop. A line without a location is sold everywhere; one for
    // another location, or one without an id, falls through to the message below.
    for (const ProductVariationModel& line : lines) {
        if (line.location && *line.location != hereId) continue;
        if (line.id.value_or(QString()).isEmpty()) break;
        selectVariationCallback(product, line);
        return;
    }
    snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") + here.name.value_or(QString()));
}

// Offers only lines that can be sold here. For a stock-managed product with 3 pieces here, 0 here
// and 5 at another location, only the first line is offered; without stock management the second
// is offered too.
QCoro::Task<> ImportSalesFromExcelController::selectVariationHandler(ProductModel product) {
    QPointer<ImportSalesFromExcelController> self(this);
    const bool managed = product.isStockManaged.value_or(false);
    const QString here = location.value().id.value_or(QString());
    QList<ProductVariationModel> offered;
    for (const ProductVariationModel& line : product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (managed && !(line.inStock.value_or(0) > 0)) continue;
        if (line.location && *line.location != here) continue;
        offered.append(line);
    }
    Q_ASSERT(pickVariation);
    if (!pickVariation) co_return;
    const std::optional<ProductVariationModel> chosen = co_await pickVariation(product, offered);
    // Closing the picker without a choice keeps the earlier product and variation.
    if (!self || !chosen) co_return;
    selectVariationCallback(product, *chosen);
}

// Both ways of choosing end here, so product, variation and the text in the search field change
// together.
void ImportSalesFromExcelController::selectVariationCallback(const ProductModel& product,
                                                             const ProductVariationModel& variation) {
    selectedProduct.set(product);
    selectedVariation.set(variation);
    productSearchController.setText(product.name.value_or(QString()));
}

// Only the first failed check is reported. `generateSaleData` does not repeat these checks, so it
// relies on being started from here.
void ImportSalesFromExcelController::genarateDataHandler() {
    QString problem;
    if (selectedProduct.value().id.value_or(QString()).isEmpty())
        problem = QStringLiteral("Please Select Product");
    else if (dateController.text.value().trimmed().isEmpty())
        problem = QStringLiteral("Please Select Date");
    else if (customerColumn.value().trimmed().isEmpty())
        problem = QStringLiteral("Please Select Customer Column");
    else if (quantityColumn.value().trimmed().isEmpty())
        problem = QStringLiteral("Please Select Quantity Column");
    else if (customerColumn.value() == quantityColumn.value())
        problem = QStringLiteral("Please Select Different Columns");
    if (!problem.isEmpty()) {
        snackbarV2(AlertType::error, problem);
        return;
    }
    auto task = generateSaleData();
    Q_UNUSED(task);
}

QCoro::Task<> ImportSalesFromExcelController::generateSaleData() {
    QPointer<ImportSalesFromExcelController> self(this);
    // Raising the counter makes an older run see a different number after its next lookup and
    // stop. The lists are cleared before the workbook check, so old results vanish even when there
    // is nothing to read.
    const quint64 run = ++m_generation;
    pendingSales.clear();
    errorMessages.clear();
    if (!workbook) co_return;
    // The copy lives in the coroutine's frame, so a workbook loaded during a lookup does not
    // affect this run.
    const Workbook book = *workbook;
    for (const sale_import::Row& row : sale_import::readRows(book, customerColumn.value(), quantityColumn.value())) {
        const QString n = QString::number(row.number);
        if (!row.error.isEmpty()) {
            errorMessages.append(n + QStringLiteral(":> ") + row.error);
            continue;
        }
        // Only the customer's `customId` can be matched. Any other key ends the whole run at the
        // first readable row, not just that row.
        if (customerMatchKey.value() != QLatin1String("customId")) {
            snackbar(false, QStringLiteral("Not Supported"));
            co_return;
        }
        // Lookups run one after another, which keeps `pendingSales` in sheet order.
        const std::optional<AccountModel> customer = co_await handleCustomerSearch(row.customer);
        if (!self || run != m_generation) co_return;  // left, or a newer Generate took over
        if (!customer) {
            errorMessages.append(n + QStringLiteral(":> Customer Not Found"));
            continue;
        }
        SaleModel draft;
        draft.customer = *customer;
        draft.itemLines = QList<sale_model::ItemLine>{getItemLine(row.quantity)};
        // `getSaleModel` takes a zero-based index and adds 1 for its messages: sheet row 5 goes in
        // as 4 and is shown as 5.
        const std::optional<SaleModel> sale = getSaleModel(draft, row.number - 1);
        if (!sale)
            errorMessages.append(n + QStringLiteral(":> Error while processing"));
        else
            pendingSales.append(*sale);
    }
}

// A failed request, an empty page and a first record without an id all give nullopt, so the caller
// reports each of them as a customer not found. With several matches the first one is taken.
QCoro::Task<std::optional<AccountModel>> ImportSalesFromExcelController::handleCustomerSearch(QString text) {
    QPointer<ImportSalesFromExcelController> self(this);
    const QString id = text.trimmed();
    if (id.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please add customer data first"));
        co_return std::nullopt;
    }
    isLoading.set(true);
    SessionState* session = SessionState::current();
    const QString here = session ? session->selectedLocation.value().id.value_or(QString()) : QString();
    QueryParams query;  // values are encoded: a cell cannot add or change a key
    query.add(QStringLiteral("customId"), id)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    auto call = MasterServices::searchAccounts(here, query);
    const std::optional<RecordPage<AccountModel>> page = co_await std::move(call);
    // Nothing of the controller may be touched once it has gone, so this check comes before the
    // loading flag is reset.
    if (!self) co_return std::nullopt;
    isLoading.set(false);
    if (!page || page->page.docs.isEmpty()) co_return std::nullopt;
    const AccountModel first = page->page.docs.first();
    if (first.id.value_or(QString()).isEmpty()) co_return std::nullopt;
    co_return first;
}

// Brings the stored price to the chosen price mode. Where the helper gives a tax of 18, a price of
// 100 stored as Exclusive stays 100 in Exclusive mode and becomes 118 in Inclusive mode; 118
// stored as inclusive becomes 100 or stays 118.
sale_model::ItemLine ImportSalesFromExcelController::getItemLine(double quantity) const {
    const ProductModel& product = selectedProduct.value();
    const ProductVariationModel& variation = selectedVariation.value();
    const double price = variation.salePriceInc.value_or(0.0);
    const bool exclusive = priceTaxType.value() == QLatin1String("Exclusive");
    double tax = 0.0;
    double unit = price;
    if (product.salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive")) {
        tax = tax_helpers::getProductTaxAmountFromExcTax(product.taxScheme.get(), gstType.value(), price);
        unit = exclusive ? price : price + tax;
    } else {
        tax = tax_helpers::getProductTaxAmountFromIncTax(product.taxScheme.get(), gstType.value(), price);
        unit = exclusive ? price - tax : price;
    }
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = quantity;
    // These four prices start out equal. `getSaleModel` reads only the one before discount and
    // then rewrites all four, together with `itemTax`.
    line.unitPriceBeforeDiscount = unit;
    line.unitPrice = unit;
    line.unitPriceIncTax = unit;
    line.unitPriceExcTax = unit;
    line.itemTax = tax * quantity;
    line.unitMrp = variation.mrpInc.value_or(0.0);
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0.0);
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0.0;
    line.sellLineNote = QString();
    line.isHidden = false;
    return line;
}

// Prices the draft's lines and fills in the complete sale. Gives nullopt for a draft without
// lines, a customer without an id, a date that does not parse, or when no line has a quantity
// above 0.
std::optional<SaleModel> ImportSalesFromExcelController::getSaleModel(const SaleModel& draft, int rowIndex) {
    const QString row = QString::number(rowIndex + 1);
    const QList<sale_model::ItemLine> lines = draft.itemLines.value_or(QList<sale_model::ItemLine>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error,
                   QStringLiteral("Can't continue with empty cart for ") + row + QStringLiteral("th Row"));
        return std::nullopt;
    }
    const AccountModel customer = draft.customer ? *draft.customer : AccountModel{};
    if (customer.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a customer for ") + row + QStringLiteral("th Row"));
        return std::nullopt;
    }
    isLoading.set(true);
    const QString treatment = gstType.value();
    const bool exclusive = priceTaxType.value() == QLatin1String("Exclusive");
    double total = 0.0;
    double taxTotal = 0.0;
    sale_model::TaxData taxData;
    QList<sale_model::ItemLine> priced;
    for (const sale_model::ItemLine& line : lines) {
        const double q = line.quantity.value_or(0.0);
        if (!(q > 0)) continue;  // also drops a quantity that is not a number
        const double discount = line.lineDiscountAmount.value_or(0.0);
        // From here `a` is the unit price after discount, `e` the tax in one unit, `d` the tax of
        // the line and `g` its taxable amount. Without GST the last three add nothing.
        double a = line.unitPriceBeforeDiscount.value_or(0.0) - discount;
        double e = 0.0;
        double d = 0.0;
        if (isImportGstTreatment(treatment)) {
            const ProductModel product = line.product ? *line.product : ProductModel{};
            const double r = product.taxScheme ? product.taxScheme->value.value_or(0.0) : 0.0;
            double g = 0.0;
            if (exclusive) {
                // Tax comes on top: at 100, 18 percent and quantity 2, `e` is 18, `d` is 36 and
                // `g` is 200. `g` must be taken before `a` grows to 118.
                e = a * r / 100;
                d = e * q;
                g = a * q;
                a = a + e;
            } else {
                // Tax is taken out of the price: 118 at 18 percent gives 118 - 11800 / 118 = 18.
                // For quantity 2, `d` is 36 and `g` is 200, the same as in the exclusive case.
                e = a - a * 100 / (r + 100);
                d = e * q;
                g = (a - e) * q;
            }
            const QString taxId = product.taxId.value_or(QString());
            bool merged = false;
            // Lines with the same tax id share one entry and add up; the entry keeps the
            // percentage of the line that opened it.
            for (sale_model::TaxIdSummary& entry : taxData.taxIdSummary)
                if (entry.taxId.value_or(QString()) == taxId) {
                    entry.taxableAmount = entry.taxableAmount.value_or(0.0) + g;
                    entry.taxAmount = entry.taxAmount.value_or(0.0) + d;
                    merged = true;
                    break;
                }
            if (!merged) {
                sale_model::TaxIdSummary entry;
                entry.taxId = taxId;
                entry.taxPercentage = r;
                entry.taxableAmount = g;
                entry.taxAmount = d;
                taxData.taxIdSummary.append(entry);
            }
        }
        sale_model::ItemLine rebuilt = line;
        // The discount is added back so that this price less the discount still equals
        // `unitPrice`.
        rebuilt.unitPriceBeforeDiscount = a + discount;
        rebuilt.unitPrice = a;
        rebuilt.unitPriceIncTax = a;
        // `a` contains the tax in both modes by now, so subtracting `e` gives the net price: 118 -
        // 18 = 100.
        rebuilt.unitPriceExcTax = a - e;
        rebuilt.itemTax = d;
        priced.append(rebuilt);
        taxTotal += d;
        // Under GST the total includes tax in both modes; the line in the example adds 236, with
        // 36 of it in `taxTotal`.
        total += a * q;
    }

    // The field must match this format exactly; 2024-01-05 gives an invalid date. This exit has to
    // reset `isLoading` itself, as it was set above.
    const QDate date = QDate::fromString(dateController.text.value(), QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid()) {
        isLoading.set(false);
        qDebug() << "sale import: the date" << dateController.text.value() << "does not read as dd-MM-yyyy";
        return std::nullopt;
    }
    const QTime now = timing::now().time();

    if (isImportGstTreatment(treatment)) {
        taxData.taxMode = QStringLiteral("GST");
        taxData.customerTreatment = QStringLiteral("B2C");
        taxData.totalTaxAmount = taxTotal;
        // For the example line this is 236 - 36 = 200, the taxable amount already held in its
        // summary entry.
        taxData.totalTaxableAmount = total - taxTotal;
        taxData.placeOfSupply = customer.address ? customer.address->state : std::nullopt;
        taxData.stateCode = customer.address ? customer.address->stateCode : std::nullopt;
        taxData.taxTreatment = treatment;
        // Groups by rate, not by tax id: two ids at 18 percent with taxes of 36 and 9 become one
        // entry of 45. Comparing doubles exactly works because the rates are copied, not computed.
        QList<std::pair<double, double>> byRate;  // rate, tax; in order of first appearance
        for (const sale_model::TaxIdSummary& entry : taxData.taxIdSummary) {
            const double p = entry.taxPercentage.value_or(0.0);
            auto it = std::find_if(byRate.begin(), byRate.end(), [p](const auto& r) { return r.first == p; });
            if (it == byRate.end())
                byRate.append({p, entry.taxAmount.value_or(0.0)});
            else
                it->second += entry.taxAmount.value_or(0.0);
        }
        for (const auto& [p, amount] : byRate) {
            // A tax of 36 at 18 percent becomes SGST 18 at 9 percent and CGST 18 at 9 percent;
            // under IGST it stays one line of 36 at 18 percent.
            if (treatment == QLatin1String("LGST")) {
                for (const char* title : {"SGST", "CGST"}) {
                    sale_model::TaxLine half;
                    half.title = QString::fromLatin1(title);
                    half.amount = amount / 2;
                    half.percentage = p / 2;
                    taxData.taxLines.append(half);
                }
            } else {
                sale_model::TaxLine whole;
                whole.title = QStringLiteral("IGST");
                whole.amount = amount;
                whole.percentage = p;
                taxData.taxLines.append(whole);
            }
        }
    } else {
        taxData.taxIdSummary.clear();
        taxData.totalTaxAmount = 0.0;
        // Outside GST no tax was split out, so the whole total is given as the taxable amount.
        taxData.totalTaxableAmount = total;
    }

    SessionState* session = SessionState::current();
    const BusinessModel business = session ? session->business.value() : BusinessModel{};
    SaleModel sale;
    sale.isPaid = false;
    sale.isQuotation = false;
    sale.isSaleReturn = false;
    sale.isForRepair = false;
    sale.paymentStatus = QStringLiteral("due");
    sale.status = QStringLiteral("final");
    sale.saleType = QStringLiteral("Sales");
    // The chosen day gets the present time of day, cut to the minute.
    sale.saleDate = QDateTime(date, QTime(now.hour(), now.minute()));
    sale.business = business.id;
    sale.location = location.value().id;
    sale.financialYear = business.financialYear ? business.financialYear->id : std::nullopt;
    sale.customer = customer;
    sale.dayRegister = dayRegister.value();
    sale.gstType = treatment;
    sale.voucherSeries = voucherSeriesId.value();
    sale.staffNote = QString();
    sale.itemLines = priced;
    sale.paymentLines = QList<TransactionModel>{};
    sale.amoundPaid = 0.0;
    sale.finalTotal = total;
    sale.taxValue = taxTotal;
    sale.taxableValue = total - taxTotal;
    sale.discount = 0.0;
    sale.dueAmount = 0.0;
    sale.roundOffAmount = 0.0;
    sale.taxData = taxData;
    isLoading.set(false);
    // Every line had a quantity of 0, below 0 or not a number. The caller then lists the row as an
    // error instead of adding a sale without lines.
    if (priced.isEmpty()) return std::nullopt;
    return sale;
}

// Posts the pending sales in order with a pause before each. A failed post is noted and the loop
// goes on; that sale stays pending and is posted again at the next press.
QCoro::Task<> ImportSalesFromExcelController::saveSaleHandler() {
    // One run at a time: a second press would post every pending sale again.
    if (isSaving.value()) co_return;
    QPointer<ImportSalesFromExcelController> self(this);
    isSaving.set(true);
    const quint64 run = m_generation;
    // The loop works on a copy, so its indexes stay valid while it waits. `saved` collects
    // positions in this copy, and the number in the messages is the position plus 1, not the sheet
    // row.
    const QList<SaleModel> toPost = pendingSales.value();
    QList<int> saved;
    for (int k = 0; k < toPost.size(); ++k) {
        const QString n = QString::number(k + 1);
        isLoading.set(true);
        // `bounded(1, 4)` leaves out 4, so the pause is 1, 2 or 3 seconds before scaling, unless
        // `postPauseMs` supplies it.
        const int pause = postPauseMs ? postPauseMs() : 1000 * int(QRandomGenerator::global()->bounded(1, 4));
        co_await QCoro::sleepFor(std::chrono::milliseconds(timing::scaled(pause)));
        // Breaks rather than returns, so that a controller that still exists gets its `isSaving`
        // flag reset below.
        if (!self || m_closing || run != m_generation) break;
        auto post = PosServices::postSale(toPost.at(k));
        const std::optional<SaleModel> answer = co_await std::move(post);
        // A sale the server kept joins the session's list even when the screen has gone meanwhile.
        if (answer)
            if (auto* sales = Registry::instance().findIfRegistered<SalesController>()) sales->sales.insert(0, *answer);
        if (!self) co_return;
        isLoading.set(false);
        if (!answer) {
            errorMessages.append(n + QStringLiteral(":> Sale has not been saved"));
        } else {
            savedSales.append(toPost.at(k));
            saved.append(k);
            const AccountModel customer = answer->customer ? *answer->customer : AccountModel{};
            auto message = documents_kit::customer_message::sendLocalWhatsAppMessage(
                customer.phone, answer->invoiceNo.value_or(QString()), customer.name.value_or(QString()), answer->uId,
                answer->finalTotal.value_or(0.0), answer->discount.value_or(0.0), answer->subTotal.value_or(0.0));
            Q_UNUSED(message);
            snackbarV2(AlertType::success, n + QStringLiteral(":> Sale has been saved successfully"));
        }
        if (m_closing) break;  // the screen is closing: stop after the post in flight
    }
    if (!self) co_return;
    isLoading.set(false);
    // After a newer Generate the list holds other sales and the positions no longer fit, so
    // nothing is removed. Otherwise removal runs from the back: with 0 and 2 saved, 2 goes first,
    // as removing 0 would shift it to 1.
    if (run == m_generation)
        for (auto it = saved.crbegin(); it != saved.crend(); ++it) pendingSales.removeAt(*it);
    isSaving.set(false);
}

}  // namespace kemora
