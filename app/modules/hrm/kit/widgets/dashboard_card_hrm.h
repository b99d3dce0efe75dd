// The statistic cards of the HRM pages (the CRM dashboard shows them too): the icon on a square
// tinted with the card's colour, the title, the value in large bold figures and, after a rising
// line, the caption.
#pragma once

#include "app/widgets/widget_style.h"

#include <QFrame>

namespace kemora::hrm_kit {

class DashboardCardHrm : public QFrame {
    Q_OBJECT
public:
    DashboardCardHrm(const QString& title, const QColor& color, IconKind icon, const QString& value,
                     const QString& caption, QWidget* parent = nullptr);
};

// The small-window card: title and icon above the value and the caption ("This Month" when none).
class DashboardCardHrmMobile : public QFrame {
    Q_OBJECT
public:
    DashboardCardHrmMobile(const QString& title, const QString& value, const QColor& color, IconKind icon,
                           const QString& caption = QStringLiteral("This Month"), QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_kit
