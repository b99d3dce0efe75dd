/*
 * Ties uploaded-file records and picker choices to their JSON keys, with one field list per type.
 * Each list is a local static, built on the first call and shared from then on, and the macro
 * lines at the end connect it to its type's record methods.
 */
#include "app/data/models/media_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::media_model {

namespace {

// The quoted names are the JSON contract, so a member can be renamed but its key can't; "_id" and
// "__v" already differ from their members.
const FieldList<MediaModel>& mediaFields() {
    using M = MediaModel;
    // clang-format off
    static const FieldList<M> list{
        field("name", &M::name),
        field("path", &M::path),
        field("memeType", &M::memeType),
        field("business", &M::business),
        field("extension", &M::extension),
        field("originalName", &M::originalName),
        field("fileSize", &M::fileSize),
        field("_id", &M::id),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("__v", &M::v),
    };
    // clang-format on
    return list;
}

const FieldList<MediaFileModel>& mediaFileFields() {
    using M = MediaFileModel;
    // clang-format off
    static const FieldList<M> list{
        field("name", &M::name),
        field("path", &M::path),
        field("memeType", &M::memeType),
        field("business", &M::business),
        field("_id", &M::id),
        field("createdAt", &M::createdAt),  // kept as the server's text, not parsed
    };
    // clang-format on
    return list;
}

// Both fields are write-only, so reading JSON into a choice leaves them unset.
const FieldList<MultiSelectItem>& multiSelectFields() {
    using M = MultiSelectItem;
    // clang-format off
    static const FieldList<M> list{
        field("key", &M::key).writeOnly(),
        field("value", &M::value).writeOnly(),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(MediaModel, mediaFields)
KEMORA_RECORD_IMPL(MediaFileModel, mediaFileFields)
KEMORA_RECORD_IMPL(MultiSelectItem, multiSelectFields)

}  // namespace kemora::media_model
