// The staff ID card and the pieces of the staff cards it is drawn with, shown by the staff detail
// page and the staff portal's settings page.
#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QColor>
#include <QString>
#include <optional>

class QFrame;
class QWidget;

namespace kemora::hrm_kit {

// The staff ID card (StaffIdCard): photo band, name, department, phone, birth date, e-mail and the
// Code 128 barcode of the unique id. The portal's card also carries the business logo under the band
// (`businessLogo`), made from the logo path of the local settings.
QWidget* staffIdCard(const HrmUserModel& staff, QWidget* parent = nullptr, bool businessLogo = false);

// The number's digits, or `none`.
QString staffDigitsOr(const std::optional<qint64>& n, const QString& none);
// The cards' ground: white in the light theme, the dark theme's colour 3 otherwise.
QColor staffCardGround();
// A card named `name` on that ground, rounded by `radius`, with a soft shadow when asked.
QFrame* staffCard(const char* name, int radius, QWidget* parent, bool shadow = false);
// "label  value" in two halves; `name` names the value's text.
QWidget* staffDetailRow(const QString& label, const QString& value, QWidget* parent, const char* name = nullptr);
// The staff member's photo in a circle of `size`, or the initials of the name.
QWidget* staffPhotoOrInitials(const HrmUserModel& s, int size, QWidget* parent);

}  // namespace kemora::hrm_kit
