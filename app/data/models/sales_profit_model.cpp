/*
 * Maps the sales-profit report between JSON keys and struct members. Each struct has a field list,
 * and the macros at the end tie that list to the struct's record functions. The lists nest: the
 * report holds bills through "billWise", and a bill holds its lines through "itemWise". The profit
 * figures are carried as given; nothing is calculated or checked against the totals here.
 */
#include "app/data/models/sales_profit_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::sales_profit_model {

namespace {

// No field here is required and none has a default, so an absent figure stays empty and can be
// told from a real 0. The static list is built on the first call and shared afterwards, hence the
// returned reference.
const FieldList<ItemWise>& itemFields() {
    using M = ItemWise;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("taxId", &M::taxId),
        field("taxPercentage", &M::taxPercentage),
        field("sku", &M::sku),
        field("quantity", &M::quantity),
        field("name", &M::name),
        field("mrp", &M::mrp),
        field("salePrice", &M::salePrice),
        field("discount", &M::discount),
        field("lineTotal", &M::lineTotal),
        field("taxPayable", &M::taxPayable),
        field("taxableValue", &M::taxableValue),
        field("taxValue", &M::taxValue),
        field("purchaseCost", &M::purchaseCost),
        field("grossProfit", &M::grossProfit),
        field("grossProfitInPercentage", &M::grossProfitInPercentage),
        field("taxInput", &M::taxInput),
        field("netProfit", &M::netProfit),
        field("netProfitInPercentage", &M::netProfitInPercentage),
    };
    // clang-format on
    return list;
}

// The three required amounts have a default of 0, but the required date has none, so code that
// uses the date must allow for an empty one. localTime applies to the date alone.
const FieldList<BillWise>& billFields() {
    using M = BillWise;
    // clang-format off
    static const FieldList<M> list{
        field("voucherNo", &M::voucherNo),
        field("_id", &M::id),
        field("date", &M::date).required().localTime(),
        field("taxableValue", &M::taxableValue).required().defaultAlways(0.0),
        field("taxValue", &M::taxValue).required().defaultAlways(0.0),
        field("discount", &M::discount).required().defaultAlways(0.0),
        field("finalTotal", &M::finalTotal),
        field("purchaseCost", &M::purchaseCost),
        field("grossProfit", &M::grossProfit),
        field("grossProfitInPercentage", &M::grossProfitInPercentage),
        field("taxInput", &M::taxInput),
        field("addedBy", &M::addedBy),
        field("staff", &M::staff),
        field("netProfit", &M::netProfit),
        field("netProfitInPercentage", &M::netProfitInPercentage),
        field("taxPayable", &M::taxPayable),
        field("itemWise", &M::itemWise),
    };
    // clang-format on
    return list;
}

// The totals are optional too: a missing total stays empty and is not summed from the bills.
const FieldList<SalesProfitModel>& reportFields() {
    using M = SalesProfitModel;
    // clang-format off
    static const FieldList<M> list{
        field("totalSales", &M::totalSales),
        field("totalDiscounts", &M::totalDiscounts),
        field("totalTaxableValue", &M::totalTaxableValue),
        field("totalTaxValue", &M::totalTaxValue),
        field("totalPurchaseCost", &M::totalPurchaseCost),
        field("totalGrossProfit", &M::totalGrossProfit),
        field("totalGrossProfitInPercentage", &M::totalGrossProfitInPercentage),
        field("totalTaxInput", &M::totalTaxInput),
        field("totalNetProfit", &M::totalNetProfit),
        field("totalNetProfitInPercentage", &M::totalNetProfitInPercentage),
        field("totalTaxPayable", &M::totalTaxPayable),
        field("billWise", &M::billWise),
    };
    // clang-format on
    return list;
}

}  // namespace

// The second argument names the field function above. A new member needs an entry in that
// function's list to be read or written.
KEMORA_RECORD_IMPL(ItemWise, itemFields)
KEMORA_RECORD_IMPL(BillWise, billFields)
KEMORA_RECORD_IMPL(SalesProfitModel, reportFields)

}  // namespace kemora::sales_profit_model
