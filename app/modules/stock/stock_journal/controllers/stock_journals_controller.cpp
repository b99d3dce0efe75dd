/*
 * Runs the stock journal list and turns a journal into a delivery challan, which is previewed,
 * shared as a PDF or printed. For a challan, getSaleData recasts the journal as a sale, so the
 * invoice templates and the invoice printer can serve it unchanged. Preview and print both take
 * the design from challanTemplateId and the copies from selectedPrintTypes; the preview leaves its
 * pages in challanPages, where openPdfHandler picks one up. Work that waits on the server or
 * printer copies the journal first, because a page load may replace the list meanwhile.
 */
#include "app/modules/stock/stock_journal/controllers/stock_journals_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/stock/kit/controllers/stock_voucher_list.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

using stock_journal_voucher_model::kConsumed;
using stock_journal_voucher_model::kGenerated;

// Returns a copy, so the caller does not depend on the session's list staying as it is. An empty
// id finds nothing, even if a stored location has no id itself.
std::optional<LocationModel> journalSessionLocation(const QString& id) {
    if (const SessionState* s = SessionState::current())
        for (const LocationModel& l : s->allLocations)
            if (l.id.value_or(QString()) == id && !id.isEmpty()) return l;
    return std::nullopt;
}

}  // namespace

// A journal from "Main Store" to a place the session does not know reads "Main Store => N/A". A
// known place without a name gives empty text, not "N/A".
QString journalLocationsText(const StockJournalVoucherModel& j) {
    auto name = [](const std::optional<QString>& id) {
        const std::optional<LocationModel> l = journalSessionLocation(id.value_or(QString()));
        return l ? l->name.value_or(QString()) : QStringLiteral("N/A");
    };
    return name(j.consumedLocation) + QStringLiteral(" => ") + name(j.generatedLocation);
}

QList<GridColumn> stockJournalColumns() {
    GridColumn amount = percentColumn("amount", "Amount", GridColumnKind::text, 10);
    amount.titleAlignment = Qt::AlignCenter;
    return stockVoucherColumns({percentColumn("sgl", "S/G", GridColumnKind::text, 10)}, amount);
}

GridRow stockJournalRow(const QList<GridColumn>& columns, const StockJournalVoucherModel& j, int position) {
    const QString id = j.id.value_or(QString());
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("date"), j.date ? j.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
         {QStringLiteral("voucherNo"), j.voucherNo.value_or(QString())},
         {QStringLiteral("sgl"), journalLocationsText(j)},
         {QStringLiteral("narration"), j.narration ? *j.narration : QStringLiteral("N/A")},
         {QStringLiteral("amount"), j.totalConsumedQuantity ? QVariant(*j.totalConsumedQuantity) : QVariant()},
         {QStringLiteral("action"), QString()}});
}

// Location, decimals and design are read from the session once, here; later changes in the session
// do not reach them through this code.
StockJournalsController::StockJournalsController(QObject* parent) : Controller(parent) {
    if (const SessionState* s = SessionState::current()) {
        locationId = s->selectedLocation.value().id.value_or(QString());
        decimals = s->decimal.value();
        selectedDesign.set(s->defaultInvoiceTemplateId.value());
    }
    // One copy type, the last of challanTypes, starts out ticked, so a challan can be rendered
    // without a choice first.
    selectedPrintTypes.assign({challanTypes().last()});
    isLoading.subscribe(this, [this] { grid.tableLoading.set(isLoading.value()); });
    grid.tableLoading.set(true);
}

void StockJournalsController::onInit() {
    getTableHead();
    fire(getData(pageNo(), limit()));
}

void StockJournalsController::getTableHead() {
    grid.tableColumns = stockJournalColumns();
}

QCoro::Task<> StockJournalsController::getData(int page, int size) {
    co_await loadStockVoucherPage(
        this, &StockJournalsController::journals, &StockJournalsController::m_load, [this, page, size] {
            return InventoryServices::getStockJournalVouchers(QString::number(size), locationId, QString::number(page));
        });
}

