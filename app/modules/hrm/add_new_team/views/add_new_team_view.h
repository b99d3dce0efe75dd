// "/add-new-team": the sample new-team form. Nothing on it is bound or sent.
#pragma once

#include <QWidget>

namespace kemora::add_new_team {

class AddNewTeamView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewTeamView(QWidget* parent = nullptr);
};

// The form; `compact` below 768 wide: the fields stacked with narrow margins.
class AddNewTeamLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewTeamLargeScreenView(bool compact, QWidget* parent = nullptr);
    bool isCompact() const { return m_compact; }

private:
    bool m_compact;
};

}  // namespace kemora::add_new_team
