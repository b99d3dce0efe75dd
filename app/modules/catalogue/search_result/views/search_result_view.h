#pragma once

#include <QWidget>

namespace kemora::search_result {

// "Search Results": one ledger card per found record (documents and vouchers), large and small.
class SearchResultView : public QWidget {
    Q_OBJECT
public:
    // Lists the records of the page's arguments (the navigator's top entry while it is built).
    explicit SearchResultView(QWidget* parent = nullptr);
};

}  // namespace kemora::search_result
