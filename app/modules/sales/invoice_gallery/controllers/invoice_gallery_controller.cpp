/*
 * Drives the template gallery: it loads the templates of a chosen kind, a few records to try them
 * with, and passes a template with one record to the designer. The chosen kind, generation and
 * source decide what is asked for; a change of kind reloads templates and then samples, a change
 * of source the templates alone. Most work runs in coroutines that can outlive the page, so they
 * hold a QPointer to the controller and test it after a wait before touching members. Template
 * loads are also numbered, so that a late answer cannot replace a newer one.
 */
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/data/models/barcode_item_model.h"
#include "app/data/models/pagination_model.h"
#include "app/helpers/list_reload.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/documents/kit/controllers/template_list_sync.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/vouchers/kit/controllers/journal_controller.h"
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

constexpr const char* kInvoiceGalleryRoute = "/invoice-gallery";

template <class T>
QList<T> firstGallerySamples(const QList<T>& list) {
    // mid() accepts a list shorter than the limit and then returns all of it.
    return list.mid(0, InvoiceGalleryController::kMaxSamples);
}

// Registers the list controller when missing (its first lookup belongs to the gallery's page) and
// builds it.
template <class T>
T* gallerySampleSource() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<T>();
    return r.find<T>();
}

// Starts a reload of `list` and waits for it to end, at most the gallery's cap; then the records of
// the page it holds (a late answer is not picked up).
template <class T>
QCoro::Task<QList<T>> galleryLoadedPage(ListReload* list, std::function<void()> reload,
                                        std::function<QList<T>()> rows) {
    // The guard watches the source's list and not the gallery: `rows` reads from the source
    // controller and must not be called if its list went away during the wait. The gallery checks
    // itself afterwards.
    QPointer<ListReload> guard(list);
    reload();
    co_await list->nextLoadEnded(InvoiceGalleryController::sampleLoadCapMs);
    if (!guard) co_return QList<T>{};
    co_return firstGallerySamples(rows());
}

// A missing or invalid time gives an empty text. The change to local time can move the day: 20:00
// UTC on the 1st is shown as the 2nd at UTC+5:30.
QString galleryDayText(const std::optional<QDateTime>& at) {
    return at && at->isValid() ? at->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A missing amount gives an empty text, while a real zero shows as "0".
QString galleryAmountText(const std::optional<double>& v) {
    return v ? QString::number(*v) : QString();
}

QString galleryCustomerName(const Box<AccountModel>& customer) {
    return customer ? customer->name.value_or(QString()) : QString();
}

// A product without variations yields an empty one, so callers find a missing price and never
// index an empty list.
ProductVariationModel galleryFirstLine(const ProductModel& p) {
    return p.variationLines && !p.variationLines->isEmpty() ? p.variationLines->first() : ProductVariationModel{};
}

}  // namespace

// The arguments are read only if the gallery is the current route, as otherwise they would belong
// to another page. They must be read before getData, because the generation they set goes into its
// first query.
void InvoiceGalleryController::onInit() {
    if (Navigator* nav = Navigator::instance(); nav && nav->currentName() == QLatin1String(kInvoiceGalleryRoute))
        readArguments(nav->currentArguments());
    auto task = getData();
    Q_UNUSED(task);
}

// The first argument selects the generation: [true] means version 2, [false] version 1. With no
// list, an empty one or a null first entry, the present value stays.
void InvoiceGalleryController::readArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty() || list.first().isNull()) return;
    isVersion2.set(list.first().toBool());
}

// An index that matches no kind falls back to Invoice, so callers always have a kind to work with.
TemplateTypes InvoiceGalleryController::selectedKind() const {
    return template_types::at(selectedType.value()).value_or(TemplateTypes::Invoice);
}

QList<QPair<QString, QString>> InvoiceGalleryController::queryTail() const {
    return {{QStringLiteral("type"), template_types::name(selectedKind())},
            {QStringLiteral("version"), isVersion2.value() ? QStringLiteral("2") : QStringLiteral("1")}};
}

// A name that is no known kind gives an empty text, not the name itself.
QString InvoiceGalleryController::getCategoryName(const QString& kindName) {
    const std::optional<TemplateTypes> kind = template_types::fromName(kindName);
    return kind ? template_types::shownName(*kind) : QString();
}

