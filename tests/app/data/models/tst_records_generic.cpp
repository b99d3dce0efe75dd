// Every record type of sign-in and the catalogue: {} reads and writes, and real-looking answers are
// stable through read → write → read → write with nothing wiped.
#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/media_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

using namespace kemora;
using namespace kemora::test;

class TestRecordsGeneric : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyRecords();
    void locations();
};

void TestRecordsGeneric::emptyRecords() {
    checkEmptyRecord<MediaModel>();
    checkEmptyRecord<MediaFileModel>();
    checkEmptyRecord<CurrencyModel>();
    checkEmptyRecord<LocationModel>();
    checkEmptyRecord<location_model::Address>();
    checkEmptyRecord<location_model::FinancialYear>();
}

void TestRecordsGeneric::locations() {
    checkStable<LocationModel>(fixtureObject(QStringLiteral("verify_login.json"), QStringLiteral("allLocations.0")));
}

KEMORA_TEST_MAIN(TestRecordsGeneric)
#include "tst_records_generic.moc"
