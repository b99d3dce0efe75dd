// The paging state of a server-paged list, as its controller keeps it: the page asked for, its size,
// and the counts of the last answer (what the pager under the list shows). A list controller takes
// it as a second base beside Controller, so the fields stay its own members by their own names.
#pragma once

#include "app/platform/rx.h"

namespace kemora {

struct ListPaging {
    static constexpr int kDefaultLimit = 25;

    Rx<int> pageNo{0};  // counted from 0
    Rx<int> limit{kDefaultLimit};
    Rx<qint64> from{0};
    Rx<qint64> to{0};
    Rx<qint64> totalDocs{0};
    Rx<qint64> totalPages{0};
};

}  // namespace kemora
