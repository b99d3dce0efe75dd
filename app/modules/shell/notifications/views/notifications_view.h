#pragma once

#include <QWidget>

namespace kemora::notifications {

// The web page the small layout's "URl Launcher" test button opens.
inline constexpr const char* kLauncherTestUrl = "https://www.kemora.app";

// Page of "/notifications": the large layout from 768 wide, the small one below. No notification
// source exists yet, so the list is empty; in the session's test mode the page carries buttons
// that try out the desktop notification, every toast kind and the link opener.
class NotificationsView : public QWidget {
    Q_OBJECT
public:
    explicit NotificationsView(QWidget* parent = nullptr);
};

class NotificationLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit NotificationLargeScreenView(QWidget* parent = nullptr);
};

class NotificationSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit NotificationSmallScreenView(QWidget* parent = nullptr);
};

}  // namespace kemora::notifications