QCoro::Task<> InvoiceGalleryController::getTemplate() {
    QPointer<InvoiceGalleryController> self(this);
    // If run 3 is still waiting when run 4 starts, its answer finds m_templateLoad at 4 and is
    // dropped, so the order in which answers arrive does not matter.
    const quint64 run = ++m_templateLoad;
    isLoading.set(true);
    QueryParams query;
    for (const auto& [key, value] : queryTail()) query.add(key, value);
    // Fixed before the wait, because the user may switch the source meanwhile and the answer has
    // to go into the list it was asked for.
    const bool online = templateSource.value() == 1;
    const std::optional<QList<TemplateModel>> list = online ? co_await DesignStudioServices::getAllTemplate(query)
                                                            : co_await DesignStudioServices::getOwnTemplate(query);
    // A load started later (another kind or source) owns the lists and the loading mark.
    if (!self || run != m_templateLoad) co_return;
    // Without an answer the templates already shown stay, but the loading mark still ends.
    if (list) (online ? onlineTemplates : offlineTemplates).assign(*list);
    isLoading.set(false);
}

// The kind for the samples is read after the templates have arrived, so a kind chosen during that
// wait is the one whose samples are loaded.
QCoro::Task<> InvoiceGalleryController::getData() {
    QPointer<InvoiceGalleryController> self(this);
    isLoading.set(true);
    co_await getTemplate();
    if (!self) co_return;
    // The grid shows again (getTemplate ended the loading mark) while the samples load.
    co_await loadSamples(selectedKind());
}

// Fills the sample lists of one kind and leaves the others as they are. Sales and products are
// copied from a controller that is already registered, without starting a load. Job sheets and
// vouchers create their source if needed and reload it. Purchases and KOTs come through functions
// set from outside; where one is unset, the old samples stay.
QCoro::Task<> InvoiceGalleryController::loadSamples(TemplateTypes kind) {
    QPointer<InvoiceGalleryController> self(this);
    switch (kind) {
        case TemplateTypes::Invoice:
        case TemplateTypes::InvoicePos:
            if (auto* sales = Registry::instance().findIfRegistered<SalesController>())
                sampleSales.assign(firstGallerySamples(sales->sales.value()));
            break;
        case TemplateTypes::Barcode:
            if (auto* products = Registry::instance().findIfRegistered<InventryController>())
                sampleProducts.assign(firstGallerySamples(products->productList.value()));
            break;
        case TemplateTypes::JobSheet:
        case TemplateTypes::JobSheetLabel: {
            RepairsController* c = gallerySampleSource<RepairsController>();
            if (!c) break;
            // The lambdas hold a bare pointer: the first runs at once, the second only if the
            // source's list is still there after the wait. A page that never arrived counts as no
            // rows.
            const QList<JobSheetModel> rows = co_await galleryLoadedPage<JobSheetModel>(
                c->list, [c] { c->getJobSheets(); },
                [c] { return c->samplePage ? c->samplePage->docs : QList<JobSheetModel>{}; });
            if (self) sampleJobSheets.assign(rows);
            break;
        }
        case TemplateTypes::PurchaseVoucher: {
            const SampleList source = purchaseSamples ? purchaseSamples() : SampleList{};
            if (!source.list) break;
            const QList<PurchaseModel> rows =
                co_await galleryLoadedPage<PurchaseModel>(source.list, source.reload, source.rows);
            if (self) samplePurchases.assign(rows);
            break;
        }
        case TemplateTypes::Voucher: {
            // The three voucher lists load one after another, so their waits add up: if all of
            // them reach the cap, the journals come after three times that span. The gallery is
            // tested after each wait because the next step writes to its members.
            if (PaymentsController* c = gallerySampleSource<PaymentsController>()) {
                const QList<VoucherModel> rows = co_await galleryLoadedPage<VoucherModel>(
                    c->list, [c] { c->getVouchers(); }, [c] { return c->vouchers.value(); });
                if (!self) co_return;
                samplePayments.assign(rows);
            }
            if (ReceiptsController* c = gallerySampleSource<ReceiptsController>()) {
                const QList<VoucherModel> rows = co_await galleryLoadedPage<VoucherModel>(
                    c->list, [c] { c->getVouchers(); }, [c] { return c->vouchers.value(); });
                if (!self) co_return;
                sampleReceipts.assign(rows);
            }
            if (JournalController* c = gallerySampleSource<JournalController>()) {
                const QList<VoucherModel> rows = co_await galleryLoadedPage<VoucherModel>(
                    c->list, [c] { c->getVouchers(); }, [c] { return c->vouchers.value(); });
                if (!self) co_return;
                sampleJournals.assign(rows);
            }
            break;
        }
        case TemplateTypes::KOT:
        case TemplateTypes::KotPos: {
            if (!kotSamples) break;
            const std::optional<QList<KotModel>> kots = co_await kotSamples();
            // No answer keeps the earlier samples, while an empty answer clears them.
            if (self && kots) sampleKots.assign(firstGallerySamples(*kots));
            break;
        }
    }
}

