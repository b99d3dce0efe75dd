// The attachments of the CRM's side dialogs (meetings, notes): a file picked, then uploaded into the
// dialog's folder one at a time and added to its list.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace kemora::crm_kit {

// Asks for a file and holds its path in `path` of `owner`; an empty choice is told.
QCoro::Task<> pickAttachment(QObject* owner, Rx<QString>& path);

// Uploads the file held in `path` into `folder` and adds it to `attachments`, all of `owner`, with
// `busy` up meanwhile: refused without a file or while `busy` is up already. A failed upload keeps
// the file chosen for another try.
QCoro::Task<> uploadAttachment(QObject* owner, Rx<bool>& busy, Rx<QString>& path, RxList<MediaModel>& attachments,
                               QString folder);

}  // namespace kemora::crm_kit
