// Quotations: offers of goods and prices made to a customer before a sale, each line with its own tax
// scheme and a free product name.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::quotation_model {

// One quotation line: the sale line's keys, plus the line's own tax scheme and its typed name.
struct ItemLine {
    std::optional<bool> isHidden;
    Box<ProductModel> product;
    Box<ProductVariationModel> variationId;  // "variation_id"
    std::optional<double> quantity;
    std::optional<double> unitPriceBeforeDiscount;
    std::optional<double> unitPrice;
    std::optional<double> unitPurchasePrice;
    std::optional<double> unitMrp;
    std::optional<QString> lineDiscountType;
    std::optional<double> lineDiscountAmount;
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax;
    std::optional<QString> sellLineNote;
    std::optional<QString> productName;  // "product_Name": the name typed on the form
    std::optional<QString> id;
    Box<TaxSchemeModel> taxScheme;  // the line's own rate, used instead of the product's

    KEMORA_RECORD(ItemLine);
};

struct QuotationModel {
    std::optional<QString> id;
    std::optional<QString> addedBy;
    std::optional<QString> business;
    Box<order_model::OrderModel> order;
    std::optional<QString> location;
    Box<AccountModel> customer;
    std::optional<bool> isForOrder;
    std::optional<QString> status;
    std::optional<QString> voucherNo;
    std::optional<QString> gstType;
    std::optional<QString> taxType;
    std::optional<QString> refNo;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> saleReturnTotal;
    std::optional<double> discount;
    std::optional<double> finalTotal;
    std::optional<double> subTotal;
    std::optional<double> dueAmount;  // required
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;
    std::optional<QList<ItemLine>> itemLines;
    std::optional<RecordDateTime> createdAt;
    std::optional<RecordDateTime> updatedAt;
    std::optional<RecordDateTime> date;  // required
    Box<sale_model::DayRegisterModel> dayRegister;
    std::optional<QString> jobSheetId;
    std::optional<bool> isForRepair;
    Box<UserModel> staff;
    std::optional<bool> isForProject;
    Box<ProjectModel> projectId;
    Box<sale_model::TaxData> taxData;
    Box<sale_model::ShippingAddress> shippingAddress;
    std::optional<QString> voucherSeries;
    std::optional<QString> jobSheetNo;
    Box<job_sheet_model::JobSheetModel> jobSheetData;
    std::optional<QString> uId;  // read only

    KEMORA_RECORD(QuotationModel);
};

QList<QuotationModel> quotationModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray quotationModelToJson(const QuotationModel& quotation);

// The transient sale document that prints a quotation through the sale templates: sale type
// "Quotation", status "final", payment status "due", the quotation's number as the invoice number,
// nothing paid or due and no payment lines; its lines' absent figures are 0 and their price before
// discount is 0. Built from copies: the quotation's own records are not touched.
sale_model::SaleModel saleForPrinting(const QuotationModel& quotation);

// The name a printed quotation line shows: its typed name, "Item" when that is empty.
QString printedLineName(const ItemLine& line);
// Whether the line's product is outside the catalogue (it has no id): printed with SKU "-", unit "Nos"
// and the line's own tax scheme.
bool isOutsideCatalogue(const ItemLine& line);

}  // namespace kemora::quotation_model

namespace kemora {
using quotation_model::QuotationModel;
using quotation_model::quotationModelsFromJson;
using quotation_model::quotationModelToJson;
}  // namespace kemora
