// What the point of sale's pages build alike around their fields.
#pragma once

#include <QString>

class QWidget;

namespace kemora::pos_v2 {

// `field` under its bold title; `spacing` between the two, the style's own when negative.
QWidget* titledField(const QString& title, QWidget* field, int spacing = -1);

}  // namespace kemora::pos_v2
