// The exact text every date of every body goes out as, under two zones: the dates the service keeps
// as wall-clock time leave as the local time without zone ("2025-03-05T00:15:00.000", however the
// server sent it); the others go back as held: a UTC text with its "Z", a text without a zone (or a
// day alone) without one. A date picked as 5 March 00:15 must reach the server as 5 March 00:15
// wherever the machine stands.
#include "app/data/models/booking_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTest>
#include <functional>

namespace tst_date_texts {

using namespace kemora;

namespace {

using Trip = std::function<QJsonObject(const QJsonObject&)>;

// Hides the record type behind one function signature, so that records of different classes fit in
// a single table. T needs a static fromJson that takes an object and a toJson; the lambda captures
// nothing and can be called any number of times.
template <class T>
Trip trip() {
    return [](const QJsonObject& o) { return T::fromJson(o).toJson(); };
}

// The records whose JSON is a request body (or a part of one), by name.
const QHash<QString, Trip>& trips() {
    // Built once, on the first call, and then shared by reference. The keys are the names used in
    // the "record" column of sent_data, so a record renamed here must be renamed in those rows
    // too.
    static const QHash<QString, Trip> all{
        {"sale", trip<sale_model::SaleModel>()},
        {"quotation", trip<quotation_model::QuotationModel>()},
        {"order", trip<order_model::OrderModel>()},
        {"kitchen ticket", trip<order_model::KotModel>()},
        {"booking", trip<booking_model::BookingModel>()},
        {"purchase", trip<purchase_model::PurchaseModel>()},
        {"voucher", trip<voucher_model::VoucherModel>()},
        {"transaction", trip<transaction_model::TransactionModel>()},
        {"day register", trip<transaction_model::DayRegisterModel>()},
        {"ledger item", trip<ledger_aio_item_model::LedgerAioItemModel>()},
        {"landed cost", trip<landed_cost_voucher_model::LandedCostVoucherModel>()},
        {"stock adjustment", trip<physical_stock_voucher::PhysicalStockVoucher>()},
        {"stock journal", trip<stock_journal_voucher_model::StockJournalVoucherModel>()},
        {"stock transfer", trip<stock_transfer_model::StockTransferModel>()},
        {"production", trip<production_voucher_model::ProductionVoucherModel>()},
        {"job sheet", trip<job_sheet_model::JobSheetModel>()},
        {"spare line", trip<spare_part_model::SparesUsedModel>()},
        {"spare request", trip<spare_part_model::SpareRequestModel>()},
        {"lead", trip<crm_pipeline_model::StageItemModel>()},
        {"note", trip<crm_contact_model::CrmNoteModel>()},
        {"call log", trip<crm_contact_model::CrmFollowUpLogModel>()},
        {"meeting", trip<crm_contact_model::MeetingModel>()},
        {"reminder", trip<reminder_model::ReminderModel>()},
        {"project", trip<project_model::ProjectModel>()},
        {"task", trip<task_model::TaskModel>()},
        {"task group", trip<task_model::TaskGroupModel>()},
        {"attendance", trip<hrm_attendance_model::HrmAttendanceModel>()},
        {"punch", trip<hrm_attendance_model::HrmAttendancePunchModel>()},
    };
    return all;
}

// `path` is keys and list positions joined by dots ("punchLines.0.date").
QJsonValue placed(const QJsonValue& at, QStringList path, const QJsonValue& value) {
    // The recursion ends here: once the path is used up, the value itself takes the place. For
    // "logs.0.date" the calls build {"logs": [{"date": value}]} from an empty object.
    if (path.isEmpty()) return value;
    // The path is passed by value, so taking its first step shortens this call's own copy and
    // leaves the caller's list as it was.
    const QString head = path.takeFirst();
    bool isIndex = false;
    const int index = head.toInt(&isIndex);
    // A step that reads as a whole number is a list position, so an object key made of digits
    // alone cannot be reached by such a path.
    if (isIndex) {
        // A value that is missing or no array becomes an empty list here, and the loop pads it
        // with empty objects until the index exists. For index 0 in a missing list, one object is
        // added and then replaced.
        QJsonArray list = at.toArray();
        while (list.size() <= index) list.append(QJsonObject());
        list.replace(index, placed(list.at(index), path, value));
        return list;
    }
    // A missing level starts as an empty object, while keys already present beside the new one are
    // kept. JSON values are copies, so the changed object has to be returned and inserted again at
    // each level.
    QJsonObject o = at.toObject();
    o.insert(head, placed(o.value(head), path, value));
    return o;
}

// Reads back what placed() wrote, by the same path syntax. A missing key or position gives an
// undefined value rather than an error; its text is empty, so a date dropped from the output fails
// the comparison in sent().
QJsonValue found(const QJsonValue& at, const QStringList& path) {
    QJsonValue v = at;
    for (const QString& step : path) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(step);
    }
    return v;
}

// One time zone the rows run under: a label for the row name, the zone id handed to setTimeZone,
// and the expected local text of the common UTC moment.
struct Zone {
    const char* name;
    const char* tz;
    const char* localOfUtc;  // 2025-03-04 18:45 UTC there
};

}  // namespace

