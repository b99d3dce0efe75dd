// The page of "/reminders": the kit's reminders list under the page bar "Reminders".
#pragma once

#include <QWidget>

namespace kemora::reminders {

class RemindersView : public QWidget {
    Q_OBJECT
public:
    explicit RemindersView(QWidget* parent = nullptr);
};

}  // namespace kemora::reminders
