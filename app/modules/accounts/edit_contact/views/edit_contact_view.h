// The contact editor's page: the fields in rows from 768 wide, one under the other below.
#pragma once

#include <QWidget>

namespace kemora::edit_contact {

class EditContactView : public QWidget {
    Q_OBJECT
public:
    explicit EditContactView(QWidget* parent = nullptr);
};

}  // namespace kemora::edit_contact