// Two ways of checking meet here: sent() sends dates through whole records, while the kept...
// tests compare RecordDateTime with the QDateTime parsed from the same text.
class TestDateTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each row. Without it a row under New York would leave its zone
    // behind for tests such as keptInstant, which sets no zone of its own.
    void cleanup() { test::setTimeZone("Asia/Kolkata"); }

    // Each date field gets three rows per zone: 46 wall-clock fields and 8 fields sent as held
    // make 54, times 3 texts and 2 zones is 324 rows. A new date field needs one entry in the list
    // that fits how it is sent.
    void sent_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("received");  // as the server or the form gave it
        QTest::addColumn<QString>("sent");      // the exact text written back

        // The dates kept as wall-clock time, in every body that holds one.
        static const char* const local[][2] = {
            {"sale", "saleDate"},
            {"sale", "createdAt"},
            {"sale", "updatedAt"},
            {"sale", "purchaseOrder.date"},
            {"sale", "deliveryNote.date"},
            {"quotation", "date"},
            {"quotation", "createdAt"},
            {"quotation", "updatedAt"},
            {"order", "date"},
            {"kitchen ticket", "date"},
            {"booking", "bookingDate"},
            {"booking", "bookingCreatedOn"},
            {"purchase", "purchaseDate"},
            {"purchase", "refDate"},
            {"voucher", "date"},
            {"transaction", "date"},
            {"day register", "startDate"},
            {"day register", "endDate"},
            {"ledger item", "date"},
            {"landed cost", "date"},
            {"stock adjustment", "date"},
            {"stock journal", "date"},
            {"production", "startDate"},
            {"production", "endDate"},
            {"job sheet", "expectedDeliveryDate"},
            {"job sheet", "deliveryDate"},
            {"job sheet", "createdAt"},
            {"job sheet", "logs.0.date"},
            {"spare line", "originalSpare.verifiedOn"},
            {"spare request", "date"},
            {"lead", "createdAt"},
            {"note", "date"},
            {"call log", "date"},
            {"meeting", "date"},
            {"reminder", "date"},
            {"reminder", "recurrence.endDate"},
            {"project", "startDate"},
            {"project", "endDate"},
            {"task", "deadline"},
            {"task", "createdAt"},
            {"task", "updatedAt"},
            {"attendance", "date"},
            {"attendance", "punchInTime"},
            {"attendance", "punchOutTime"},
            {"attendance", "punchLines.0.date"},
            {"punch", "date"},
        };
        // The dates kept as they came: a UTC text goes back in UTC, a local one as local.
        static const char* const asHeld[][2] = {
            {"purchase", "createdAt"},       {"voucher", "createdAt"},      {"job sheet", "updatedAt"},
            {"stock transfer", "date"},      {"task group", "createdAt"},   {"task", "taskGroup.createdAt"},
            {"meeting", "meetingStartTime"}, {"meeting", "meetingEndTime"},
        };
        // The UTC moment is 4 March 18:45. Adding 5:30 gives 5 March 00:15, a different day, and
        // taking off 5 hours gives 13:45 on the same day; New York is still on winter time on that
        // date.
        static const Zone zones[] = {
            {"UTC+05:30", "Asia/Kolkata", "2025-03-05T00:15:00.000"},
            {"UTC-05:00", "America/New_York", "2025-03-04T13:45:00.000"},
        };
        const QString picked = QStringLiteral("2025-03-05T00:15:00.000");  // 5 March 00:15 as entered
        const QString fromServer = QStringLiteral("2025-03-04T18:45:00.000Z");
        // A day without a time is read as midnight and goes out with the full time written, in
        // both lists of fields.
        const QString dayOnly = QStringLiteral("2025-03-05");
        const QString midnight = QStringLiteral("2025-03-05T00:00:00.000");
        for (const Zone& z : zones) {
            // Only the expected text of the UTC row differs between the two lists, so it is the
            // one parameter besides the field. The zone is turned into a QByteArray because the
            // column has that type.
            auto rows = [&](const char* record, const char* path, const QString& sentOfUtc) {
                const QByteArray tz(z.tz);
                const QString r = QString::fromLatin1(record);
                const QString p = QString::fromLatin1(path);
                QTest::addRow("%s %s %s entered", z.name, record, path) << tz << r << p << picked << picked;
                QTest::addRow("%s %s %s day only", z.name, record, path) << tz << r << p << dayOnly << midnight;
                QTest::addRow("%s %s %s in UTC", z.name, record, path) << tz << r << p << fromServer << sentOfUtc;
            };
            // For "sale" and "saleDate" under New York, 2025-03-04T18:45:00.000Z must go out as
            // 2025-03-04T13:45:00.000.
            for (const auto& [record, path] : local) rows(record, path, QString::fromLatin1(z.localOfUtc));
            // For "task group" and "createdAt" the same UTC text must come back unchanged under
            // either zone.
            for (const auto& [record, path] : asHeld) rows(record, path, fromServer);
        }
    }

    void sent() {
        QFETCH(QByteArray, tz);
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QString, received);
        QFETCH(QString, sent);
        // The zone must be set before the record is read, since both reading a text without a zone
        // and writing local time depend on it.
        test::setTimeZone(tz.constData());
        // An unknown name would give an empty std::function from value(), and calling that throws,
        // so a mistyped row stops here with its name.
        QVERIFY2(trips().contains(record), qPrintable(record));
        const QStringList steps = path.split(u'.');
        // The record holds nothing but this one date, so the models must read and write it with
        // all their other keys missing.
        const QJsonObject in = placed(QJsonObject(), steps, received).toObject();
        const QJsonObject out = trips().value(record)(in);
        QCOMPARE(found(out, steps).toString(), sent);
        // Read back and sent again, the text stays.
        QCOMPARE(found(trips().value(record)(out), steps).toString(), sent);
    }

    void keptWallClock_data();
    void keptWallClock();
    void wallClockInSkippedHour();
    void keptInstant_data();
    void keptInstant();
};

