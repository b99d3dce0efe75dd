// The colours of job-sheet statuses and spare-part request statuses.
#pragma once

#include "app/data/models/repair_master_model.h"

#include <QColor>
#include <QList>
#include <QString>

namespace kemora::repair_helpers {

// The status master record's colour: six hex digits (with or without "0x") opaque, eight as written;
// an empty name, an unknown status, or a colour that is absent, empty or unreadable gives 0xFF043B87.
QColor indicatorColorFor(const QString& statusName, const QList<RepairStatusModel>& statuses);

// "Requested"/"Returned By Technician" orange, "Approved"/"Allotted"/"Used"/"Return Received" green,
// "Rejected" red, "Received By Technician" the theme's primary colour, any other transparent.
QColor getSpareStatusColor(const QString& status);

}  // namespace kemora::repair_helpers
