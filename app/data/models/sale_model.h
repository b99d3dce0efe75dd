// The sale document: ordinary sales, drafts, sale returns, quotations printed as sales, and sales that
// bill a restaurant order, a repair job sheet or a project. With it: the sale line (also the line of a
// restaurant order), the tax block shared with quotations and purchases, the shipping address, the
// purchase-order and delivery-note reference, the profit figures and the returns booked against a sale.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/record.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

// A sale nests the order it bills and the job sheet it bills, and both of those nest sales: the three
// headers include one another, and the types are complete wherever any one of them is included.
namespace kemora::order_model {
struct OrderModel;
}
namespace kemora::job_sheet_model {
struct JobSheetModel;
}

namespace kemora::sale_model {

using transaction_model::DayRegisterModel;
using transaction_model::TransactionModel;

// One sale line (also the line of a restaurant order). Prices are per unit; "item_tax" is the line's.
struct ItemLine {
    std::optional<bool> isHidden;
    Box<ProductModel> product;
    Box<ProductVariationModel> variationId;  // "variation_id": the whole variation, despite the key
    std::optional<double> quantity;
    std::optional<double> unitPriceBeforeDiscount;  // as entered, in the document's price mode
    std::optional<double> unitPrice;                // after the discount, tax included
    std::optional<double> unitPurchasePrice;
    std::optional<double> unitMrp;
    std::optional<QString> lineDiscountType;   // "fixed"
    std::optional<double> lineDiscountAmount;  // per unit
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax;  // tax per unit times quantity
    std::optional<QString> sellLineNote;
    std::optional<QString> id;

    KEMORA_RECORD(ItemLine);
};

// One tax component: "SGST", "CGST" or "IGST" at one rate.
struct TaxLine {
    std::optional<QString> title;
    std::optional<double> amount;
    std::optional<double> percentage;

    KEMORA_RECORD(TaxLine);
};

// The taxable value and tax of the lines of one HSN or SAC code at one rate.
struct TaxIdSummary {
    std::optional<QString> taxId;
    std::optional<double> taxPercentage;
    std::optional<double> taxableAmount;
    std::optional<double> taxAmount;

    KEMORA_RECORD(TaxIdSummary);
};

// The tax block of a sale, quotation or purchase.
struct TaxData {
    std::optional<double> totalTaxableAmount;
    std::optional<double> totalTaxAmount;
    QList<TaxIdSummary> taxIdSummary;
    QList<TaxLine> taxLines;
    std::optional<QString> placeOfSupply;
    std::optional<QString> stateCode;
    std::optional<QString> customerTreatment;  // "B2B" or "B2C"
    std::optional<QString> taxTreatment;       // "LGST", "IGST" or "Domestic"
    std::optional<QString> taxMode;            // "GST" or "VAT"
    std::optional<QString> eWayBillNo;

    KEMORA_RECORD(TaxData);
};

struct ShippingAddress {
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<QString> pincode;
    std::optional<QString> stateCode;

    KEMORA_RECORD(ShippingAddress);
};

// A reference to another document: the customer's purchase order, or the delivery note.
struct PurchaseOrder {
    std::optional<QString> voucherNo;
    std::optional<QDateTime> date;
    std::optional<QString> note;

    KEMORA_RECORD(PurchaseOrder);
};

// Profit figures that the server adds to a sale for the profit views.
struct ProfitData {
    std::optional<double> totalTaxInput;
    std::optional<double> totalPurchaseCostInc;
    std::optional<double> totalGrossProfit;
    std::optional<double> taxPayable;
    std::optional<double> totalNetProfit;

    KEMORA_RECORD(ProfitData);
};

// One return booked against a sale.
struct SaleReturnLines {
    std::optional<QString> id;  // "id", not "_id"
    std::optional<double> amount;
    std::optional<QString> voucherNo;
    std::optional<QString> date;  // the server's text, not parsed
    std::optional<QString> addedBy;

    KEMORA_RECORD(SaleReturnLines);
};

struct SaleModel {
    std::optional<QString> id;
    std::optional<QString> addedBy;
    std::optional<QString> business;
    Box<order_model::OrderModel> order;
    std::optional<QString> draftId;
    std::optional<QString> location;
    std::optional<QString> financialYear;
    Box<AccountModel> customer;
    std::optional<bool> isForOrder;
    std::optional<bool> isSaleReturn;
    std::optional<QString> status;  // "final" or "draft"
    std::optional<bool> isQuotation;
    std::optional<QString> paymentStatus;
    std::optional<bool> isPaid;
    std::optional<QString> invoiceNo;
    std::optional<QString> gstType;  // the tax treatment: "LGST", "IGST", "", "Domestic", "Intra GCC", "Outside GCC"
    std::optional<QString> taxType;
    std::optional<QString> refNo;
    std::optional<QString> saleType;  // "Sales", "Return" or "Quotation"
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> saleReturnTotal;
    std::optional<QString> jobSheetNo;
    std::optional<double> discount;
    std::optional<double> finalTotal;
    std::optional<double> subTotal;
    std::optional<double> dueAmount;
    std::optional<double> roundOffAmount;
    std::optional<double> freightCharges;
    std::optional<QString> staffNote;
    std::optional<double> amoundPaid;  // spelt so on the server
    std::optional<QList<ItemLine>> itemLines;
    std::optional<QList<TransactionModel>> paymentLines;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> saleDate;
    Box<SaleModel> ogSaleId;  // for a return: the sale returned
    Box<DayRegisterModel> dayRegister;
    std::optional<QString> jobSheetId;
    std::optional<bool> isForRepair;
    Box<UserModel> staff;
    std::optional<bool> isForProject;
    Box<ProjectModel> projectId;  // the whole project, despite the key
    Box<TaxData> taxData;
    Box<ShippingAddress> shippingAddress;
    std::optional<QString> voucherSeries;
    std::optional<QList<SaleReturnLines>> saleReturnLines;
    Box<PurchaseOrder> purchaseOrder;
    Box<PurchaseOrder> deliveryNote;
    Box<ProfitData> profitData;
    Box<job_sheet_model::JobSheetModel> jobSheetData;
    std::optional<QString> uId;  // read only

    KEMORA_RECORD(SaleModel);
};

QList<SaleModel> saleModelsFromJson(const QByteArray& text, ReadContext context = {});
SaleModel saleModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray saleModelToJson(const SaleModel& sale);

// The tax block that the printing engines read: the document's own, or an empty one.
TaxData taxDataOrEmpty(const SaleModel& sale);

}  // namespace kemora::sale_model

namespace kemora {
using sale_model::SaleModel;
using sale_model::saleModelFromJson;
using sale_model::saleModelsFromJson;
using sale_model::saleModelToJson;
}  // namespace kemora

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/order_model.h"
