// A bill-by-bill settlement voucher for one account: its open sales, purchases or expense purchases
// one kind at a time, a selection that may hold documents of every kind, and one save.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class AddBbmSettlementController : public Controller {
    Q_OBJECT
public:
    using Document = ledger_aio_item_model::LedgerAioItemModel;

    explicit AddBbmSettlementController(QObject* parent = nullptr);

    const QStringList voucherKinds{QStringLiteral("Sales"), QStringLiteral("Purchases"),
                                   QStringLiteral("Expense Purchases")};
    Rx<int> selectedKindIndex{0};
    Rx<AccountModel> account;
    RxList<Document> openVouchers;
    // The open documents of the chosen kind, as listed (a row changes when it is selected or not).
    RxList<Document> documents;
    Rx<bool> isLoading{false};
    Rx<BbmSettlementModel> settlement;
    // The settlement's lines, in the order chosen: the selection as listed and as sent.
    RxList<voucher_model::VoucherLine> selectedLines;
    TextController narrationController;

    // Set by the binding: closes the page after a save.
    std::function<void()> closePage;

    // ["/add-bbm-settlement", edit flag, account]: anything else loads nothing.
    void onInit() override;
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getVoucherData();
    void chooseKind(int index);
    QList<Document> getVouchers() const;
    bool isVoucherAlreadyAdded(const QString& id) const;
    void handleSelectVoucher(const Document& document);
    void selectAllVouchers();
    void removeVoucherHandler(const QString& id);
    // The body as sent: the account, the narration, the location and the selected lines.
    BbmSettlementModel body() const;
    QCoro::Task<> saveHandler();

private:
    // The selection changed: the settlement follows, and the document's row is told.
    void selectionChanged(const QString& id);
    quint64 m_load = 0;
    bool m_saveRunning = false;  // up while a save runs (`SaveInFlight`)
};

}  // namespace kemora