QCoro::Task<> InvoiceGalleryController::selectTypeHandler(int index) {
    // Tested before anything is changed, so a wrong index leaves both the selection and the lists
    // alone.
    if (!template_types::at(index)) co_return;
    selectedType.set(index);
    co_await getData();
}

// The samples depend on the kind and not on the source, so only the templates are loaded again.
QCoro::Task<> InvoiceGalleryController::selectSourceHandler(int index) {
    isLoading.set(true);
    // Any index other than 1 becomes 0, the own templates; getTemplate asks online for exactly 1.
    templateSource.set(index == 1 ? 1 : 0);
    co_await changeOfflineHandler();
}

QCoro::Task<> InvoiceGalleryController::changeOfflineHandler() {
    co_await getTemplate();
}

QCoro::Task<> InvoiceGalleryController::syncHandler() {
    QPointer<InvoiceGalleryController> self(this);
    isLoading.set(true);
    // The own list is asked for the kind being synced, so that its key never receives another
    // kind's templates (the shown list may belong to another kind after a change under "Online").
    const TemplateTypes kind = selectedKind();
    const TemplateListSync sync = co_await syncTemplateList(kind, isVersion2.value() ? 2 : 1, imageCacheFolder);
    if (!self) co_return;
    // The wait may have seen a change of source or kind, so the list is shown only if the user is
    // still on the own templates of the synced kind. Fetching and storing are judged apart: a list
    // that arrived but was not stored is still shown, together with the failure message.
    if (sync.fetched && templateSource.value() == 0 && kind == selectedKind()) offlineTemplates.assign(*sync.fetched);
    if (sync.stored)
        snackbarV2(AlertType::success, QStringLiteral("Syncing Success"));
    else
        snackbarV2(AlertType::error, QStringLiteral("Syncing  Failed"));
    isLoading.set(false);
}

// Waits for the user's answer but not for the work that follows: the coroutine ends while the
// request, the reload and the sync run on. The gallery may be closed while the question is open,
// so it is tested before the answer is used.
QCoro::Task<> InvoiceGalleryController::applyHandler(TemplateModel t) {
    // Q_ASSERT does nothing in a release build, so the test after it covers a missing callback
    // there.
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    QPointer<InvoiceGalleryController> self(this);
    const bool yes = co_await confirm(QStringLiteral("Are you sure want to this template is Default?"));
    if (!self || !yes) co_return;
    auto task = templateDefaultHandler(std::move(t));
    Q_UNUSED(task);
}

// The reload and the sync follow a failed request too; the result only decides whether the success
// message appears. The sync starts once the reload has ended and is not waited for.
QCoro::Task<> InvoiceGalleryController::templateDefaultHandler(TemplateModel t) {
    QPointer<InvoiceGalleryController> self(this);
    const bool ok = co_await DesignStudioServices::applyDefault(t.id.value_or(QString()),
                                                                FailText::always(QStringLiteral("failed")));
    if (!self) co_return;
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Default applied successfully"));
    co_await getData();
    if (!self) co_return;
    auto sync = syncHandler();
    Q_UNUSED(sync);
}

// Works as applyHandler does: the question is awaited, the import is started and left to run.
QCoro::Task<> InvoiceGalleryController::importHandler(TemplateModel t) {
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    QPointer<InvoiceGalleryController> self(this);
    const bool yes = co_await confirm(QStringLiteral("Are you sure want to this template import?"));
    if (!self || !yes) co_return;
    auto task = templateImportHandler(std::move(t));
    Q_UNUSED(task);
}

QCoro::Task<> InvoiceGalleryController::templateImportHandler(TemplateModel t) {
    // Has to be a named object, since it must hold the mark until the coroutine ends; a temporary
    // would let go of it at once. If an import is already going, the second call stops here
    // without a request.
    const SaveInFlight saving(this, isImporting);
    if (!saving) co_return;
    QPointer<InvoiceGalleryController> self(this);
    const bool ok =
        co_await DesignStudioServices::importTemplate(t, FailText::always(QStringLiteral("Importing Failed")));
    if (!self) co_return;
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Importing Success"));
    co_await getData();
}

void InvoiceGalleryController::selectBillModelDialog(TemplateModel t) {
    Q_ASSERT(openPicker);
    if (openPicker) openPicker(this, std::move(t));
}

