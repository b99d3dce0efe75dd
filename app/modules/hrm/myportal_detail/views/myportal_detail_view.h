// The staff portal's "Staff" page: the staff member's profile, the (fixed) leave panel and their
// documents.
#pragma once

#include <QWidget>

namespace kemora::myportal_detail {

class MyportalDetailView : public QWidget {
    Q_OBJECT
public:
    explicit MyportalDetailView(QWidget* parent = nullptr);
};

}  // namespace kemora::myportal_detail
