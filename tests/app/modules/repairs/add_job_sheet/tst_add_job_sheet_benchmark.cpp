// The large intake form of a business with 60 custom fields (30 general, 30 additional) and a
// model with a 40-line check list, built and laid out: bound 300 ms (checked in the bench build).
#include "app/modules/repairs/add_job_sheet/views/add_job_sheet_view.h"
#include "app/modules/repairs/kit/controllers/add_job_sheet_controller.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>
#include <QTest>
#include <memory>

namespace tst_add_job_sheet_benchmark {

using namespace kemora;

// A single slot fills the session settings and the model once, then builds the form anew each
// round and keeps the fastest time. Both stay the same between rounds, so the rounds differ only
// in machine noise and first-use costs.
class TestAddJobSheetBenchmark : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void largeFormWithSixtyFields() {
        auto* s = Registry::instance().put<UserstateController>();
        QJsonArray general, additional;
        // cf-0 to cf-29 go to the general list and cf-30 to cf-59 to the additional one. Every
        // third field is a number, which gives 20 number and 40 text inputs.
        for (int i = 0; i < 60; ++i) {
            const QJsonObject f{{"_id", QStringLiteral("cf-%1").arg(i)},
                                {"title", QStringLiteral("Field %1").arg(i)},
                                {"type", i % 3 == 0 ? "number" : "text"},
                                {"sortIndex", i}};
            (i < 30 ? general : additional).append(f);
        }
        QJsonObject features;
        for (const char* k : {"technician", "advisor", "commentByTechnician", "estimatedCost", "expectedDeliveryDate",
                              "remarks", "password", "conditionOfTheProduct", "preRepairCheckList", "attachments"})
            features.insert(QString::fromLatin1(k), QJsonObject{{"isEnabled", true}});
        s->businessSettings.set(BusinessSettings::fromJson(QJsonObject{
            {"repairModuleSettings",
             QJsonObject{{"features", features},
                         {"formFieldLines", QJsonObject{{"general", general}, {"additional", additional}}}}}}));
        RepairDeviceModelModel model;
        model.id = QStringLiteral("rm-1");
        // The check list is optional, so it needs a value before the loop below reaches through
        // it.
        model.checkList = repair_master_model::RepairCheckListModel{};
        for (int i = 0; i < 40; ++i) model.checkList->checkLines << QStringLiteral("Check %1").arg(i);
        // The start value is far over the bound, so the first round's time replaces it.
        double best = 1e9;
        for (int round = 0; round < test::benchRounds(3); ++round) {
            AddJobSheetController c;
            // The controller gets its arguments and model before the clock starts, so only the
            // widget work is timed.
            c.setArguments({});
            c.onModelSelected(model);
            QElapsedTimer clock;
            clock.start();
            // Declared after the controller, so the form goes first at the end of a round and
            // never outlives the controller it points to.
            std::unique_ptr<QWidget> form(add_job_sheet::addJobSheetForm(&c, false));
            form->resize(1366, 768);
            form->ensurePolished();
            // The form is never shown, so the layout is made to run here, inside the timed
            // stretch.
            if (form->layout()) form->layout()->activate();
            // Nanoseconds to milliseconds: 12,500,000 ns counts as 12.5.
            best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
            // Counted after the clock is read, so the search costs the result nothing. A form that
            // left out check lines can't pass as a fast one.
            QCOMPARE(form->findChildren<QWidget*>(QStringLiteral("intakeCheckLine")).size(), 40);
        }
        KEMORA_BENCH_ROW("job sheet intake: the large form, 60 custom fields and 40 check lines", best, 300.0, "ms");
        Registry::instance().reset();
    }
};

KEMORA_TEST_MAIN(TestAddJobSheetBenchmark)
}  // namespace tst_add_job_sheet_benchmark
#include "tst_add_job_sheet_benchmark.moc"
