#pragma once

#include <QWidget>

namespace kemora::search {

// The global search page: the categories as cards, a "Select Category" picker, a "Search..." field
// and a search button; busy while a search runs.
class SearchView : public QWidget {
    Q_OBJECT
public:
    explicit SearchView(QWidget* parent = nullptr);
};

}  // namespace kemora::search
