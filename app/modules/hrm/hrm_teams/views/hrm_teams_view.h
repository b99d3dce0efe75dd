// A placeholder page of the HRM back office, reached by its route name only.
#pragma once

#include <QWidget>

namespace kemora::hrm_teams {

class HrmTeamsView : public QWidget {
    Q_OBJECT
public:
    explicit HrmTeamsView(QWidget* parent = nullptr);
};

}  // namespace kemora::hrm_teams
