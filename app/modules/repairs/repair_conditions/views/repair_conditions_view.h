// The conditions master page (the complaints master's page and dialog, of the kind "conditions").
#pragma once

#include <QWidget>

namespace kemora::repair_conditions {

class RepairConditionsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairConditionsView(QWidget* parent = nullptr);
};

}  // namespace kemora::repair_conditions
