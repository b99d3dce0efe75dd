// The table form ("/add-table"): name, parent group and number of chairs, behind the administrators'
// gate; two columns from 768 wide, one below.
#pragma once

#include <QWidget>

namespace kemora::add_table {

class AddTableView : public QWidget {
    Q_OBJECT
public:
    explicit AddTableView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_table