// The pointer leads into the loaded list and holds only until that list changes. Use it at once or
// copy the record before any wait, as changeDesignHandler and challanPrintHandler do.
const StockJournalVoucherModel* StockJournalsController::journal(const QString& id) const {
    for (const StockJournalVoucherModel& j : journals)
        if (j.id.value_or(QString()) == id) return &j;
    return nullptr;
}

void StockJournalsController::openForm(const QString& id) {
    // A new voucher passes an empty third value, so the form's arguments have three entries in
    // both cases.
    if (id.isEmpty())
        documents_kit::document_actions::openRoute(kFormRoute, QVariantList{kFormRoute, false, QVariant()});
    else
        documents_kit::document_actions::openRoute(kFormRoute, QVariantList{kFormRoute, true, id});
}

void StockJournalsController::deleteHandler(const QString& id) {
    // Three things end this silently: a row without an id, a user without the delete permission,
    // and no confirm hook to ask the question with.
    if (id.isEmpty() || !documents_kit::document_actions::permitted(QStringLiteral("Delete Stock Journals")) ||
        !documents_kit::document_actions::confirm)
        return;
    // The pointer is used only to build the question's text; the delete itself carries the id by
    // value, since the list may have changed by the time the user answers.
    const StockJournalVoucherModel* j = journal(id);
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are You Sure Want To Delete? #") + (j ? j->voucherNo.value_or(QString()) : QString()),
        [this, id] { return deleteNow(id); }, true);
}

QCoro::Task<bool> StockJournalsController::deleteNow(QString id) {
    QPointer<StockJournalsController> self(this);
    const bool deleted = co_await InventoryServices::deleteStockJournalVoucher(id);
    // The page is loaded again whatever the server answered, and before the result is returned, so
    // the caller learns the outcome after the list is up to date.
    if (self) co_await self->getData(self->pageNo(), self->limit());
    co_return deleted;
}

// A registered print controller comes first, then one that is already a child of this controller;
// only when neither exists is a new one made, with this controller handed to it.
PrintInvoiceControllerV2* StockJournalsController::printer() {
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    return findChild<PrintInvoiceControllerV2*>() ? findChild<PrintInvoiceControllerV2*>()
                                                  : documents_kit::newPrintInvoiceController(this);
}

// Rendering is started without waiting for it, so the dialog can open at once while pages are
// still being added to challanPages. In a small window, or with no dialog hook, only the rendering
// happens.
QCoro::Task<> StockJournalsController::createDeliveryChallanHandler(StockJournalVoucherModel j) {
    QPointer<StockJournalsController> self(this);
    const QString id = j.id.value_or(QString());
    fire(changeDesignHandler(id));
    if ((isSmallWindow && isSmallWindow()) || !openChallanDialog) co_return;
    co_await openChallanDialog(this, id);
}

// Types are compared by printType alone, so two models with the same text count as one tick.
bool StockJournalsController::isTicked(const PrintTypeModel& type) const {
    for (const PrintTypeModel& t : selectedPrintTypes)
        if (t.printType == type.printType) return true;
    return false;
}

// Does nothing when the tick already stands as asked, which keeps duplicates out. New ticks go to
// the end, so the list keeps the ticked order that rendering and printing follow.
void StockJournalsController::togglePrintType(const PrintTypeModel& type, bool ticked) {
    if (ticked == isTicked(type)) return;
    if (ticked) {
        selectedPrintTypes.append(type);
        return;
    }
    for (qsizetype i = 0; i < selectedPrintTypes.size(); ++i)
        if (selectedPrintTypes.at(i).printType == type.printType) {
            // Returning right after the removal matters, because the indexes behind it have
            // shifted.
            selectedPrintTypes.removeAt(i);
            return;
        }
}

