// The job sheet card of the desk's lists and of a bundle's page, with its action strip.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace kemora {
class RepairsController;
}

namespace kemora::repairs_kit {

// One job sheet: the wide card from 1366 of its own width, else the narrow one.
// `isMobile`: the small list's card (its header on two lines). Built on `parent` when given (a
// card grid's canvas), so its style and fonts are resolved once, where it is shown.
QWidget* jobSheetCard(RepairsController* c, const JobSheetModel& jobSheet, bool isMobile, int width,
                      QWidget* parent = nullptr);

// The corner radius of the desk's cards (their ground: `roundedGround`, app/widgets/rounded_ground.h).
constexpr int kCardRadius = 7;

// A wrapping text of the desk's cards, `size` pixels high, in `color` when one is given.
QLabel* cardLabel(const QString& text, int size, int weight = 400, const QColor& color = {}, QWidget* parent = nullptr);

}  // namespace kemora::repairs_kit
