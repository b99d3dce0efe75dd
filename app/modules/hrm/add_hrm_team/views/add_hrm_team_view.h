// A placeholder page of the HRM back office, reached by its route name only.
#pragma once

#include <QWidget>

namespace kemora::add_hrm_team {

class AddHrmTeamView : public QWidget {
    Q_OBJECT
public:
    explicit AddHrmTeamView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_hrm_team
