// The client form ("/add-new-client"): the fields of a client and one sample "More Data" row. It
// keeps and sends nothing; its buttons do nothing.
#pragma once

#include <QWidget>

namespace kemora::add_new_client {

class AddNewClientLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewClientLargeScreenView(bool compact, QWidget* parent = nullptr);
};

class AddNewClientView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewClientView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_new_client
