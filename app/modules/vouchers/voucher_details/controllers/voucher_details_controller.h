// One payment, receipt or journal voucher as read back from the server: its header, its lines by
// side (debit or credit), and the edit, print and delete of it. Only the latest load is applied.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

// "N/A" where a value is missing.
QString voucherDetailNa(const QString& text);
// Bill allocations as "B1: 40.00,B2: 60.00"; project shares as "Shop: 10.00".
QString voucherBillText(const transaction_model::TransactionModel& line);
QString voucherProjectText(const transaction_model::TransactionModel& line);

// One entry of the voucher's lines table: a line, a cost-centre share under its line, or the
// payment account's closing row (the last entry, empty for a journal).
struct VoucherDetailLine {
    enum class Kind { line, share, account };
    Kind kind = Kind::line;
    transaction_model::TransactionModel line;  // a line's
    transaction_model::CostCentreLine share;   // a share's
};

class VoucherDetailsController : public Controller {
    Q_OBJECT
public:
    explicit VoucherDetailsController(QObject* parent = nullptr);

    Rx<VoucherModel> voucher;
    // The entries of the lines table, in order, assigned whenever `voucher` is set.
    RxList<VoucherDetailLine> lines;
    Rx<bool> isLoading{false};
    Rx<int> decimalPlaces{2};

    // Set by the details' binding: the shared yes/no question, and leaving the details after a delete.
    std::function<QCoro::Task<bool>(QString message)> confirm;
    std::function<void()> close;
    // The voucher print dialog over the session's voucher templates.
    std::function<void(const VoucherModel&)> print;

    // Reads the route's [voucher] and loads it by its "_id"; nothing without an argument.
    void onInit() override;
    void setArguments(const QVariant& arguments);
    QCoro::Task<> getVoucherData(QString id);

    QString type() const;  // lower case
    bool isTypeDebit(const transaction_model::TransactionModel& line) const;
    bool isTypeCredit(const transaction_model::TransactionModel& line) const;
    double getTotalDebitAmount() const;
    int totalDebitItem() const;
    double getTotalCreditAmount() const;
    int totalCreditItem() const;
    // The payment account (a payment's first "from", a receipt's first "to"); "N/A" for a journal
    // and for a voucher without lines.
    QString accountName() const;
    QString debitAccountTypeName() const;
    QString voucherMode() const;
    // "dd-MM-yyyy" (or `format`) of the voucher's date; "N/A" without one.
    QString dateText(const QString& format = QStringLiteral("dd-MM-yyyy")) const;
    // The name a line is listed under: the party of a payment, the "from" account otherwise.
    QString particulars(const transaction_model::TransactionModel& line) const;

    // The voucher's form in edit mode; the details load again when it closes.
    void editButtonHandler();
    void printHandler();
    // "Delete All Vouchers", the passcode, the question, DELETE "receipt" or "journal"; after a
    // success the details close and `deleted` tells the opener.
    void deleteHandler();

Q_SIGNALS:
    void deleted(const QString& id);

private:
    QList<VoucherDetailLine> entriesOf(const VoucherModel& v) const;
    QCoro::Task<> deleteAsked(VoucherModel v);
    quint64 m_load = 0;
};

}  // namespace kemora
