/*
 * A plain widget that builds its content in its constructor.
 */
#pragma once

#include <QWidget>

namespace kemora::lead_groups {

class LeadGroupsView : public QWidget {
    Q_OBJECT
public:
    explicit LeadGroupsView(QWidget* parent = nullptr);
};

}  // namespace kemora::lead_groups
