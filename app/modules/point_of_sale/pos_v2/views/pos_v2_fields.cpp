#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora::pos_v2 {

QWidget* titledField(const QString& title, QWidget* field, int spacing) {
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0) col->setSpacing(spacing);
    auto* label = new QLabel(title);
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    col->addWidget(label);
    col->addWidget(field);
    return box;
}

}  // namespace kemora::pos_v2
