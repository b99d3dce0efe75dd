// The activity log page ("/activity-log"), behind "View All Reports": the large layout from 768,
// the small one below.
#pragma once

#include <QWidget>

namespace kemora::activity_log {

class ActivityLogView : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogView(QWidget* parent = nullptr);
};

class ActivityLogLargeView : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogLargeView(QWidget* parent = nullptr);
};

class ActivityLogMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ActivityLogMobileView(QWidget* parent = nullptr);
};

}  // namespace kemora::activity_log
