// The bundle details: one bundle of job sheets, its facts and its job sheets as cards. No request
// for bundles exists, so the page holds a fixed sample bundle.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

namespace kemora {

class RepairBundleDetailsController : public Controller {
    Q_OBJECT
public:
    explicit RepairBundleDetailsController(QObject* parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<JobSheetBundleModel> bundle;

    static JobSheetBundleModel sampleBundle(const QDateTime& now);
    // The column (0 left, 1 right) of each card of these heights: each goes under the shorter
    // column, the left one when both end level.
    static QList<int> columnsFor(const QList<int>& heights, int gap);
};

}  // namespace kemora
