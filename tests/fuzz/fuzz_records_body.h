// The body shared by the records fuzzer and its corpus replay test: every reader of the records of
// sign-in and the catalogue is fed the same bytes, as one record, as a list and as a page. Nothing may
// crash, and what a record writes must read back to the same object.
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

#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

template <class T>
void feedOne(const QByteArray& data) {
    QList<RecordIssue> issues;
    const T record = recordFromJsonText<T>(data, &issues);
    const QJsonObject out = record.toJson(&issues);
    const QJsonObject again = T::fromJson(out, &issues).toJson(&issues);
    if (again != out) {
        std::fprintf(stderr, "unstable round trip:\n%s\n%s\n", QJsonDocument(out).toJson().constData(),
                     QJsonDocument(again).toJson().constData());
        std::abort();
    }
    const QList<T> list = recordsFromJsonText<T>(data, &issues);
    (void)recordsToJsonText(list);
    const Page<T> page = Page<T>::fromJsonText(data, &issues);
    for (const T& doc : page.docs) (void)doc.toJson(&issues);
}

inline void feedRecords(const QByteArray& data) {
    feedOne<UserModel>(data);
    feedOne<BusinessModel>(data);
    feedOne<LocationModel>(data);
    feedOne<BusinessSettings>(data);
    feedOne<ProductModel>(data);
    feedOne<AccountModel>(data);
    feedOne<ActivityLogModel>(data);
    feedOne<SessionModel>(data);
    feedOne<CategoryModel>(data);
    feedOne<AccountGroupModel>(data);
    feedOne<CustomFieldWidgetModel>(data);
    feedOne<custom_field_widget_model::DataLine>(data);
    QList<RecordIssue> issues;
    (void)productVariationModelsFromJson(data, &issues);
    const PaginationModel page = paginationModelFromJson(data, &issues);
    (void)page.toJson(&issues);
}

}  // namespace kemora::fuzz
