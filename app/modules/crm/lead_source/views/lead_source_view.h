// "/lead-source": the service's lead sources with an on/off switch each. From 768 wide a grid
// ("S/n", "Name", "Logo", "Description", "Status") over its pager; below that one card per source
// (title, description, "Status" switch). The switches are off and do nothing until the CRM
// settings have loaded.
#pragma once

#include <QWidget>

namespace kemora::lead_source {

class LeadSourceView : public QWidget {
    Q_OBJECT
public:
    explicit LeadSourceView(QWidget* parent = nullptr);
};

}  // namespace kemora::lead_source
