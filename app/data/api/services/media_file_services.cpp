/*
 * Uploads one file as form data, with the caller's JSON text beside it, and returns the stored
 * media's record.
 */
#include "app/data/api/services/media_file_services.h"

#include "app/data/api/services/services_common.h"

namespace kemora {

QCoro::Task<std::optional<MediaModel>> MediaFilervices::imageUpload(QString data, QString filePath) {
    const ApiAnswer answer = co_await ApiReq::postFormData("files", "theFile", filePath, data);
    // Unlike the other model reads, this one sets a condition, successTrue, so that a record in
    // the answer is not enough alone.
    co_return services::modelFromData<MediaModel>(answer, FailText::always("Update Failed"),
                                                  services::Condition::successTrue);
}

}  // namespace kemora
