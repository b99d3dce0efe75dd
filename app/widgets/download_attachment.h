// Saving an uploaded attachment to a place the user picks.
#pragma once

#include "app/data/models/media_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

// The save dialog "Save file as" with a proposed (sanitised) name; empty when cancelled. Tests replace it.
using SaveLocationPicker = std::function<QString(const QString& title, const QString& proposedName)>;
void setSaveLocationPicker(SaveLocationPicker picker);  // nullptr: the system dialog

// Asks where to save, shows a progress dialog, fetches the attachment (https only) and writes it:
// "Download Success" (info, with sound), or "Download Failed: Exception: <why>" (error, with sound).
QCoro::Task<> downloadAttachmentFile(MediaModel media);

}  // namespace kemora