void InvoiceGalleryController::viewImageDialog(QString url) {
    Q_ASSERT(openImage);
    if (openImage) openImage(std::move(url));
}

// Makes the three texts of each picker row, whose order differs by kind: sales and job sheets
// begin with their number, purchases with the supplier, vouchers and KOTs with the amount. Row n
// here must stay sample n, because handOffArguments uses the picked index on the same list;
// filtering or sorting here would open the wrong record.
QList<GalleryPickerRow> InvoiceGalleryController::pickerRows() const {
    QList<GalleryPickerRow> rows;
    switch (selectedKind()) {
        case TemplateTypes::Invoice:
        case TemplateTypes::InvoicePos:
            for (const SaleModel& s : sampleSales.value())
                rows.append(
                    {s.invoiceNo.value_or(QString()), galleryCustomerName(s.customer), galleryDayText(s.saleDate)});
            break;
        case TemplateTypes::JobSheet:
        case TemplateTypes::JobSheetLabel:
            for (const JobSheetModel& j : sampleJobSheets.value())
                rows.append(
                    {j.jobSheetNo.value_or(QString()), galleryCustomerName(j.customer), galleryDayText(j.createdAt)});
            break;
        case TemplateTypes::Barcode:
            for (const ProductModel& p : sampleProducts.value())
                rows.append({p.name.value_or(QString()), galleryAmountText(galleryFirstLine(p).salePriceInc),
                             galleryDayText(p.createdAt)});
            break;
        case TemplateTypes::PurchaseVoucher:
            for (const PurchaseModel& p : samplePurchases.value())
                rows.append(
                    {galleryCustomerName(p.supplier), p.voucherNo.value_or(QString()), galleryDayText(p.createdAt)});
            break;
        case TemplateTypes::Voucher: {
            // The tab selects the list: 0 payments, 1 receipts, 2 journals. qBound pulls other
            // values into range, so -1 reads payments and 7 journals. handOffArguments keeps the
            // same order, and the two have to change together.
            const RxList<VoucherModel>* lists[] = {&samplePayments, &sampleReceipts, &sampleJournals};
            for (const VoucherModel& v : lists[qBound(0, voucherTab.value(), 2)]->value())
                rows.append(
                    {galleryAmountText(v.finalTotal), v.voucherNo.value_or(QString()), galleryDayText(v.createdAt)});
            break;
        }
        case TemplateTypes::KOT:
        case TemplateTypes::KotPos:
            // A KOT may have no order, and its amount is then left empty.
            for (const KotModel& k : sampleKots.value())
                rows.append({k.order ? galleryAmountText(k.order->finalTotal) : QString(), k.kotNo.value_or(QString()),
                             galleryDayText(k.createdAt)});
            break;
    }
    return rows;
}

// The generation alone decides the route; the kind travels in the arguments.
QString InvoiceGalleryController::designerRoute() const {
    return isVersion2.value() ? QStringLiteral("/design-studio") : QStringLiteral("/invoice-studio");
}

// Builds what the designer receives: true, the template, the sample, the kind's name and, in most
// cases, the paper. An Invoice row gives five entries, a version 1 JobSheet four. A row outside
// the samples gives an empty list, which callers take as nothing to open. The sample has to stay
// at index 2, where wholeHandOffArguments replaces it.
QVariantList InvoiceGalleryController::handOffArguments(const TemplateModel& t, int row) const {
    const TemplateTypes kind = selectedKind();
    const bool v2 = isVersion2.value();
    // Stays invalid unless the row is found, which is how the end of the method tells success from
    // a bad row.
    QVariant sample;
    switch (kind) {
        case TemplateTypes::Invoice:
        case TemplateTypes::InvoicePos:
            if (row >= 0 && row < sampleSales.size()) sample = QVariant::fromValue(sampleSales.at(row));
            break;
        case TemplateTypes::JobSheet:
            if (row >= 0 && row < sampleJobSheets.size()) sample = QVariant::fromValue(sampleJobSheets.at(row));
            break;
        case TemplateTypes::JobSheetLabel:
            // The type of the sample depends on the generation: version 2 gets a list with one
            // BarcodeJobSheetModel, version 1 the job sheet itself.
            if (row >= 0 && row < sampleJobSheets.size())
                sample = v2 ? QVariant::fromValue(QList<BarcodeJobSheetModel>{{5, sampleJobSheets.at(row)}})
                            : QVariant::fromValue(sampleJobSheets.at(row));
            break;
        case TemplateTypes::Barcode:
            // Both generations get a list with one item, made from the product's first variation,
            // or from an empty one if it has none.
            if (row >= 0 && row < sampleProducts.size()) {
                const ProductModel& p = sampleProducts.at(row);
                sample = QVariant::fromValue(
                    QList<BarcodeItemModel>{barcode_item_model::barcodeItemFromProduct(p, galleryFirstLine(p), 5)});
            }
            break;
        case TemplateTypes::PurchaseVoucher:
            if (row >= 0 && row < samplePurchases.size()) sample = QVariant::fromValue(samplePurchases.at(row));
            break;
        case TemplateTypes::Voucher: {
            const RxList<VoucherModel>* lists[] = {&samplePayments, &sampleReceipts, &sampleJournals};
            const RxList<VoucherModel>& list = *lists[qBound(0, voucherTab.value(), 2)];
            if (row >= 0 && row < list.size()) sample = QVariant::fromValue(list.at(row));
            break;
        }
        case TemplateTypes::KOT:
        case TemplateTypes::KotPos:
            if (row >= 0 && row < sampleKots.size()) sample = QVariant::fromValue(sampleKots.at(row));
            break;
    }
    if (!sample.isValid()) return {};
    QVariantList arguments{true, QVariant::fromValue(t), sample, template_types::name(kind)};
    // The first-generation job sheet designer takes no paper.
    if (!(kind == TemplateTypes::JobSheet && !v2)) arguments.append(template_types::paper(kind));
    return arguments;
}

