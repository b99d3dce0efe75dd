// The body shared by the records fuzzer and its corpus replay test: every reader of the records of
// sign-in and the catalogue is fed the same bytes (see record_round_trip.h).
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/session_model.h"
#include "app/data/models/user_model.h"
#include "tests/fuzz/record_round_trip.h"

namespace kemora::fuzz {

inline void feedRecords(const QByteArray& data) {
    const RecordInput input(data);
    feedOne<UserModel>(input);
    feedOne<BusinessModel>(input);
    feedOne<LocationModel>(input);
    feedOne<BusinessSettings>(input);
    feedOne<ProductModel>(input);
    feedOne<AccountModel>(input);
    feedOne<ActivityLogModel>(input);
    feedOne<SessionModel>(input);
    feedOne<CategoryModel>(input);
    feedOne<AccountGroupModel>(input);
    feedOne<CustomFieldWidgetModel>(input);
    feedOne<custom_field_widget_model::DataLine>(input);
    // the text reader against the decoded one, on records of many member kinds
    checkTextAgrees<ProductModel>(data, input);
    checkTextAgrees<BusinessSettings>(data, input);
    checkTextAgrees<UserModel>(data, input);
    QList<RecordIssue> issues;
    (void)productVariationModelsFromJson(data, &issues);
    (void)input.page.toJson(&issues);
}

}  // namespace kemora::fuzz