// A date read without a zone is kept as its wall clock and shows, sorts and goes back exactly as
// the local QDateTime read from the same text did, under a zone without and one with summer time.
void TestDateTexts::keptWallClock_data() {
    // The rows pair a text without a zone with a second date before it, equal to it or after it,
    // so that each comparison operator is tried both ways.
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");  // a second date, to order against
    for (const char* tz : {"Asia/Kolkata", "America/New_York"}) {
        const QByteArray zone(tz);
        QTest::addRow("%s morning against noon", tz) << zone << "2026-12-29T09:02:00"
                                                     << "2026-12-29T12:00:00";
        // The texts differ only in the written milliseconds, so the two dates must compare as
        // equal.
        QTest::addRow("%s same minute", tz) << zone << "2026-12-29T09:02:00.000"
                                            << "2026-12-29T09:02:00";
        QTest::addRow("%s blank-joined, fraction", tz) << zone << "2025-03-05 00:15:30.250"
                                                       << "2025-03-04 23:59";
        // A day alone counts as midnight, one second before the other date.
        QTest::addRow("%s day alone", tz) << zone << "2025-03-05"
                                          << "2025-03-05T00:00:01";
        // 00:15 in Kolkata is exactly 18:45 UTC of the day before, so there the two are equal; in
        // New York 00:15 is 05:15 UTC, which is later.
        QTest::addRow("%s against an instant", tz) << zone << "2025-03-05T00:15:00"
                                                   << "2025-03-04T18:45:00Z";
        // The other date is 21:30 UTC on 1 July. 23:30 is 18:00 UTC in Kolkata and so earlier, but
        // 03:30 UTC of the next day in New York and so later.
        QTest::addRow("%s evening against an offset", tz) << zone << "2026-07-01T23:30:00"
                                                          << "2026-07-02T03:00:00+05:30";
        // New York skips from 02:00 to 03:00 that night, so the two clocks read two hours apart
        // but lie one hour apart. Both exist, unlike the time in wallClockInSkippedHour.
        QTest::addRow("%s summer time begins", tz) << zone << "2026-03-08T03:30:00"
                                                   << "2026-03-08T01:30:00";
        // Both times lie outside the hour from 01:00 to 02:00 that New York passes twice that
        // night, so each stands for a single instant.
        QTest::addRow("%s summer time ends", tz) << zone << "2026-11-01T00:30:00"
                                                 << "2026-11-01T03:00:00";
    }
}

