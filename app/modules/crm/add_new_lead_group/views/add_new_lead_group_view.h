/*
 * Declares the lead group page, which builds its content in the constructor.
 */
#pragma once

#include <QWidget>

namespace kemora::add_new_lead_group {

class AddNewLeadGroupView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewLeadGroupView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_new_lead_group
