// What the account statements' tests share: a loopback server and a session at the Kochi store of
// "Demo Traders" for each test, the exported files caught instead of opened, the trial balance's
// groups and accounts as the server sends them, and a workbook's first sheet as exceljs reads it.
#pragma once

#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_server.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace kemora::test::statements {

inline QJsonObject group(const QJsonValue& name, double debit, double credit, QJsonArray accounts = {}) {
    QJsonObject g{{"debitBalance", debit}, {"creditBalance", credit}, {"subItems", accounts}};
    if (!name.isNull()) g.insert("groupName", name);
    return g;
}
inline QJsonObject account(const QJsonValue& name, double debit, double credit) {
    QJsonObject a{{"debitBalance", debit}, {"creditBalance", credit}};
    if (!name.isNull()) a.insert("name", name);
    return a;
}
inline QList<TrialBalanceModel> groupsOf(const QJsonArray& list) {
    return trialBalanceModelFromJson(QJsonDocument(list).toJson());
}
// Three groups; the second holds three accounts whose sums differ from the group's own balances.
inline QJsonArray threeGroups() {
    return {group("Capital Account", 0, 5000),
            group("Current Assets", 100, 0,
                  {account("Cash", 60, 0), account(QJsonValue::Null, 0, 0), account("Federal Bank", 999, 20.5)}),
            group(QJsonValue::Null, 50, -20.5)};
}

// The first sheet of an xlsx file as exceljs reads it: cells {row, column, text, bold, bordered}, widths.
inline QJsonObject sheetStyles(const QString& path, QString* error) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString peers = qEnvironmentVariable("KEMORA_PEERS_DIR");
    if (node.isEmpty() || !QFileInfo::exists(peers + QStringLiteral("/node_modules/exceljs/package.json"))) {
        *error = QStringLiteral("node or exceljs is missing: run scripts/setup");
        return {};
    }
    QProcess p;
    p.start(node, {peers + QStringLiteral("/xlsx_styles.js"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
// "text" of each cell of `row`, by column, with "*" after a bold one.
inline QStringList rowOf(const QJsonObject& sheet, int row) {
    QStringList out;
    for (const QJsonValue& v : sheet.value("cells").toArray()) {
        const QJsonObject c = v.toObject();
        if (c.value("row").toInt() != row) continue;
        while (out.size() < c.value("column").toInt() - 1) out << QString();
        // An amount cell reads as the number it holds: shown with the two decimals of its format.
        const QString text = c.value("type") == QLatin1String("number")
                                 ? QString::number(c.value("text").toString().toDouble(), 'f', 2)
                                 : c.value("text").toString();
        out << text + (c.value("bold").toBool() ? QStringLiteral("*") : QString());
    }
    return out;
}

class StatementTest : public test::EachTestFixture {
protected:
    std::unique_ptr<TestServer> server;
    std::unique_ptr<TempEnv> env;
    UserstateController* session = nullptr;
    QStringList opened;
    QString tempFolder;

    void setBusiness(const QString& name) {
        BusinessModel business;
        if (!name.isNull()) business.name = name;
        business.gstin = QStringLiteral("32ABCDE1234F1Z5");
        session->business.set(business);
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        env = std::make_unique<TempEnv>();
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("loc1");
        here.name = QStringLiteral("Kochi Store");
        here.contactNo = QStringLiteral("9846000011");
        session->selectedLocation.set(here);
        setBusiness(QStringLiteral("Demo Traders"));
        opened.clear();
        setExportFileOpener([this](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        const QString folder = env->filePath(QStringLiteral("tmp"));
        QDir().mkpath(folder);
        tempFolder = folder;
    }
    void tearDown() override {
        setExportFileOpener(nullptr);
        timing::setNowOverride({});
        Registry::instance().reset();
        installation::reset();
        server.reset();
        env.reset();
    }
};

}  // namespace kemora::test::statements
