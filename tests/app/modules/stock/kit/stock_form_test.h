// What the stock voucher form tests run on: a loopback server on a quickened clock, an
// administrator's permanent user state, the sale confirm hook kept, the form under test and the
// batches its picker was shown; all undone after each test, the late replies drained.
#pragma once

#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/replies.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <memory>

namespace kemora::test {

// What a stock form itself wrote into the body it sent, byte for byte: the body as sent, less the
// records of the catalogue and the locations it carries (`records` on the body, `lineRecords` on each
// line of `lines`), which their own models write. Empty when the body is not the compact, ordered
// JSON the forms send, so that a body written otherwise never matches.
inline QByteArray formWritten(const QByteArray& body, const QString& lines, const QStringList& lineRecords,
                              const QStringList& records = {}) {
    const QJsonDocument sent = QJsonDocument::fromJson(body);
    if (!sent.isObject() || sent.toJson(QJsonDocument::Compact) != body) return {};
    QJsonObject o = sent.object();
    for (const QString& key : records) o.remove(key);
    QJsonArray kept;
    for (const QJsonValue& v : o.value(lines).toArray()) {
        QJsonObject line = v.toObject();
        for (const QString& key : lineRecords) line.remove(key);
        kept.append(line);
    }
    o.insert(lines, kept);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

template <class Form>
class StockFormTest : public QObject {
protected:
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;
    QList<QStringList> offered;  // what the batch picker was shown, per opening
    std::unique_ptr<Form> m_form;
    std::function<void(Form*)> wire;  // the hooks a test class puts on each form it opens

    // A form opened with `arguments` (none: a new voucher).
    Form* form(const QVariant& arguments = {}) {
        m_form = std::make_unique<Form>();
        if (wire) wire(m_form.get());
        m_form->openingArguments = arguments;
        m_form->onInit();
        return m_form.get();
    }
    static QString entry(Form* c, const char* key) { return c->entryLine.value(QString::fromLatin1(key)); }
    static QString line(Form* c, const char* key, int i) { return c->lineFields.value(QString::fromLatin1(key), i); }

    // From a test class's `init`: the server up and called, an administrator signed in.
    void startAsAdmin() {
        timing::setScale(0.05);
        m_confirm = documents_kit::document_actions::confirm;
        server = std::make_unique<TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        offered.clear();
    }
    // From a batch picker: records the batches it was shown.
    void recordOffered(const QList<ProductVariationModel>& shown) {
        QStringList ids;
        for (const ProductVariationModel& v : shown) ids << v.id.value_or(QString());
        offered << ids;
    }
    // From its `cleanup`, before the test's own hooks are cleared.
    void endFormTest() {
        repliesDrained();
        m_form.reset();
        server.reset();
        Registry::instance().reset();
        installation::reset();
        documents_kit::document_actions::confirm = m_confirm;
        timing::setScale(1.0);
    }

private:
    decltype(documents_kit::document_actions::confirm) m_confirm;
};

}  // namespace kemora::test
