// The template gallery: the print templates of one kind at a time, the business's own ("Offline")
// or those offered for import ("Online"), of the first or second generation. From it a template
// becomes its kind's default, is imported, is stored on this machine for printing (sync), or goes
// to its designer with a real sample record of its kind.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/data/template_types.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

class ListReload;

// One row of the sample picker: what it shows.
struct GalleryPickerRow {
    QString title;
    QString subtitle;
    QString date;  // "dd-MM-yyyy", empty without a date
};

class InvoiceGalleryController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    static constexpr int kMaxSamples = 20;

    Rx<bool> isLoading{false};
    Rx<bool> isImporting{false};  // an import is on its way: another is refused
    Rx<int> templateSource{0};    // 0 "Offline" (own), 1 "Online" (offered)
    Rx<int> selectedType{0};
    const QList<TemplateTypes> templateTypes = template_types::all();
    RxList<TemplateModel> onlineTemplates;
    RxList<TemplateModel> offlineTemplates;
    RxList<SaleModel> sampleSales;
    RxList<JobSheetModel> sampleJobSheets;
    RxList<ProductModel> sampleProducts;
    RxList<PurchaseModel> samplePurchases;
    RxList<VoucherModel> samplePayments;
    RxList<VoucherModel> sampleReceipts;
    RxList<VoucherModel> sampleJournals;
    RxList<KotModel> sampleKots;
    Rx<int> voucherTab{0};  // 0 payments, 1 receipts, 2 journal vouchers
    Rx<bool> isVersion2{false};

    // Set by the binding that makes this controller: the yes/no question, the sample picker and the
    // image dialog.
    std::function<QCoro::Task<bool>(QString message)> confirm;
    std::function<void(InvoiceGalleryController*, TemplateModel)> openPicker;
    std::function<void(QString url)> openImage;
    // The kitchen tickets on show for the samples, their first load awaited at most sampleLoadCapMs;
    // nullopt when the list went meanwhile.
    std::function<QCoro::Task<std::optional<QList<KotModel>>>()> kotSamples;
    // The purchase list the purchase vouchers' samples come from (registered and built on first use)
    // and the way to ask it for its page again; no list, no samples. The list may hold lighter
    // records than a preview needs: `whole`, when set, asks for the whole purchase by its id.
    struct SampleList {
        ListReload* list = nullptr;
        std::function<void()> reload;
        std::function<QList<PurchaseModel>()> rows;  // the page's records once it has loaded
        std::function<QCoro::Task<std::optional<PurchaseModel>>(QString id)> whole;
    };
    std::function<SampleList()> purchaseSamples;
    // The two sample sources above the sales area: the point of sale and the purchases use the sales
    // area, not the other way, so the gallery names neither's controller. They are installed with the
    // route table (app/routes/session_controllers.cpp), and the binding hands them to each controller.
    struct SampleSources {
        std::function<QCoro::Task<std::optional<QList<KotModel>>>()> kots;
        std::function<SampleList()> purchases;
    };
    static inline SampleSources installedSamples;
    // How long a sample list's first load is awaited at most, in ms (not scaled); a test knob.
    static inline int sampleLoadCapMs = 5000;
    // Where sync stores the templates' pictures (empty: the documents' own cache); a test knob.
    static inline QString imageCacheFolder;

    void onInit() override;
    // The generation flag from the route's arguments: [true] is the second generation; none,
    // [null] or [false] the first.
    void readArguments(const QVariant& arguments);

    QCoro::Task<> getData();
    QCoro::Task<> getTemplate();
    QCoro::Task<> selectTypeHandler(int index);
    // The source switch: loading at once, the source set (also when unchanged), the list reloaded.
    QCoro::Task<> selectSourceHandler(int index);
    QCoro::Task<> changeOfflineHandler();
    QCoro::Task<> syncHandler();
    QCoro::Task<> applyHandler(TemplateModel t);
    QCoro::Task<> templateDefaultHandler(TemplateModel t);
    QCoro::Task<> importHandler(TemplateModel t);
    QCoro::Task<> templateImportHandler(TemplateModel t);
    static QString getCategoryName(const QString& kindName);
    void selectBillModelDialog(TemplateModel t);
    void viewImageDialog(QString url);

    TemplateTypes selectedKind() const;
    // "&type=<kind>&version=<1|2>" as query items.
    QList<QPair<QString, QString>> queryTail() const;
    // The picker's rows for the selected kind (for Voucher: the list of `voucherTab`).
    QList<GalleryPickerRow> pickerRows() const;
    // The route a picked sample goes to, and its arguments: [true, template, sample, kind, paper]
    // (a first-generation JobSheet: no paper). Empty when `row` is out of range.
    QString designerRoute() const;
    QVariantList handOffArguments(const TemplateModel& t, int row) const;
    // The same with the sample made whole first where its list holds lighter records (a purchase is
    // asked for by its id). Empty when `row` is out of range, the request failed or was refused
    // (told by the request), or the answer held no purchase (told here).
    QCoro::Task<QVariantList> wholeHandOffArguments(TemplateModel t, int row);
    // A tapped row: the picker closes and the designer opens (once its sample is whole, and only
    // while the picker is still the entry shown). A second tap while one waits adds nothing.
    void pickSample(const TemplateModel& t, int row);
    Rx<bool> isFetchingSample{false};

private:
    QCoro::Task<> loadSamples(TemplateTypes kind);
    QCoro::Task<> openDesigner(TemplateModel t, int row);
    quint64 m_templateLoad = 0;  // a newer list load makes an older answer stale
};

}  // namespace kemora
