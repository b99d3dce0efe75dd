// The spare-part lines of a job sheet, the part taken out of the device, their history, the rows of the
// spare-part orders list, and the workflow that moves a line from request to use.
#pragma once

#include "app/data/models/business_settings_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"
#include "app/data/models/user_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

namespace kemora::spare_part_model {

// The part taken out of the device when a spare was fitted.
struct OriginalSpareModel {
    std::optional<QString> note;
    std::optional<QString> partNumber;
    std::optional<QString> partName;
    std::optional<double> quantity;
    std::optional<QString> condition;
    std::optional<QString> disposalStatus;
    std::optional<bool> isVerified;
    Box<UserModel> verifiedBy;  // an id text is kept raw and written back
    std::optional<QDateTime> verifiedOn;

    KEMORA_RECORD(OriginalSpareModel);
};

// One history entry of a spare-part line.
struct SpareLogModel {
    std::optional<QString> action;
    Box<UserModel> performedBy;  // an id text is kept raw and written back
    std::optional<double> quantity;
    std::optional<QDateTime> timestamp;
    std::optional<QString> comments;

    KEMORA_RECORD(SpareLogModel);
};

// One spare-part line of a job sheet.
struct SparesUsedModel {
    std::optional<QString> id;
    Box<ProductModel> item;
    Box<ProductVariationModel> variation;
    std::optional<double> qty;        // fractional quantities are allowed (metres of cable, litres)
    std::optional<double> cost;       // purchase cost of one unit
    std::optional<double> salePrice;  // sale price of one unit, tax included
    std::optional<bool> isHidden;
    std::optional<QString> lineNote;
    std::optional<QString> partNumber;
    QList<SpareLogModel> logs;
    std::optional<QString> currentStatus;
    Box<UserModel> requestedBy;
    Box<UserModel> approvedBy;
    Box<UserModel> allottedBy;
    Box<OriginalSpareModel> originalSpare;

    KEMORA_RECORD(SparesUsedModel);
};

// The job sheet's customer as the orders list carries it.
struct Customer {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> phone;  // a number on the server; a text is kept as it came

    KEMORA_RECORD(Customer);
};

// The product of a request as the orders list carries it.
struct Item {
    std::optional<QString> id;
    std::optional<QString> sku;
    std::optional<QString> name;
    QJsonArray images;

    KEMORA_RECORD(Item);
};

// One row of the spare-part orders list: a line with its job sheet's number, status and people.
struct SpareRequestModel {
    std::optional<QDateTime> date;
    std::optional<QString> jobSheetNo;
    std::optional<QString> jobSheetId;
    Box<Item> item;
    std::optional<QString> variation;  // the variation's id
    std::optional<double> quantity;
    Box<Customer> customer;
    Box<UserModel> servicer;
    Box<UserModel> advisor;
    Box<OriginalSpareModel> originalSpare;
    std::optional<QString> jobSheetStatus;
    std::optional<QString> status;
    QList<SpareLogModel> logs;
    std::optional<QString> id;

    KEMORA_RECORD(SpareRequestModel);
};

// A JSON array text of lines (the name is singular, the result a list).
QList<SparesUsedModel> sparesUsedModelFromJson(const QByteArray& text, ReadContext context = {});
QList<SpareRequestModel> spareRequestModelsFromJson(const QByteArray& text, ReadContext context = {});

// ---- workflow ------------------------------------------------------------------------------------------

namespace status {
inline constexpr const char* kRequested = "Requested";
inline constexpr const char* kApproved = "Approved";
inline constexpr const char* kRejected = "Rejected";
inline constexpr const char* kAllotted = "Allotted";
inline constexpr const char* kReceivedByTechnician = "Received By Technician";
inline constexpr const char* kUsed = "Used";
inline constexpr const char* kReturnedByTechnician = "Returned By Technician";
inline constexpr const char* kReturnReceived = "Return Received";
}  // namespace status

// The permission that lets a user approve, reject, allot and receive returns.
inline constexpr const char* kApprovalPermission = "SpareParts Approval";

// The state of a new line: "Requested" when the settings require approval or say nothing of it; when
// they do not require it, their default state, or "Used" when none is set.
QString initialSpareStatus(const business_settings_model::SpareParts* settings);

// Who is acting on a line.
struct SpareActor {
    bool canApprove = false;  // holds the approval permission
    bool isServicer = false;  // is the servicer of the line's job sheet
};

// The states that the actor may move a line to from `current`, approver moves first.
QStringList allowedSpareMoves(const QString& current, const SpareActor& actor);
bool canMoveSpare(const QString& from, const QString& to, const SpareActor& actor);

// A line is billed with its job sheet when its state is missing, empty or "Used".
bool isBillableSpare(const SparesUsedModel& line);
QList<SparesUsedModel> billableSpares(const QList<SparesUsedModel>& lines);

// The line that the orders screen builds from a request to act on it: the request's id, status,
// history and removed part, and a product holding the item's id and name.
SparesUsedModel spareLineFromRequest(const SpareRequestModel& request);

}  // namespace kemora::spare_part_model

namespace kemora {
using spare_part_model::SpareRequestModel;
using spare_part_model::spareRequestModelsFromJson;
using spare_part_model::SparesUsedModel;
using spare_part_model::sparesUsedModelFromJson;
}  // namespace kemora