QCoro::Task<> StockJournalsController::changeDesignHandler(QString journalId) {
    QPointer<StockJournalsController> self(this);
    // Each call takes a new number and clears the pages, so changing the design or the ticks while
    // a rendering is under way retires the older one. Early exits below leave the preview empty.
    const quint64 render = ++m_render;
    challanPages.clear();
    const StockJournalVoucherModel* found = journal(journalId);
    const SessionState* s = SessionState::current();
    if (!found || !s || s->invoiceTemplateList.isEmpty()) co_return;
    // The journal's two places must be the business's: the challan names them.
    if (!journalSessionLocation(found->consumedLocation.value_or(QString())) ||
        !journalSessionLocation(found->generatedLocation.value_or(QString())))
        co_return;
    // Journal, template and types are copied before the first wait: a page load, a new design or a
    // changed tick then cannot alter a rendering halfway through.
    const StockJournalVoucherModel j = *found;
    const QString templateId = challanTemplateId();
    const QList<PrintTypeModel> types = selectedPrintTypes.value();
    for (const PrintTypeModel& type : types) {
        const DocumentBytes document =
            co_await printer()->getInvoiceTemplate(templateId, true, getSaleData(j, type), type.printType);
        // A newer rendering took over while this one waited: its pages are the ones kept.
        if (!self || render != m_render) co_return;
        // A copy that failed is skipped, so challanPages can hold fewer pages than there are
        // ticked types, and a page's position does not tell its type.
        if (document.ok()) challanPages.append(document.bytes);
    }
}

// The chosen design counts only while the session still lists it. With templates "a" and "b",
// choosing "b" gives "b", while an unknown or empty choice gives "a", the first. Without a session
// or templates the choice is returned as it is.
QString StockJournalsController::challanTemplateId() const {
    const SessionState* s = SessionState::current();
    if (!s || s->invoiceTemplateList.isEmpty()) return selectedDesign.value();
    for (const TemplateModel& t : s->invoiceTemplateList)
        if (t.id.value_or(QString()) == selectedDesign.value() && !selectedDesign.value().isEmpty())
            return selectedDesign.value();
    return s->invoiceTemplateList.at(0).id.value_or(QString());
}

