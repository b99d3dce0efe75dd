/*
 * Fills the bundle page with fixed sample data and decides which of two columns each card goes in.
 * The constructor registers the desk's session controller and then stores the sample, so both are
 * in place before a view looks them up. The two static functions read no member, so their results
 * follow from their arguments alone.
 */
#include "app/modules/repairs/repair_bundle_details/controllers/repair_bundle_details_controller.h"

#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/platform/registry.h"

namespace kemora {

RepairBundleDetailsController::RepairBundleDetailsController(QObject* parent) : Controller(parent) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairsController>(Scope::Session);
    bundle.set(sampleBundle(QDateTime::currentDateTime()));
}

JobSheetBundleModel RepairBundleDetailsController::sampleBundle(const QDateTime& now) {
    JobSheetBundleModel b;
    b.bundleNo = QStringLiteral("JSB-1001");
    b.serviceType = QStringLiteral("Carry in");
    b.createdAt = now.addDays(-1);
    UserModel added;
    added.name = QStringLiteral("Front Desk");
    b.addedBy = added;
    AccountModel customer;
    customer.name = QStringLiteral("Sample Customer");
    customer.phone = QStringLiteral("9876543210");
    b.customer = customer;
    // Numbering starts at i = 0: the first sheet is sample-1, JS-5001 and SN90000, the last
    // sample-25, JS-5025 and SN90024.
    for (int i = 0; i < 25; ++i) {
        JobSheetModel js;
        js.id = QStringLiteral("sample-%1").arg(i + 1);
        js.jobSheetNo = QStringLiteral("JS-%1").arg(5001 + i);
        js.status = QStringLiteral("Received");
        js.customer = customer;
        repair_master_model::RepairDeviceModel device;
        device.name = QStringLiteral("Smartphone");
        js.device = device;
        repair_master_model::RepairDeviceModelModel model;
        model.name = QStringLiteral("Model %1").arg(i + 1);
        js.deviceModel = model;
        js.serialNumber = QStringLiteral("SN%1").arg(90000 + i);
        js.createdAt = b.createdAt;
        spare_part_model::SparesUsedModel spare;
        spare.qty = 1;
        js.sparesUsed = QList<spare_part_model::SparesUsedModel>{spare};
        b.itemLines << js;
    }
    return b;
}

QList<int> RepairBundleDetailsController::columnsFor(const QList<int>& heights, int gap) {
    QList<int> out;
    // Running bottom of each column, gap included. Heights 100, 50, 60, 40 with a gap of 10 give
    // columns 0, 1, 1, 0, as the ends go (110, 0), (110, 60), (110, 130), (160, 130).
    int ends[2] = {0, 0};
    for (int h : heights) {
        const int column = ends[1] < ends[0] ? 1 : 0;
        out << column;
        ends[column] += h + gap;
    }
    return out;
}

}  // namespace kemora
