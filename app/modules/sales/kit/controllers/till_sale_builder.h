// The sale a till sends, put together from what its screen holds. Both tills ("/pos" and "/pos-v2")
// price their lines their own way and hand them here with the bill's figures; the header (session,
// customer, day register, voucher series, repair links) and the totals and tax block are made here
// alone, so a rule of what is saved is written once.
#pragma once

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kemora::sales_kit {

// What the till's screen holds beyond its lines.
struct TillSaleInputs {
    const SaleModel* opened = nullptr;  // the sale opened on the till: its id, day register, repair links, tax block
    bool editing = false;               // the opened sale is saved over (its id is sent)
    bool isDraft = false;               // a draft: no number, order, day register or payments, and nothing paid
    QString treatment;                  // the tax type ("LGST", "IGST", "Domestic", …)
    std::optional<QString> location;
    AccountModel customer;
    std::optional<UserModel> staff;
    QDateTime saleDate;
    QString staffNote;
    QString invoiceNo;  // as typed: the voucher series numbers the sale when it is empty
    QString voucherSeries;
    std::optional<QString> draftId;
    std::optional<OrderModel> order;
    std::optional<QString> projectId;
    double discount = 0;  // the bill discount as an amount
    std::optional<double> freightCharges;
    double amountPaid = 0;
    QList<TransactionModel> payments;  // each is made by the sale's customer
    sale_model::ShippingAddress shipping;
    QString placeOfSupply;
    QString stateCode;
    QString eWayBillNo;
    // Where no tax applies, whether the place of supply, its code and the e-way bill stay in the tax block.
    bool supplyPlaceWhenUntaxed = true;
    std::optional<sale_model::PurchaseOrder> purchaseOrder;
    std::optional<sale_model::PurchaseOrder> deliveryNote;
};

// What a new sale at a till starts with: the day register open in the session (none: the till may not
// sell, and asks for one) and the id of the "Sale Voucher" series (none when the business has none).
struct TillOpening {
    std::optional<DayRegisterModel> dayRegister;
    std::optional<QString> voucherSeriesId;
};
TillOpening tillOpening();

class TillSaleBuilder {
public:
    // `places`: the screen's decimals, which the totals are rounded to.
    explicit TillSaleBuilder(int places);

    // The tax block's input of a whole line (its sub total with tax, and its tax), as the till shows it.
    static sale_pricing::TaxInputLine wholeLine(const std::optional<QString>& taxId, double ratePercent,
                                                double subTotal, double itemTax);

    // One line as sent, with its tax block input; the totals add up what the inputs hold.
    void addLine(const sale_model::ItemLine& line, const sale_pricing::TaxInputLine& tax);

    double round(double v) const;
    SaleModel build(const TillSaleInputs& in) const;

private:
    int m_places;
    QList<sale_model::ItemLine> m_lines;
    QList<sale_pricing::TaxInputLine> m_taxLines;
    double m_linesTotal = 0;
    double m_taxTotal = 0;
};

}  // namespace kemora::sales_kit