// Builds a fresh sale for one copy type, as the type decides which lines go in. The receiving
// place plays the customer and the giving place the sale's location. Nothing is stored, so preview
// and print can both call it freely.
SaleModel StockJournalsController::getSaleData(const StockJournalVoucherModel& j, const PrintTypeModel& type) {
    const std::optional<LocationModel> recipient = journalSessionLocation(j.generatedLocation.value_or(QString()));
    const bool asReport = type.printType == QLatin1String("Stock Journal");
    QList<sale_model::ItemLine> lines;
    for (const auto& line : j.itemLines) {
        const QString side = line.actionType.value_or(QString());
        const bool consumed = side == kConsumed;
        // The "Stock Journal" copy lists both sides; the other copies list only the generated
        // lines. Lines with any other or no action type are left out.
        if (!(side == kGenerated || (consumed && asReport))) continue;
        // In the "Stock Journal" copy a consumed line of 3 at 50 goes in as -3 and -50, while a
        // generated one keeps 3 and 50, so the two sides can be told apart.
        const double sign = consumed ? -1 : 1;
        sale_model::ItemLine s;
        s.product = line.product;
        s.variationId = line.variation;
        s.quantity = sign * line.quantity.value_or(0);
        s.unitPrice = sign * line.unitPrice.value_or(0);
        s.unitPriceBeforeDiscount = 0;
        s.unitMrp = 0;
        s.lineDiscountAmount = 0;
        s.unitPriceIncTax = 0;
        s.unitPriceExcTax = 0;
        s.itemTax = 0;
        s.lineDiscountType = QString();
        s.sellLineNote = QString();
        lines << s;
    }
    // Within one place the amount is the value gained: 500 generated from 420 consumed gives 80.
    // Between two places it is the consumed value, 420. Two missing ids compare equal and count as
    // one place.
    const bool sameLocation = j.consumedLocation.value_or(QString()) == j.generatedLocation.value_or(QString());
    const double amount = sameLocation ? j.totalGeneratedValue.value_or(0) - j.totalConsumedValue.value_or(0)
                                       : j.totalConsumedValue.value_or(0);
    AccountModel customer;
    account_model::Address address;
    // When the receiving place is not in the session, the customer and its address stay blank and
    // the rest of the sale is still filled.
    if (recipient) {
        customer.name = recipient->name.value_or(QString());
        customer.phone = recipient->contactNo;
        customer.mailId = recipient->mailId;
        customer.gstin = recipient->taxNo;
        const location_model::Address place = recipient->address ? *recipient->address : location_model::Address{};
        // Building "12", lines "High Street" and "Ward 4" and landmark "Park" give "12 - High
        // Street, Ward 4, Park"; a missing part is joined as empty text.
        address.address = place.buildingNo.value_or(QString()) + QStringLiteral(" - ") +
                          place.address1.value_or(QString()) + QStringLiteral(", ") +
                          place.address2.value_or(QString()) + QStringLiteral(", ") +
                          place.landmark.value_or(QString());
        address.state = place.state;
        address.stateCode = place.stateCode;
        address.country = place.country;
        address.pinCode = place.pincode;
    }
    customer.address = address;
    SaleModel sale;
    sale.id = j.id;
    sale.business = j.business;
    sale.invoiceNo = j.voucherNo;
    sale.saleDate = j.date;
    sale.location = j.consumedLocation;
    sale.customer = customer;
    sale.itemLines = lines;
    sale.saleType = QStringLiteral("Sales");
    sale.status = QStringLiteral("final");
    sale.paymentStatus = QStringLiteral("due");
    sale.isPaid = false;
    sale.isQuotation = false;
    sale.isSaleReturn = false;
    sale.taxableValue = amount;
    sale.finalTotal = amount;
    sale.discount = 0;
    sale.taxValue = 0;
    sale.dueAmount = 0;
    sale.roundOffAmount = 0;
    return sale;
}

QCoro::Task<> StockJournalsController::challanPrintHandler(QString journalId) {
    QPointer<StockJournalsController> self(this);
    // The dialog closes before the checks, so it is gone even when the warning about print types
    // follows.
    if (closeChallanDialog) closeChallanDialog();
    if (selectedPrintTypes.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please select atleast one print type"));
        co_return;
    }
    const StockJournalVoucherModel* found = journal(journalId);
    if (!found) co_return;
    // Copied like the types below it: printing waits between copies, and the list or the ticks may
    // change in that time.
    const StockJournalVoucherModel j = *found;
    const QList<PrintTypeModel> types = selectedPrintTypes.value();
    // The template previewed is the one printed.
    const QString design = challanTemplateId();
    // One copy after the other, in the ticked order: each printer takes them in that order.
    for (const PrintTypeModel& type : types) {
        // Built anew for each copy, since the lines differ by print type. The printCopy hook, when
        // set, takes the place of the print controller.
        const SaleModel sale = getSaleData(j, type);
        if (printCopy)
            co_await printCopy(sale, design, type.printType);
        else
            co_await printer()->printInvoice(sale, {}, design, type.printType);
        // Tested after every copy, because the next round uses members again.
        if (!self) co_return;
    }
}

// Shares the last page in challanPages, that of the last ticked type that rendered. With no pages,
// for instance before the first one is ready, nothing is shared. The missing hook stops a debug
// build, while a release build just returns.
void StockJournalsController::openPdfHandler(const QString& voucherNo) {
    Q_ASSERT(sharePdf);
    if (challanPages.isEmpty() || !sharePdf) return;
    sharePdf(challanPages.at(challanPages.size() - 1),
             QStringLiteral("Delivery Challan-") + voucherNo + QStringLiteral(".pdf"));
}

}  // namespace kemora
