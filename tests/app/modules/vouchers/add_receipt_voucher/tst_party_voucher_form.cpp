// The payment and receipt voucher forms without a window, against a real HTTP server: the body each
// sends (read back as JSON), the lines and their texts kept in step, the cost-centre split, the
// bill-by-bill allocation and its queries, and what the form hands back when it closes.
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "tests/app/modules/vouchers/kit/voucher_form_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/sent_slice.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace tst_party_voucher_form {

using namespace kemora;
using namespace kemora::test::voucher_forms;
using test::ScriptedAnswer;

namespace {

// The vouchers of `partyBody` as sent.
const char kPaymentTwoLines[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":0.3,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":0.1,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null},{"_id":null,"addedBy":null,"amount":0.2,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n1","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// With "from" and "to" masked as "~" this text equals the payment's, so it cannot show a swapped
// side; partyBody checks the two sides by their ids. The 0.3 is the sum after rounding: plain
// doubles give 0.30000000000000004 for 0.1 + 0.2, which would change these bytes.
const char kReceiptTwoLines[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":0.3,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":0.1,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null},{"_id":null,"addedBy":null,"amount":0.2,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n1","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The typed 10.123456 appears as 10.1235 both in the line and in finalTotal, because the total is
// built from lines already rounded.
const char kPaymentRounded[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":10.1235,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":10.1235,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The whole amount is written as 250, with no decimal point, and the spaces typed around it leave
// no trace.
const char kReceiptPadded[] =
    R"({"_id":null,"addedBy":null,"business":null,"createdAt":null,"date":"2026-12-15T10:30:00.000","description":"","finalTotal":250,"gstType":null,"location":"loc1","transactionLines":[{"_id":null,"addedBy":null,"amount":250,"balance":null,"bbbmLines":[],"business":null,"costCentreLines":[],"date":null,"description":null,"from":"~","isBbbmEnabled":false,"isChild":null,"isProjectWiseEnabled":false,"name":"Account cash","narration":"n0","projectLines":[],"refId":null,"refType":null,"to":"~","transactionNo":null,"type":null}],"type":null,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";

}  // namespace

// Each test makes its form with party() and drives its handlers directly; server, session, toasts
// and the counters of opened windows come from the base class. The tests compare those counters
// and the request counts with fixed numbers, so they have to start from zero for each data row.
class TestPartyVoucherForm : public test::voucher_forms::VoucherFormTest {
    Q_OBJECT

private Q_SLOTS:
    // What a payment and a receipt send: the sides of each line, its name, the amounts rounded to
    // 4 places and the total of the rounded lines, the date typed as local time.
    void partyBody_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QList<double>>("sentAmounts");
        QTest::addColumn<double>("finalTotal");
        // QTEST at the end of partyBody looks this column up by the name "sent" at run time, so
        // the name and the QByteArray type must stay as they are there.
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("payment 0.1 + 0.2")
            << "payment" << QStringList{"0.1", "0.2"} << QList<double>{0.1, 0.2} << 0.3 << QByteArray(kPaymentTwoLines);
        QTest::newRow("receipt 0.1 + 0.2")
            << "receipt" << QStringList{"0.1", "0.2"} << QList<double>{0.1, 0.2} << 0.3 << QByteArray(kReceiptTwoLines);
        // Four places cut between 10.1234 and 56, which rounds up to 10.1235.
        QTest::newRow("payment 10.123456") << "payment" << QStringList{"10.123456"} << QList<double>{10.1235} << 10.1235
                                           << QByteArray(kPaymentRounded);
        QTest::newRow("receipt padded") << "receipt" << QStringList{" 250 "} << QList<double>{250} << 250.0
                                        << QByteArray(kReceiptPadded);
    }
    // Fills a form as a user would, saves it, then checks the request twice: field by field, where
    // a failure is easy to read, and at the end as whole bytes, which also catches a key added,
    // dropped or written differently.
    void partyBody() {
        QFETCH(QString, kind);
        QFETCH(QStringList, amounts);
        QFETCH(QList<double>, sentAmounts);
        QFETCH(double, finalTotal);
        PartyVoucherController* f = party(kind);
        f->choosePaymentAccount(account("cash", "Cash-in-hand"));
        // The index serves as the party account's id and as the narration's number, so the loop
        // over the sent lines can tell whether their order was kept.
        for (int i = 0; i < amounts.size(); ++i)
            addLine(f, account(QString::number(i), "Direct Expenses"), amounts.at(i), QStringLiteral("n%1").arg(i));
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        test::await(f->saveHandler());
        const QJsonObject body = sentBody(QLatin1Char('/') + kind);
        // An empty body means there is no request to check; the toasts are printed then, since a
        // refusal of the form is explained there.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts->messages().join('|')));
        QCOMPARE(server->requestsTo(QLatin1Char('/') + kind).last().method, QByteArray("POST"));
        // QCOMPARE on doubles is a fuzzy comparison and would accept 0.30000000000000004 for 0.3;
        // the byte comparison at the end is what pins the rounding.
        QCOMPARE(body.value("finalTotal").toDouble(), finalTotal);
        QCOMPARE(body.value("location").toString(), QStringLiteral("loc1"));
        // The sent text carries no zone or offset, so Qt reads it as local time and it equals the
        // local 10:30 built here on whatever zone the machine has.
        QCOMPARE(QDateTime::fromString(body.value("date").toString(), Qt::ISODateWithMs),
                 QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
        const QJsonArray lines = body.value("transactionLines").toArray();
        // Must come before the loop, which indexes sentAmounts by the position of the sent line.
        QCOMPARE(lines.size(), sentAmounts.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines.at(i).toObject();
            QCOMPARE(line.value("amount").toDouble(), sentAmounts.at(i));
            // The line is named after the cash account for both kinds of voucher, not after the
            // party.
            QCOMPARE(line.value("name").toString(), QStringLiteral("Account cash"));
            QCOMPARE(line.value("narration").toString(), QStringLiteral("n%1").arg(i));
            // Money leaves the cash account in a payment and enters it in a receipt, so the two
            // accounts trade places between "from" and "to".
            const QString cashSide = kind == QLatin1String("payment") ? "from" : "to";
            const QString partySide = kind == QLatin1String("payment") ? "to" : "from";
            QCOMPARE(line.value(cashSide).toObject().value("_id").toString(), QStringLiteral("cash"));
            QCOMPARE(line.value(partySide).toObject().value("_id").toString(), QString::number(i));
        }
        // A successful save closes the form, and does so once.
        QCOMPARE(closedForms, 1);
        QCOMPARE(toasts->messages().last(), kind == QLatin1String("payment")
                                                ? QStringLiteral("Payment Voucher has been saved")
                                                : QStringLiteral("Receipt Voucher has been saved"));
        // Byte for byte what the form wrote (the accounts on each side are their records' own).
        QTEST(test::sentMasked(server->requestsTo(QLatin1Char('/') + kind).last().body, {"from", "to"}), "sent");
    }

    // Removing a line keeps every list of texts in step; the entry row starts afresh, account and all.
    void linesStayAligned() {
        // Three lines are added and the middle one removed: a list that failed to shift would
        // still show "second" at index 1, and one that dropped its last entry instead would show
        // it too.
        PartyVoucherController* f = party("payment");
        addLine(f, account("a", "Loans"), "1", "first");
        addLine(f, account("b", "Loans"), "2", "second");
        addLine(f, account("c", "Loans"), "3", "third");
        // addLine has just moved the third entry into the lines, so the entry row must hold
        // nothing that a next line could inherit.
        QVERIFY(!f->entryAccount);
        QCOMPARE(f->staticInputs.value(kAccount), QString());
        QCOMPARE(f->staticInputs.value(kAmount), QString());
        f->removeHandler(1);
        QCOMPARE(f->lines.size(), 2);
        // listLengths covers the texts of every input list, so a list that missed the removal
        // shows up here even if its texts are not read below.
        for (int length : f->dependencyInputs.listLengths()) QCOMPARE(length, 2);
        QCOMPARE(f->dependencyInputs.value(kNarration, 0), QStringLiteral("first"));
        QCOMPARE(f->dependencyInputs.value(kNarration, 1), QStringLiteral("third"));
        QCOMPARE(f->dependencyInputs.value(kAmount, 1), QStringLiteral("3"));
        // The line's account moved together with its texts: index 1 now holds what was added
        // third.
        QCOMPARE(f->lines.at(1).to->id, std::optional<QString>(QStringLiteral("c")));
        // The lines left are 1 and 3; a total still counting the removed line would be 6.
        QCOMPARE(f->grandTotal(), 4.0);
        // An amount typed now has no account to land on.
        f->staticInputs.set(kAmount, QStringLiteral("9"));
        QVERIFY(!f->addNewLinetHandler());
        QCOMPARE(f->lines.size(), 2);
        QCOMPARE(toasts->messages().last(), QStringLiteral("Please select a account and amount"));
    }

    // With an amount but no account the handler stops with a toast: no dialog opens, and the focus
    // is not passed on to the next field either.
    void costCentreNeedsAccount() {
        PartyVoucherController* f = party("payment");
        f->staticInputs.set(kAmount, QStringLiteral("100"));
        FocusNode& next = f->staticInputs.focus(VoucherForm::kNarrationFocus);
        // The last argument chooses whose split is edited: -1 is the entry row, 0 and up the index
        // of a line already added.
        test::await(f->handleCostCentreData(&next, -1));
        QCOMPARE(toasts->messages(), QStringList{"Please select a account first"});
        QCOMPARE(costDialogs, 0);
        QCOMPARE(next.focusRequests.value(), 0);
    }

    // The dialog's Add refusals, the remaining text, a split that adds up at 4 places, and Save
    // and Cancel over a copy of the row's split.
    void costCentreShares() {
        // Works through one form from start to end, so each step relies on the state left by the
        // one before. The dialog edits editedCostCentreLines; saving writes that copy to the entry
        // row or to the line, cancelling drops it.
        PartyVoucherController* f = party("payment");
        f->setEntryAccount(account("rent", "Indirect Expenses"));
        f->staticInputs.set(kAmount, QStringLiteral("100"));
        test::await(f->handleCostCentreData(nullptr, -1));
        QCOMPARE(f->costCentreRemainingText(100), QStringLiteral("Remaining 100.0 of 100.00"));
        // The amount is valid here, so the missing cost centre is the sole reason for the refusal.
        f->costCentreAmountController.setText(QStringLiteral("60"));
        QVERIFY(!f->addCostCentreButtonHandler());
        QCOMPARE(toasts->messages().last(), QStringLiteral("Cost centre is not selected"));
        // The centre is set again on each pass, which leaves the amount as the one thing wrong;
        // empty, zero, negative and non-numeric texts get the same message.
        for (const char* bad : {"", "0", "-5", "abc"}) {
            f->selectedCostCentre.set(centre("c1"));
            f->costCentreAmountController.setText(QString::fromLatin1(bad));
            QVERIFY(!f->addCostCentreButtonHandler());
            QCOMPARE(toasts->messages().last(), QStringLiteral("Amount is not valid"));
        }
        // Only the amount is typed again: the centre c1 chosen in the last refused pass is still
        // selected, so a refusal does not clear the choice.
        f->costCentreAmountController.setText(QStringLiteral("60"));
        QVERIFY(f->addCostCentreButtonHandler());
        // A successful add empties the search text and the selection, ready for the next share.
        QCOMPARE(f->costCentreController.text.value(), QString());
        QVERIFY(!f->selectedCostCentre.value().id);
        // The 40 would complete the 100, yet c1 already has a share, and a centre may appear once
        // in a split.
        f->selectedCostCentre.set(centre("c1"));
        f->costCentreAmountController.setText(QStringLiteral("40"));
        QVERIFY(!f->addCostCentreButtonHandler());
        QCOMPARE(toasts->messages().last(), QStringLiteral("Cost centre already added"));
        // Save with a share short: refused, the dialog stays; Cancel discards the copy.
        QVERIFY(!f->saveCostCentreButtonHandler(false, -1));
        QCOMPARE(toasts->messages().last(), QStringLiteral("Amount paying is not fully used / Over used"));
        // The first argument true means cancel: the dialog may close although 40 is unassigned,
        // and the share of 60 never reaches the entry row.
        QVERIFY(f->saveCostCentreButtonHandler(true, -1));
        QVERIFY(f->entryCostCentreLines.isEmpty());
        // Again: 60 + 40 uses the whole amount.
        test::await(f->handleCostCentreData(nullptr, -1));
        // Reopening copies the entry row's split, which is still empty, so nothing of the
        // cancelled 60 comes back.
        QVERIFY(f->editedCostCentreLines.isEmpty());
        for (const auto& [id, amount] : QList<std::pair<QString, QString>>{{"c1", "60"}, {"c2", "40"}}) {
            f->selectedCostCentre.set(centre(id));
            f->costCentreAmountController.setText(amount);
            QVERIFY(f->addCostCentreButtonHandler());
        }
        QCOMPARE(f->costCentreRemainingText(100), QStringLiteral("Remaining 0.0 of 100.00"));
        QVERIFY(f->saveCostCentreButtonHandler(false, -1));
        QCOMPARE(f->entryCostCentreLines.size(), 2);
        // Adding the line hands the split over to it and empties the entry row's own list, so the
        // next line does not start with these shares.
        QVERIFY(f->addNewLinetHandler());
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 2);
        QVERIFY(f->entryCostCentreLines.isEmpty());
        // Reopened on the line: its split, as a copy; a cancelled removal leaves it whole.
        test::await(f->handleCostCentreData(nullptr, 0));
        QCOMPARE(f->editedCostCentreLines.size(), 2);
        // This removes a share from the dialog's copy alone; the line still has both after the
        // cancel below.
        f->removeCostCentreLineHandler(0);
        QVERIFY(f->saveCostCentreButtonHandler(true, 0));
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 2);
        // Thirds of 100 add up at 4 places.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("100"));
        test::await(f->handleCostCentreData(nullptr, 0));
        // The copy starts with c1 and c2, which already use up the 100, so it is emptied before
        // the three new shares go in.
        f->editedCostCentreLines.assign({});
        for (const auto& [id, amount] :
             QList<std::pair<QString, QString>>{{"t1", "33.33"}, {"t2", "33.33"}, {"t3", "33.34"}}) {
            f->selectedCostCentre.set(centre(id));
            f->costCentreAmountController.setText(amount);
            QVERIFY(f->addCostCentreButtonHandler());
        }
        // 33.33 + 33.33 + 33.34 need not be exactly 100 in binary floating point; comparing at 4
        // places keeps such a split from being refused.
        QVERIFY(f->saveCostCentreButtonHandler(false, 0));
        QCOMPARE(f->lines.at(0).costCentreLines.size(), 3);
        // The line's amount changed after its split: the voucher is refused.
        f->choosePaymentAccount(account("cash", "Cash-in-hand"));
        f->dateController.setText(QStringLiteral("15-12-2026 10:30"));
        // The split still sums to 100 while the line now says 120. Changing the text does not
        // touch the split, so saving has to check the two against each other again.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("120"));
        toasts->clear();
        test::await(f->saveHandler());
        QCOMPARE(toasts->messages(), QStringList{"Amount paying is not fully used / Over used"});
        // The refusal comes before anything is sent.
        QVERIFY(server->requestsTo("/payment").isEmpty());
        // With the amount back at 100 the stored split fits again, and the same form can be saved:
        // one request in total, the refused attempt having added none.
        f->dependencyInputs.text(kAmount, 0).setText(QStringLiteral("100"));
        test::await(f->saveHandler());
        QCOMPARE(server->requestsTo("/payment").size(), 1);
    }

    // When the bill-by-bill window opens: the switch, the form, the account's type, and whether the
    // line is added, edited or loaded.
    void billWindowOpens_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("occasion");
        QTest::addColumn<bool>("opens");
        // The full product of the four lists gives 2 x 2 x 3 x 3 = 36 rows, with the expected
        // result computed from the rule below.
        for (const bool on : {true, false})
            for (const char* kind : {"payment", "receipt"})
                for (const char* type : {"sundry-creditors", "sundry-debtors", "Indirect Expenses"})
                    for (const char* occasion : {"add", "edit", "load"}) {
                        // A payment opens the window for the two sundry types only, a receipt for
                        // all three types here. So with the switch on, adding a line on "Indirect
                        // Expenses" opens it in a receipt and not in a payment; loading a voucher
                        // opens it in neither.
                        const bool typed = QByteArray(type).startsWith("sundry") || QByteArray(kind) == "receipt";
                        QTest::addRow("%s %s %s %s", on ? "on" : "off", kind, type, occasion)
                            << on << kind << type << occasion << (on && typed && QByteArray(occasion) != "load");
                    }
    }
    void billWindowOpens() {
        QFETCH(bool, on);
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, occasion);
        QFETCH(bool, opens);
        // Both paths get an empty list of documents, so whichever one the form asks, the load can
        // finish.
        server->on("/purchase", dues({}));
        server->on("/sale", dues({}));
        session->billByBillManagement.set(on);
        PartyVoucherController* f = party(kind);
        const AccountModel a = account("acc", type);
        if (occasion == QLatin1String("load")) {
            // The account stands on both sides, so the same line suits a payment, whose party is
            // in "to", and a receipt, whose party is in "from".
            const QJsonObject line{{"amount", 5}, {"to", a.toJson()}, {"from", a.toJson()}};
            f->loadArguments(
                QVariantList{true, QJsonObject{{"_id", "v"}, {"transactionLines", QJsonArray{line}}}, QVariant()});
        } else {
            addLine(f, a, "5");
            if (occasion == QLatin1String("edit")) {
                // The add before this has counted its own windows; resetting leaves just those of
                // the edit to be checked.
                billWindows = projectSplits = 0;
                test::await(f->editLinetHandler(0));
            }
        }
        // Where a window is expected this waits for it; where none is, the condition holds at once
        // and the count is compared straight away.
        QVERIFY(test::waitUntil([&] { return billWindows > 0 || !opens; }));
        QCOMPARE(billWindows, opens ? 1 : 0);
        // The project step runs once for an add or an edit, whatever the switch and the account's
        // type, and not at all for a load.
        QCOMPARE(projectSplits, occasion == QLatin1String("load") ? 0 : 1);
        // An added line loads the account's documents; an edit starts from the line's allocation and
        // loads nothing more (the one load is its add's).
        const QString path = kind == QLatin1String("payment") ? "/purchase" : "/sale";
        const int loads = opens ? 1 : 0;
        // Waiting for isLoading as well lets the answer be handled before the row ends, not just
        // the request be counted.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(path).size() == loads && !f->isLoading.value(); }));
        QCOMPARE(server->requestsTo(path).size(), loads);
    }

    // The queries of the open documents, as the server is asked.
    void billQueries() {
        session->billByBillManagement.set(true);
        server->on("/purchase", dues({}));
        server->on("/sale", dues({}));
        PartyVoucherController* pay = party("payment");
        // Called directly with a party id, so no line or window is needed to see the query.
        test::await(pay->getPendingDuesList(QStringLiteral("SUP1"), -1));
        // The raw text is compared, so the order of the parameters and the empty from= and to=
        // count too.
        QCOMPARE(server->requestsTo("/purchase").last().rawQuery,
                 QByteArray("from=&to=&type=Purchase&supplier=SUP1&due=1&location=loc1"));
        PartyVoucherController* rec = party("receipt");
        // A receipt asks another path with other names: customer in place of supplier, and
        // payment=Due where a purchase uses due=1.
        test::await(rec->getPendingDuesList(QStringLiteral("CUS1"), -1));
        QCOMPARE(server->requestsTo("/sale").last().rawQuery,
                 QByteArray("payment=Due&customer=CUS1&type=Sales&location=loc1"));
    }

    // The allocation of a line of 1000: a total that agrees at 4 places, one that does not (and the
    // long press that stores it anyway), the remaining text, Cancel and a reload over the stored one.
    void billAllocation() {
        session->billByBillManagement.set(true);
        // The dues add up to 1290, more than the line's 1000, and the third document has no date,
        // which must not keep it out of the list.
        server->on("/purchase", dues({QJsonObject{{"_id", "pu1"},
                                                  {"voucherNo", "PV-1"},
                                                  {"purchaseDate", "2026-12-01T05:00:00.000Z"},
                                                  {"dueAmount", 700}},
                                      QJsonObject{{"_id", "pu2"},
                                                  {"voucherNo", "PV-2"},
                                                  {"purchaseDate", "2026-12-02T05:00:00.000Z"},
                                                  {"dueAmount", 500}},
                                      QJsonObject{{"_id", "pu3"}, {"voucherNo", "PV-3"}, {"dueAmount", 90}}}));
        PartyVoucherController* f = party("payment");
        addLine(f, account("sup", "sundry-creditors"), "1000");
        // The documents arrive after addLine returns; texts typed before the load is over would
        // have no rows to belong to.
        QVERIFY(test::waitUntil([&] { return f->pendingDues.size() == 3 && !f->isLoading.value(); }));
        // The window is opened with the line's amount, the figure the allocation has to reach.
        QCOMPARE(billAmounts, QList<double>{1000});
        QCOMPARE(f->dueAmountInputs.value(kAmount, 0), QStringLiteral("0.0"));
        QCOMPARE(f->billRemainingText(1000), QStringLiteral("Remaining 1000.0 of 1000.00"));
        // 600 + 300 = 900 leaves 100 of the line unused while each amount stays within its due, so
        // the total alone is at fault.
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("600"));
        f->dueAmountInputs.text(kAmount, 1).setText(QStringLiteral("300"));
        QVERIFY(!f->saveDueBillsAmountHandler(0, 1000));
        QCOMPARE(toasts->messages().last(), QStringLiteral("Amount paying is not fully used / Over used"));
        QVERIFY(!f->lines.at(0).isBbbmEnabled.value_or(false));
        QVERIFY(f->saveDueBillsAmountHandler(0, 1000, true));  // the long press
        // PV-3 was left at 0.0 and is not stored.
        QCOMPARE(f->lines.at(0).bbbmLines->size(), 2);
        QCOMPARE(
            f->lines.at(0).bbbmLines->at(0).amountPaid.value() + f->lines.at(0).bbbmLines->at(1).amountPaid.value(),
            900.0);
        // A stored allocation ends the session of the window: the working list is emptied and has
        // to be rebuilt from the line for the next edit.
        QVERIFY(f->pendingDues.isEmpty());
        // Edited: the stored allocation comes back first; 600 + 400.00004 agrees at 4 places.
        f->rebuildDues(0);
        // Only the two stored bills can come back here, since the line knows nothing of PV-3.
        QCOMPARE(f->pendingDues.size(), 2);
        QCOMPARE(f->dueAmountInputs.value(kAmount, 1), QStringLiteral("300.0"));
        test::await(f->getPendingDuesList(QStringLiteral("sup"), 0));
        QCOMPARE(f->pendingDues.size(), 3);  // nothing stored is gone from the answer
        QCOMPARE(f->dueAmountInputs.value(kAmount, 2), QStringLiteral("0.0"));
        // 600 + 400.00004 = 1000.00004, which is 1000 at 4 places; the stored amount is rounded as
        // well and reads 400 below.
        f->dueAmountInputs.text(kAmount, 1).setText(QStringLiteral("400.00004"));
        QVERIFY(f->saveDueBillsAmountHandler(0, 1000));
        const QList<transaction_model::BbbmLine> stored = *f->lines.at(0).bbbmLines;
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).amountPaid.value(), 600.0);
        QCOMPARE(stored.at(1).amountPaid.value(), 400.0);
        QCOMPARE(stored.at(1).voucherNo.value(), QStringLiteral("PV-2"));
        // The due, the number and the type are taken from the loaded document and kept in the line
        // beside the amount paid.
        QCOMPARE(stored.at(1).amountDue.value(), 500.0);
        QCOMPARE(stored.at(1).voucherType.value(), QStringLiteral("Purchases"));
        // Cancel keeps it.
        f->rebuildDues(0);
        // This text would break both the due of 700 and the total, but cancelling checks nothing:
        // it drops the working list and leaves the stored 600.
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("1000"));
        f->cancelHandler();
        QCOMPARE(f->lines.at(0).bbbmLines->at(0).amountPaid.value(), 600.0);
        QVERIFY(f->pendingDues.isEmpty());
    }

    // The rules of an allocation, on a line of 100 over PV-1 (due 120) and PV-2 (due 80), payment and
    // receipt alike: each amount a number, none below 0, none above its due, and together the line's
    // amount (the long press: no more than it). The form names the rule broken and stores nothing
    // then; else it stores the amounts above 0 as typed.
    void billAllocationRules_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<QString>("refusal");  // empty: stored
        // The expected bills as number:amount, joined by '|'; empty when nothing is stored.
        QTest::addColumn<QString>("stored");
        const QString overUsed = QStringLiteral("Amount paying is not fully used / Over used");
        for (const char* kind : {"payment", "receipt"}) {
            // Adds the kind itself, so each row streams just the four other columns. The return
            // type has to be spelled out: a deduced one would drop the reference, and QTestData
            // cannot be copied.
            auto row = [kind](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", kind, name) << QString(kind);
            };
            // 150 - 50 = 100 matches the line, so a check of the total alone would accept it. PV-2
            // is below 0 too, but PV-1 comes first and is the one named.
            row("150 and -50: above the due of PV-1")
                << QStringList{"150", "-50"} << false << "The amount against PV-1 is more than its due of 120.00"
                << "";
            // 120 is exactly the due of PV-1 and passes; the -20 that brings the total back to 100
            // does not.
            row("120 and -20: below 0 on PV-2")
                << QStringList{"120", "-20"} << false << "The amount against PV-2 cannot be below 0"
                << "";
            row("-20 and 120: below 0 first")
                << QStringList{"-20", "120"} << false << "The amount against PV-1 cannot be below 0"
                << "";
            // The total of 110 is wrong as well, but the rules on single amounts are reported
            // before the one on the total.
            row("20 and 90: above the due of PV-2")
                << QStringList{"20", "90"} << false << "The amount against PV-2 is more than its due of 80.00"
                << "";
            // The middle character is a letter O. Such a text is refused by name instead of being
            // counted as 0.
            row("a text that is no number") << QStringList{"1O0", "0"} << false << "Amount \"1O0\" is not a number"
                                            << "";
            row("100 and 0") << QStringList{"100", "0"} << false << ""
                             << "PV-1:100";
            row("20 and 80, the whole due of PV-2") << QStringList{"20", "80"} << false << ""
                                                    << "PV-1:20|PV-2:80";
            // The amounts round to 20 and 80, so PV-2 is used up to its due and the total is the
            // line's 100.
            row("20.00004 and 79.99996 at 4 places") << QStringList{"20.00004", "79.99996"} << false << ""
                                                     << "PV-1:20|PV-2:80";
            // Unrounded, 80.00004 would be above the due of 80; the comparison is made at 4
            // places, where they are equal.
            row("80.00004 on PV-2 is its due at 4 places") << QStringList{"19.99996", "80.00004"} << false << ""
                                                           << "PV-1:20|PV-2:80";
            // The empty text for PV-1 raises no complaint of its own; the refusal is about the 100
            // against PV-2's due of 80.
            row("empty counts 0") << QStringList{"", "100"} << false
                                  << "The amount against PV-2 is more than its due of 80.00"
                                  << "";
            // 120 is within the due of PV-1, which leaves the total, 20 above the line, as the
            // rule broken.
            row("120 and 0: more than the line") << QStringList{"120", "0"} << false << overUsed << "";
            row("50 and 30: less than the line") << QStringList{"50", "30"} << false << overUsed << "";
            row("50 and 30, the long press") << QStringList{"50", "30"} << true << ""
                                             << "PV-1:50|PV-2:30";
            // Both amounts are within their dues, but 70 + 50 = 120 passes the 100: the long press
            // forgives a shortfall, not an excess.
            row("70 and 50, the long press: still more than the line")
                << QStringList{"70", "50"} << true << overUsed << "";
            // The long press relaxes the total only; the rules on each amount still hold.
            row("150 and -50, the long press")
                << QStringList{"150", "-50"} << true << "The amount against PV-1 is more than its due of 120.00"
                << "";
        }
    }
    void billAllocationRules() {
        QFETCH(QString, kind);
        QFETCH(QStringList, typed);
        QFETCH(bool, longPress);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        session->billByBillManagement.set(true);
        const bool payment = kind == QLatin1String("payment");
        // Purchases carry their number in voucherNo and sales in invoiceNo. Once allocated, both
        // are read from the bill's voucherNo, so the expected texts serve both kinds.
        const char* number = payment ? "voucherNo" : "invoiceNo";
        const QJsonArray docs{QJsonObject{{"_id", "d1"}, {number, "PV-1"}, {"dueAmount", 120}},
                              QJsonObject{{"_id", "d2"}, {number, "PV-2"}, {"dueAmount", 80}}};
        server->on(payment ? "/purchase" : "/sale", dues(docs));
        PartyVoucherController* f = party(kind);
        addLine(f, account("party", "sundry-creditors"), "100");
        QVERIFY(test::waitUntil([&] { return f->pendingDues.size() == 2 && !f->isLoading.value(); }));
        for (int i = 0; i < typed.size(); ++i) f->dueAmountInputs.text(kAmount, i).setText(typed.at(i));
        // Cleared after the line is added, so the exact comparison below sees just what the save
        // reports.
        toasts->clear();
        // The result tells the dialog whether it may close: true when the allocation was stored,
        // false when a rule was broken.
        const bool closed = f->saveDueBillsAmountHandler(0, 100, longPress);
        QCOMPARE(closed, refusal.isEmpty());
        QCOMPARE(toasts->messages(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        QStringList kept;
        // A line that never had an allocation has no list at all; it is read as an empty one,
        // which gives the empty text the refused rows expect.
        for (const auto& b : f->lines.at(0).bbbmLines.value_or(QList<transaction_model::BbbmLine>{}))
            kept << b.voucherNo.value_or(QString()) + ':' + QString::number(b.amountPaid.value_or(0));
        QCOMPARE(kept.join('|'), stored);
        // The line's flag goes with the stored bills: set when they are stored, still unset after
        // a refusal.
        QCOMPARE(f->lines.at(0).isBbbmEnabled.value_or(false), !refusal.isEmpty() ? false : true);
        // A refusal keeps the dialog and what was typed.
        if (!refusal.isEmpty()) QCOMPARE(f->dueAmountInputs.value(kAmount, 0), typed.at(0));
    }

    // An edited payment that paid 100 of PV-1's 120: the server's due is now 20, and the edit may
    // allocate up to the 120 it had again, no more.
    void billAllocationWhileEditing() {
        session->billByBillManagement.set(true);
        // The server's figure already has the 100 of this payment taken off: 120 - 100 = 20.
        server->on("/purchase", dues({QJsonObject{{"_id", "d1"}, {"voucherNo", "PV-1"}, {"dueAmount", 20}}}));
        PartyVoucherController* f = party("payment");
        const AccountModel a = account("party", "sundry-creditors");
        const QJsonObject bill{{"voucher_Id", "d1"},
                               {"voucher_No", "PV-1"},
                               {"voucherType", "Purchases"},
                               {"amountDue", 120},
                               {"amountPaid", 100}};
        const QJsonObject line{{"amount", 100},
                               {"to", a.toJson()},
                               {"from", a.toJson()},
                               {"isBbbmEnabled", true},
                               {"bbbmLines", QJsonArray{bill}}};
        f->loadArguments(
            QVariantList{true, QJsonObject{{"_id", "v"}, {"transactionLines", QJsonArray{line}}}, QVariant()});
        test::await(f->getPendingDuesList(QStringLiteral("party"), 0));
        // The stored bill and the server's document share the id d1 and become one entry, whose
        // limit is 20 + 100 = 120.
        QCOMPARE(f->pendingDues.size(), 1);
        QCOMPARE(f->dueAmountInputs.value(kAmount, 0), QStringLiteral("100.0"));
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("121"));
        // The handler checks the total against the amount passed in, not the line's own 100.
        // Passing 121 makes the total agree, so the refusal can come only from the due.
        QVERIFY(!f->saveDueBillsAmountHandler(0, 121));
        QCOMPARE(toasts->messages().last(), QStringLiteral("The amount against PV-1 is more than its due of 120.00"));
        f->dueAmountInputs.text(kAmount, 0).setText(QStringLiteral("120"));
        // 120 is the whole of what was open before this payment, and the limit itself is allowed.
        QVERIFY(f->saveDueBillsAmountHandler(0, 120));
        QCOMPARE(f->lines.at(0).bbbmLines->at(0).amountPaid.value(), 120.0);
    }

    // The form runs its opener's function once when it closes, saved or not.
    void callbackOnClose() {
        // The callback captures this by reference, so it has to run before the test returns;
        // removing the form below makes it do so.
        int called = 0;
        PartyVoucherController* f = party("payment");
        // The arguments are in order: whether a voucher is being edited, that voucher, and the
        // function to run on closing. Here it is a new form with nothing to load.
        f->loadArguments(QVariantList{false, QVariant(), QVariant::fromValue(RouteCallback([&called] { ++called; }))});
        // Closes the form without a save. It is registered under its concrete type, not the base
        // type of f, and f must not be used after this.
        Registry::instance().remove<AddPaymentVoucherController>(true);
        QCOMPARE(called, 1);
    }
};

// The class is declared with Q_OBJECT in a source file, so its moc output has to be included at
// the end, under this file's name; renaming the file means changing that include too.
KEMORA_TEST_MAIN(TestPartyVoucherForm)
}  // namespace tst_party_voucher_form

#include "tst_party_voucher_form.moc"