// For a purchase, swaps the listed record for the whole one fetched by its id; other kinds pass
// through unchanged. If the source offers no such fetch, the listed record is used. An empty
// result means that nothing should be opened.
QCoro::Task<QVariantList> InvoiceGalleryController::wholeHandOffArguments(TemplateModel t, int row) {
    QVariantList arguments = handOffArguments(t, row);
    if (arguments.isEmpty() || selectedKind() != TemplateTypes::PurchaseVoucher || !purchaseSamples)
        co_return arguments;
    const SampleList source = purchaseSamples();
    if (!source.whole) co_return arguments;
    QPointer<InvoiceGalleryController> self(this);
    // The index needs no check: a filled argument list means that handOffArguments has just found
    // this row in the same list, with no wait in between.
    const QString id = samplePurchases.at(row).id.value_or(QString());
    // Without an id no request is made, so no failure has been told yet and the message below has
    // to cover this case.
    const std::optional<PurchaseModel> whole = id.isEmpty() ? std::nullopt : co_await source.whole(id);
    if (!self) co_return {};
    // A refusal or a failure has been told by the request; an answer without the purchase is told here.
    if (!whole || whole->id.value_or(QString()).isEmpty()) {
        if (whole || id.isEmpty()) snackbarV2(AlertType::error, QStringLiteral("Purchase not found"));
        co_return {};
    }
    arguments[2] = QVariant::fromValue(*whole);
    co_return arguments;
}

void InvoiceGalleryController::pickSample(const TemplateModel& t, int row) {
    auto task = openDesigner(t, row);
    Q_UNUSED(task);
}

QCoro::Task<> InvoiceGalleryController::openDesigner(TemplateModel t, int row) {
    // Drops a second pick while the first is still fetching. The mark ends with this coroutine,
    // soon after the designer is pushed, and not when the designer closes.
    const SaveInFlight fetching(this, isFetchingSample);
    if (!fetching) co_return;
    QPointer<InvoiceGalleryController> self(this);
    // Taken before the wait, so that afterwards it can tell whether the picker is still shown. If
    // the user has closed it meanwhile, the designer does not open over whatever came next.
    const PageWatch picker;
    const QVariantList arguments = co_await wholeHandOffArguments(std::move(t), row);
    if (!self || arguments.isEmpty() || !picker.stillShown()) co_return;
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    // The picker has to close before the push; afterwards the designer would be on top and back()
    // would act on it.
    if (nav->isDialogOnTop()) nav->back();
    // The designer edits its own copy; what it saved is read back once it closes.
    auto reload = [](QPointer<InvoiceGalleryController> self, QCoro::Task<NavResult> shown) -> QCoro::Task<> {
        // The lambda captures nothing and takes its state as parameters, because those are kept in
        // the coroutine's own frame. Captures would be lost with the lambda object at the end of
        // the statement, long before the designer closes.
        co_await std::move(shown);
        if (self) co_await self->getTemplate();
    }(self, nav->pushNamed(designerRoute(), arguments));
    Q_UNUSED(reload);
}

}  // namespace kemora
