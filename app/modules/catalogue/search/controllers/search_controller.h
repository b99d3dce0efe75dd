// The global search: a category and a query sent to the server; a result opens "/search-result".
#pragma once

#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>

namespace kemora {

struct SearchCategoryModel {
    QString title;  // also the search type sent to the server
    QString hint;
    QColor color;
    QString icon;
};

class SearchAppController : public Controller {
    Q_OBJECT
public:
    explicit SearchAppController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    QList<SearchCategoryModel> categories;
    TextController queryController;
    TextController typeController;

    // Posts {"type", "query" trimmed} to "search"; a result opens "/search-result" with it.
    QCoro::Task<> searchHandler();
};

}  // namespace kemora
