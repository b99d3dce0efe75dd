// "/leave-requests": the staff picker and "Search", which opens the "New Leave Request" dialog.
#pragma once

#include <QWidget>

namespace kemora {
class LeaveRequestsController;
}

namespace kemora::leave_requests {

class LeaveRequestsView : public QWidget {
    Q_OBJECT
public:
    explicit LeaveRequestsView(QWidget* parent = nullptr);
};

class LeaveRequestsLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit LeaveRequestsLargeScreenView(bool compact, QWidget* parent = nullptr);
};

void showNewLeaveDialog(LeaveRequestsController* c, bool compact);

}  // namespace kemora::leave_requests