void TestDateTexts::keptWallClock() {
    QFETCH(QByteArray, tz);
    QFETCH(QString, text);
    QFETCH(QString, other);
    test::setTimeZone(tz.constData());
    // The same text is read by both parsers, and the plain QDateTime serves as the yardstick for
    // all that follows.
    const RecordDateTime kept = records::parseIsoRecordDateTime(text);
    const QDateTime local = records::parseIsoDateTime(text);
    // The yardstick must itself be valid, otherwise the comparisons below would say nothing about
    // the kept date.
    QVERIFY(local.isValid());
    QCOMPARE(local.timeSpec(), Qt::LocalTime);
    QVERIFY(kept.isWallClock());
    QVERIFY(kept.isValid());
    QCOMPARE(kept.timeSpec(), Qt::LocalTime);
    QCOMPARE(kept.dateTime(), local);
    QCOMPARE(kept.dateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(kept.toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
    QCOMPARE(kept.toUTC(), local.toUTC());
    QCOMPARE(kept.date(), local.date());
    QCOMPARE(kept.time(), local.time());
    QCOMPARE(kept.toLocalTime().date(), local.toLocalTime().date());
    const QLocale english(QLocale::English);
    // Between them the formats use AM/PM, month and weekday names, milliseconds and the zone's
    // short name, which a wall clock without a stored zone has to take from the local one.
    for (const QString& format : {QStringLiteral("dd-MM-yyyy hh:mm AP"), QStringLiteral("dd MMM, yyyy"),
                                  QStringLiteral("ddd d MMMM yyyy HH:mm:ss.zzz"), QStringLiteral("hh:mm ap t")}) {
        QCOMPARE(kept.toString(format), local.toString(format));
        QCOMPARE(kept.toLocalTime().toString(format), local.toLocalTime().toString(format));
        QCOMPARE(kept.toString(english, format), english.toString(local, format));
    }
    QCOMPARE(kept.toString(Qt::ISODate), local.toString(Qt::ISODate));
    QCOMPARE(records::formatIsoDateTimeLocal(kept), records::formatIsoDateTimeLocal(local));

    // Ordered against a second wall clock, an instant, or a QDateTime as the QDateTimes are.
    const RecordDateTime second = records::parseIsoRecordDateTime(other);
    const QDateTime secondAsRead = records::parseIsoDateTime(other);
    QVERIFY(secondAsRead.isValid());
    // A text without a zone must be kept as a wall clock, while one with "Z" or an offset must
    // not. Both kinds occur among the second dates.
    QCOMPARE(second.isWallClock(), secondAsRead.timeSpec() == Qt::LocalTime);
    QCOMPARE(kept < second, local < secondAsRead);
    QCOMPARE(second < kept, secondAsRead < local);
    QCOMPARE(kept == second, local == secondAsRead);
    // Mixed comparisons, with the QDateTime once on the right and once on the left, must agree
    // with the plain ones.
    QCOMPARE(kept <= secondAsRead, local <= secondAsRead);
    QCOMPARE(secondAsRead > kept, secondAsRead > local);
    QCOMPARE(kept == local, true);
    QCOMPARE(RecordDateTime(local) == kept, true);
}

// A wall clock in the hour that summer time skips there is no local QDateTime (Qt makes an invalid one,
// and the date was dropped): it is kept, shown and sent back as the server gave it.
void TestDateTexts::wallClockInSkippedHour() {
    // In this zone the clock goes from 02:00 straight to 03:00 on 8 March 2026, so 02:30 does not
    // occur.
    test::setTimeZone("America/New_York");
    const QString text = QStringLiteral("2026-03-08T02:30:00");
    QVERIFY(!records::parseIsoDateTime(text).isValid());
    const RecordDateTime kept = records::parseIsoRecordDateTime(text);
    QVERIFY(kept.isValid());
    QCOMPARE(kept.date(), QDate(2026, 3, 8));
    QCOMPARE(kept.time(), QTime(2, 30));
    QCOMPARE(kept.toString(QStringLiteral("dd-MM-yyyy hh:mm AP")), QStringLiteral("08-03-2026 02:30 AM"));
    const QJsonObject punch{{"date", text}};
    // The same time through a whole record: the hour is not shifted and only the milliseconds are
    // added.
    const QJsonObject sent = trips().value(QStringLiteral("punch"))(punch);
    QCOMPARE(sent.value("date").toString(), QStringLiteral("2026-03-08T02:30:00.000"));
}

// A date with a zone or an offset keeps its instant; text that is no date is refused as before.
void TestDateTexts::keptInstant_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("utc") << "2025-03-04T18:45:00.000Z";
    QTest::newRow("offset") << "2026-07-02T03:00:00+05:30";
    // The offset gives hours only and the time has no seconds; both short forms must be accepted.
    QTest::newRow("short offset") << "2026-07-02T03:00-05";
    // Neither this day-first text nor the hour 25 below is a date, so both parsers must give an
    // invalid result rather than a corrected one.
    QTest::newRow("no date") << "29/12/2026";
    QTest::newRow("bad hour") << "2026-12-29T25:00:00";
}

void TestDateTexts::keptInstant() {
    QFETCH(QString, text);
    const QDateTime asRead = records::parseIsoDateTime(text);
    const RecordDateTime kept = records::parseIsoRecordDateTime(text);
    // This holds for the refused texts too: an invalid date must not pass as a wall clock.
    QVERIFY(!kept.isWallClock());
    QCOMPARE(kept.isValid(), asRead.isValid());
    QCOMPARE(kept.dateTime(), asRead);
    if (asRead.isValid()) {
        // An offset is turned into UTC and not stored: 2 July 03:00 at +05:30 is held as 1 July
        // 21:30 UTC.
        QCOMPARE(kept.timeSpec(), Qt::UTC);
        QCOMPARE(kept.toString(QStringLiteral("dd-MM-yyyy hh:mm")),
                 asRead.toString(QStringLiteral("dd-MM-yyyy hh:mm")));
        QCOMPARE(records::formatIsoDateTimeLocal(kept), records::formatIsoDateTimeLocal(asRead));
    }
}

KEMORA_TEST_MAIN(TestDateTexts)
}  // namespace tst_date_texts
#include "tst_date_texts.moc"
