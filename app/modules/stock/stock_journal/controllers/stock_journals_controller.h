// The stock journals of one location ("/stock-journal"), a server page at a time, and the delivery
// challan of a journal: the journal as a sale for each ticked copy, laid out by an invoice template,
// previewed, saved as a PDF or printed copy after copy.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/pdf_studio.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class PrintInvoiceControllerV2;

// ID (hidden), S/n, Date, Voucher No, S/G, Narration, Amount and the row's menu.
QList<GridColumn> stockJournalColumns();
GridRow stockJournalRow(const QList<GridColumn>& columns, const StockJournalVoucherModel& j, int position);
// "Kochi Main Store => Calicut Branch"; a location the session does not know reads "N/A".
QString journalLocationsText(const StockJournalVoucherModel& j);

class StockJournalsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    static inline const QString kFormRoute = QStringLiteral("/add-stock-journal");

    explicit StockJournalsController(QObject* parent = nullptr);

    Rx<bool> isLoading{true};
    RxList<StockJournalVoucherModel> journals;
    QString locationId;  // fixed when the list opens
    int decimals = 2;
    ListGridState grid;  // the columns; the rows are `journals`, through the view's model

    // The challan's choices live as long as the list: they stay for the next journal's challan.
    Rx<QString> selectedDesign;
    RxList<PrintTypeModel> selectedPrintTypes;
    RxList<QByteArray> challanPages;

    // Set by the list's binding (stock_journal::newStockJournalsController); tests put recorders in them.
    std::function<bool()> isSmallWindow;
    std::function<QCoro::Task<>(StockJournalsController*, QString journalId)> openChallanDialog;
    std::function<void()> closeChallanDialog;
    std::function<void(QByteArray pdf, QString fileName)> sharePdf;
    // The printer of the challan copies (none: the program's invoice printing).
    std::function<QCoro::Task<>(SaleModel sale, QString design, QString printType)> printCopy;

    void onInit() override;
    void getTableHead();
    QCoro::Task<> getData(int page, int size);
    const StockJournalVoucherModel* journal(const QString& id) const;
    void openForm(const QString& id = {});
    // Behind "Delete Stock Journals" and "Are You Sure Want To Delete? #<number>"; once the delete
    // has come back, the page shown is loaded again.
    void deleteHandler(const QString& id);

    QCoro::Task<> createDeliveryChallanHandler(StockJournalVoucherModel j);
    // Renders one document per ticked copy, in the ticked order; a later call replaces one still
    // under way.
    QCoro::Task<> changeDesignHandler(QString journalId);
    void togglePrintType(const PrintTypeModel& type, bool ticked);
    bool isTicked(const PrintTypeModel& type) const;
    static SaleModel getSaleData(const StockJournalVoucherModel& j, const PrintTypeModel& type);
    // Closes the dialog, then prints each ticked copy, one after the other.
    QCoro::Task<> challanPrintHandler(QString journalId);
    void openPdfHandler(const QString& voucherNo);
    // The chosen invoice template when the session has it, else the session's first.
    QString challanTemplateId() const;

private:
    QCoro::Task<bool> deleteNow(QString id);
    PrintInvoiceControllerV2* printer();
    quint64 m_load = 0;
    quint64 m_render = 0;
};

}  // namespace kemora
