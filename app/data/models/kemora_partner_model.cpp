#include "app/data/models/kemora_partner_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::kemora_partner_model {

namespace {

const FieldList<Address>& addressFields() {
    using M = Address;
    // clang-format off
    static const FieldList<M> list{
        field("address1", &M::address1),
        field("address2", &M::address2),
        field("city", &M::city),
        field("country", &M::country),
        field("state", &M::state),
        field("stateCode", &M::stateCode),
        field("pinCode", &M::pinCode),
    };
    // clang-format on
    return list;
}

const FieldList<KemoraPartnerModel>& partnerFields() {
    using M = KemoraPartnerModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("isActive", &M::isActive),
        field("companyName", &M::companyName),
        field("contactNo", &M::contactNo).phone(),
        field("contactNo2", &M::contactNo2).phone(),
        field("mailId", &M::mailId),
        field("website", &M::website),
        field("gstin", &M::gstin),
        field("address", &M::address),
        field("logoLight", &M::logoLight),
        field("logoDark", &M::logoDark),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Address, addressFields)
KEMORA_RECORD_IMPL(KemoraPartnerModel, partnerFields)

bool hasPartner(const Box<KemoraPartnerModel>& partner) {
    return partner && partner->id && !partner->id->isEmpty();
}

}  // namespace kemora::kemora_partner_model
