/*
 * Ties the spare-part records to their JSON keys and holds the rules that carry a line from
 * request to billing. Each field list pairs keys with struct members, and the KEMORA_RECORD_IMPL
 * lines bind it to its type, which the two array readers build on. The workflow functions keep no
 * state: they answer from their arguments, and storing a new status is left to the caller. A line
 * takes its first status from initialSpareStatus, moves on by allowedSpareMoves, and counts for
 * billing by isBillableSpare.
 */
#include "app/data/models/spare_part_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::spare_part_model {

namespace {

const FieldList<OriginalSpareModel>& originalFields() {
    using M = OriginalSpareModel;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const FieldList<M> list{
        field("note", &M::note),
        field("partNumber", &M::partNumber),
        field("partName", &M::partName),
        field("quantity", &M::quantity),
        field("condition", &M::condition),
        field("disposalStatus", &M::disposalStatus),
        field("isVerified", &M::isVerified),
        field("verifiedBy", &M::verifiedBy).dropIdText(),
        field("verifiedOn", &M::verifiedOn).localTime(),
    };
    return list;
}

const FieldList<SpareLogModel>& logFields() {
    using M = SpareLogModel;
    static const FieldList<M> list{
        field("action", &M::action),     field("performedBy", &M::performedBy).dropIdText(),
        field("quantity", &M::quantity), field("timestamp", &M::timestamp),
        field("comments", &M::comments),
    };
    return list;
}

const FieldList<SparesUsedModel>& lineFields() {
    using M = SparesUsedModel;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("item", &M::item),
        field("variation", &M::variation),
        field("qty", &M::qty),
        field("cost", &M::cost),
        field("salePrice", &M::salePrice),
        field("isHidden", &M::isHidden),
        field("lineNote", &M::lineNote),
        field("partNumber", &M::partNumber),
        field("logs", &M::logs),
        field("currentStatus", &M::currentStatus),
        field("requestedBy", &M::requestedBy),
        field("approvedBy", &M::approvedBy),
        field("allottedBy", &M::allottedBy),
        field("originalSpare", &M::originalSpare),
    };
    return list;
}

const FieldList<Customer>& customerFields() {
    using M = Customer;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("name", &M::name),
        field("phone", &M::phone).phone(),
    };
    return list;
}

const FieldList<Item>& itemFields() {
    using M = Item;
    static const FieldList<M> list{
        field("_id", &M::id),
        field("sku", &M::sku),
        field("name", &M::name),
        field("images", &M::images),
    };
    return list;
}

// A request names some things differently from a job-sheet line: "quantity" and "status" here are
// "qty" and "currentStatus" in lineFields. The two lists can't be swapped; spareLineFromRequest
// carries values across.
const FieldList<SpareRequestModel>& requestFields() {
    using M = SpareRequestModel;
    static const FieldList<M> list{
        field("date", &M::date).localTime(),
        field("jobSheetNo", &M::jobSheetNo),
        field("jobSheetId", &M::jobSheetId),
        field("item", &M::item),
        field("variation", &M::variation),
        field("quantity", &M::quantity),
        field("customer", &M::customer),
        field("servicer", &M::servicer),
        field("advisor", &M::advisor),
        field("originalSpare", &M::originalSpare),
        field("jobSheetStatus", &M::jobSheetStatus),
        field("status", &M::status),
        field("logs", &M::logs),
        field("_id", &M::id),
    };
    return list;
}

// Latin-1 is enough because the status constants are plain ASCII.
QString s(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

KEMORA_RECORD_IMPL(OriginalSpareModel, originalFields)
KEMORA_RECORD_IMPL(SpareLogModel, logFields)
KEMORA_RECORD_IMPL(SparesUsedModel, lineFields)
KEMORA_RECORD_IMPL(Customer, customerFields)
KEMORA_RECORD_IMPL(Item, itemFields)
KEMORA_RECORD_IMPL(SpareRequestModel, requestFields)

QList<SparesUsedModel> sparesUsedModelFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<SparesUsedModel>(text, context);
}
QList<SpareRequestModel> spareRequestModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<SpareRequestModel>(text, context);
}

// Approval is the default: null settings, a missing flag and true all give "Requested", and only
// an explicit false gets past the test. The null check has to stay first, as the rest dereferences
// the pointer.
QString initialSpareStatus(const business_settings_model::SpareParts* settings) {
    if (!settings || !settings->isApprovalRequired.has_value() || *settings->isApprovalRequired) {
        return s(status::kRequested);
    }
    // Missing and empty default states become one case here. With approval off, "" gives "Used",
    // while "Allotted" is returned as it stands, without a check against the known states.
    const QString fallback = settings->defaultStatus.value_or(QString());
    return fallback.isEmpty() ? s(status::kUsed) : fallback;
}

// Statuses are compared exactly, case included. "Rejected", "Used", "Return Received" and any
// unknown or empty text match no branch, so they give an empty list and end the workflow.
QStringList allowedSpareMoves(const QString& current, const SpareActor& actor) {
    QStringList moves;
    if (actor.canApprove) {
        if (current == QLatin1StringView(status::kRequested))
            moves << s(status::kApproved) << s(status::kRejected);
        else if (current == QLatin1StringView(status::kApproved))
            moves << s(status::kAllotted) << s(status::kRejected);
        else if (current == QLatin1StringView(status::kReturnedByTechnician))
            moves << s(status::kReturnReceived);
    }
    // A separate test, not an else, so one person may hold both roles and take a line from
    // "Requested" through to "Used". The two blocks test different states, so no move is listed
    // twice.
    if (actor.isServicer) {
        if (current == QLatin1StringView(status::kAllotted))
            moves << s(status::kReceivedByTechnician);
        else if (current == QLatin1StringView(status::kReceivedByTechnician))
            moves << s(status::kUsed) << s(status::kReturnedByTechnician);
    }
    return moves;
}

// Staying put is not a move: no state lists itself, so equal from and to give false.
bool canMoveSpare(const QString& from, const QString& to, const SpareActor& actor) {
    return allowedSpareMoves(from, actor).contains(to);
}

bool isBillableSpare(const SparesUsedModel& line) {
    return !line.currentStatus || line.currentStatus->isEmpty() ||
           *line.currentStatus == QLatin1StringView(status::kUsed);
}

// Copies the matching lines in their order and leaves the input as it was.
QList<SparesUsedModel> billableSpares(const QList<SparesUsedModel>& lines) {
    QList<SparesUsedModel> out;
    for (const SparesUsedModel& line : lines) {
        if (isBillableSpare(line)) out.append(line);
    }
    return out;
}

// Quantity, variation, customer and staff are not carried over, so qty is empty here even when the
// request has a quantity.
SparesUsedModel spareLineFromRequest(const SpareRequestModel& request) {
    SparesUsedModel line;
    line.id = request.id;
    line.currentStatus = request.status;
    line.logs = request.logs;
    line.originalSpare = request.originalSpare;
    // The product is created before the item is looked at, so the line has one even when the
    // request has no item; its id and name are then not filled in from the request.
    ProductModel& product = line.item.emplace();
    if (request.item) {
        product.id = request.item->id;
        product.name = request.item->name;
    }
    return line;
}

}  // namespace kemora::spare_part_model
