// The complaints master page.
#pragma once

#include <QWidget>

namespace kemora::repair_complaints {

class RepairComplaintsView : public QWidget {
    Q_OBJECT
public:
    explicit RepairComplaintsView(QWidget* parent = nullptr);
};

}  // namespace kemora::repair_complaints
