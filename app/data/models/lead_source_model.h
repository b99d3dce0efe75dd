// A source that CRM leads come from.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>

namespace kemora::lead_source_model {

struct LeadSourceModel {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> logo;

    KEMORA_RECORD(LeadSourceModel);
};

QList<LeadSourceModel> leadSourceModelsFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::lead_source_model

namespace kemora {
using lead_source_model::LeadSourceModel;
using lead_source_model::leadSourceModelsFromJson;
}  // namespace kemora
