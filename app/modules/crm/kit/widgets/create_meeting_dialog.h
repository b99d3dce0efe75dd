// The meeting side dialog over a MeetingController, and the attachment parts it shares with the
// lead's note dialog: the dashed box that picks and uploads one file, and the uploaded files as
// cards with a remove button.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <functional>

class QWidget;

namespace kemora {
class MeetingController;
}

namespace kemora::crm_kit {

void showCreateMeetingDialog(MeetingController* controller);

// "Select a file to upload" while `path` is empty, else the chosen file's preview and "Upload".
QWidget* uploadBox(Rx<QString>* path, std::function<void()> pick, std::function<void()> upload,
                   QWidget* parent = nullptr);
// One card per uploaded file, each with a red cross that runs `remove` with its place.
QWidget* attachmentCards(RxList<MediaModel>* files, std::function<void(int)> remove, QWidget* parent = nullptr);

}  // namespace kemora::crm_kit
