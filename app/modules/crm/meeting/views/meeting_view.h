#pragma once

#include <QWidget>

namespace kemora::meeting {

// "/meeting": a page of fixed content naming itself.
class MeetingView : public QWidget {
    Q_OBJECT
public:
    explicit MeetingView(QWidget* parent = nullptr);
};

}  // namespace kemora::meeting
