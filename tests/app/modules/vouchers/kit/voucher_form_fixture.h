// What the voucher forms' tests share: a loopback server that takes every voucher, a session at the
// main location, the forms' window hooks recorded instead of dialogs, and a payment, receipt or
// journal form opened through them with lines typed as the entry row takes them.
#pragma once

#include "app/modules/vouchers/kit/controllers/party_voucher_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/session_at.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <memory>

namespace kemora {
// Each form's own test includes its controller: the fixture names them only where they are used.
class AddJournalController;
class AddReceiptVoucherController;
}  // namespace kemora

namespace kemora::test::voucher_forms {

inline const QString kAccount = voucherLineKey(VoucherLineText::account);
inline const QString kAmount = voucherLineKey(VoucherLineText::amount);
inline const QString kNarration = voucherLineKey(VoucherLineText::narration);

inline AccountModel account(const QString& id, const QString& type) {
    AccountModel a;
    a.id = id;
    a.name = QStringLiteral("Account ") + id;
    a.type = type;
    return a;
}

inline CostCentreModel centre(const QString& id) {
    CostCentreModel c;
    c.id = id;
    c.name = QStringLiteral("Centre ") + id;
    return c;
}

inline ScriptedAnswer saved() {
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
}

inline ScriptedAnswer dues(const QJsonArray& docs) {
    return ScriptedAnswer::json(
        QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}}}});
}

class VoucherFormTest : public test::EachTestFixture {
protected:
    std::unique_ptr<TestServer> server;
    std::unique_ptr<ToastRecorder> toasts;
    UserstateController* session = nullptr;
    int costDialogs = 0, projectSplits = 0, billWindows = 0, closedDialogs = 0, closedForms = 0;
    bool smallWindow = false;
    QList<double> billAmounts;

    // The recorders in the form's window hooks, as its binding puts the dialogs in.
    void record(VoucherForm* f) {
        f->isSmallWindow = [this] { return smallWindow; };
        f->openCostCentreDialog = [this](VoucherForm*, int, double) -> QCoro::Task<> {
            ++costDialogs;
            co_return;
        };
        f->closeDialog = [this] { ++closedDialogs; };
        f->closeForm = [this](VoucherForm*) { ++closedForms; };
    }
    template <class Form>
    Form* recorded() {
        auto* f = Registry::instance().put<Form>();
        record(f);
        return f;
    }
    template <class Journal = AddJournalController>
    Journal* journal() {
        return recorded<Journal>();
    }
    // A form of `kind` with the session's location and decimals.
    template <class Receipt = AddReceiptVoucherController>
    PartyVoucherController* party(const QString& kind) {
        PartyVoucherController* f = kind == QLatin1String("receipt")
                                        ? static_cast<PartyVoucherController*>(recorded<Receipt>())
                                        : recorded<AddPaymentVoucherController>();
        f->openProjectSplit = [this](PartyVoucherController*, ProjectLines,
                                     double) -> QCoro::Task<std::optional<ProjectLines>> {
            ++projectSplits;
            co_return std::nullopt;
        };
        f->openBillWindow = [this](PartyVoucherController*, int, QString, double amount) -> QCoro::Task<> {
            ++billWindows;
            billAmounts << amount;
            co_return;
        };
        return f;
    }
    // Types a line into the entry row and adds it.
    static void typeLine(VoucherForm* f, const AccountModel& a, const QString& amount, const QString& narration = {}) {
        f->setEntryAccount(a);
        voucherText(f->staticInputs, VoucherLineText::amount).setText(amount);
        voucherText(f->staticInputs, VoucherLineText::narration).setText(narration);
    }
    static void addLine(PartyVoucherController* f, const AccountModel& a, const QString& amount,
                        const QString& narration = {}) {
        typeLine(f, a, amount, narration);
        f->addNewLinetHandler();
    }
    template <class Journal>
    static void addJournalLine(Journal* f, const QString& type, const AccountModel& a, const QString& amount) {
        f->setLineType(-1, type);
        typeLine(f, a, amount);
        f->addNewLinetHandler();
    }
    QJsonObject sentBody(const QString& path) {
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        server = std::make_unique<TestServer>();
        toasts = std::make_unique<ToastRecorder>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = sessionAtMainLocation();
        session->decimal.set(2);
        session->billByBillManagement.set(false);
        costDialogs = projectSplits = billWindows = closedDialogs = closedForms = 0;
        smallWindow = false;
        billAmounts.clear();
        for (const char* path : {"/payment", "/receipt", "/journal"}) server->on(QString::fromLatin1(path), saved());
    }
    void tearDown() override {
        Registry::instance().reset();
        installation::reset();
        toasts.reset();
        server.reset();
    }
};

}  // namespace kemora::test::voucher_forms
