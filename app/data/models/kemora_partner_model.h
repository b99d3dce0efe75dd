// The reseller partner through which a business came; the dashboard shows its name and logo.
#pragma once

#include "app/data/models/record.h"

namespace kemora::kemora_partner_model {

// The partner's postal address ("pinCode" is text here).
struct Address {
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> city;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode;
    std::optional<QString> pinCode;

    KEMORA_RECORD(Address);
};

struct KemoraPartnerModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<bool> isActive;
    std::optional<QString> companyName;
    std::optional<QString> contactNo;   // a phone: number or text as it came
    std::optional<QString> contactNo2;  // a phone
    std::optional<QString> mailId;
    std::optional<QString> website;
    std::optional<QString> gstin;
    Box<Address> address;
    std::optional<QString> logoLight;
    std::optional<QString> logoDark;

    KEMORA_RECORD(KemoraPartnerModel);
};

// The dashboard shows a partner only when the business has one with an id.
bool hasPartner(const Box<KemoraPartnerModel>& partner);

}  // namespace kemora::kemora_partner_model

namespace kemora {
using kemora_partner_model::KemoraPartnerModel;
}  // namespace kemora
