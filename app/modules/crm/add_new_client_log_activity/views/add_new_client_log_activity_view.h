/*
 * Declares the client log page; its controller is looked up inside the constructor, not passed in.
 */
#pragma once

#include <QWidget>

namespace kemora::add_new_client_log_activity {

class AddNewClientLogActivityView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewClientLogActivityView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_new_client_log_activity
