// The shared table of the services tests. Each area's test lists its operations as rows: how to
// call the operation, the request that must reach the loopback server (method, encoded path, raw
// query, body compared as parsed JSON, or the multipart parts of an upload), the result kind and
// the operation's own failure text. The fixture then plays four answers to every row:
//
//   none     the server answers something that is no answer at all (502, plain text): the REST
//            client shows "Failed, Please try again";
//   refused  a refused status with the server's text: the REST client shows it;
//   failed   200 with {"success":false,"response":"Not done"}: a refusal whatever the result kind,
//            "Not done" shown once and nothing kept;
//   ok       200 with {"success":true,"data":<the row's data>}.
//
// Rows done on any answer that was not refused (Result::flagAnswer) also get
//
//   bare     200 with {"data":<the row's data>} and no "success": done, as any answer was before.
//
// and compares the result (as text) and the toasts (as "error: …" / "success: …", in order).
// The expected outcome follows from the result kind and the failure text by the services rules;
// a row overrides an answer kind where the operation has rules of its own.
#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/installation_settings.h"
#include "app/platform/session_access.h"
#include "tests/support/coro.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace kemora::test::services_table {

// ---- results as text ------------------------------------------------------------------------

inline QString compact(const QJsonValue& value) {
    if (value.isObject()) return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray()) return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isNull() || value.isUndefined()) return QStringLiteral("null");
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// A record's identity as the tests name it: its "_id", else its "name", else "record".
inline QString identity(const QJsonObject& object) {
    const QString id = object.value(QStringLiteral("_id")).toString();
    if (!id.isEmpty()) return id;
    const QString name = object.value(QStringLiteral("name")).toString();
    return name.isEmpty() ? QStringLiteral("record") : name;
}

inline QString identities(const QJsonArray& array) {
    QStringList ids;
    for (const QJsonValue& v : array) ids << identity(v.toObject());
    return QStringLiteral("[") + ids.join(QLatin1Char(',')) + QStringLiteral("]");
}

inline QString describe(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString describe(const std::optional<bool>& value) {
    return value ? describe(*value) : QStringLiteral("-");
}
inline QString describe(const std::optional<QJsonValue>& value) {
    return value ? compact(*value) : QStringLiteral("-");
}
inline QString describe(const ApiAnswer& answer) {
    return describe(answer.toOptional());
}
inline QString describe(const std::optional<PaginationModel>& page) {
    return page ? QStringLiteral("page") + identities(page->docs) : QStringLiteral("-");
}
template <class T>
QString describe(const std::optional<services::RecordPage<T>>& page) {
    if (!page) return QStringLiteral("-");
    QJsonArray array;
    for (const T& item : page->page.docs) array.append(item.toJson());
    return QStringLiteral("page") + identities(array);
}
template <class T>
QString describe(const std::optional<QList<T>>& list) {
    if (!list) return QStringLiteral("-");
    QJsonArray array;
    for (const T& item : *list) array.append(item.toJson());
    return identities(array);
}
template <class T>
QString describe(const std::optional<T>& record) {
    return record ? identity(record->toJson()) : QStringLiteral("-");
}

// Runs an operation and gives its result as text.
template <class T>
QCoro::Task<QString> text(QCoro::Task<T> task) {
    const T value = co_await std::move(task);
    co_return describe(value);
}

// ---- rows -----------------------------------------------------------------------------------

enum class Answer { none, refused, failed, ok, bare };
enum class Result { model, list, page, raw, flagAnswer, flagSuccess, flagNotRefused };

struct Outcome {
    QString result;
    QStringList toasts;
};

// The parts of a multipart upload: the file part's name ("" = no file part) and the "data" field.
struct Upload {
    QString filePart;
    QString data;  // the exact text of the "data" field
};

struct Op {
    QString name;  // "ProductServices.postBrand"
    std::function<QCoro::Task<QString>()> call;
    QByteArray method;
    QString path;      // encoded, relative to the base
    QByteArray query;  // raw, encoded; "" for none
    QString body;      // JSON text, compared parsed; "" for an empty body
    Result result;
    FailText fail;
    QJsonValue data;  // "data" of the ok answer
    std::optional<Upload> upload;
    QMap<Answer, Outcome> overrides;

    Op& on(Answer answer, Outcome outcome) {
        overrides.insert(answer, std::move(outcome));
        return *this;
    }
    Op& uploads(QString filePart, QString dataText) {
        upload = Upload{std::move(filePart), std::move(dataText)};
        return *this;
    }
};

inline QString err(const QString& text) {
    return QStringLiteral("error: ") + text;
}
inline QString ok(const QString& text) {
    return QStringLiteral("success: ") + text;
}

inline const QString kClientFailed = QStringLiteral("Failed, Please try again");
inline const QString kServerRefused = QStringLiteral("Refused by the server");
inline const QString kNotDone = QStringLiteral("Not done");
// What an answer that came and gave no result shows when its operation has no text for it.
inline const QString kSomethingWrong = QStringLiteral("Something is wrong");

inline QString okResultOf(const Op& op) {
    switch (op.result) {
        case Result::model:
            return identity(op.data.toObject());
        case Result::list:
            return identities(op.data.toArray());
        case Result::page:
            return QStringLiteral("page") + identities(op.data.toObject().value("docs").toArray());
        case Result::raw:
            return compact(op.data);
        case Result::flagAnswer:
        case Result::flagSuccess:
        case Result::flagNotRefused:
            return QStringLiteral("true");
    }
    return {};
}

// What the services rules make of `answer` for this row.
inline Outcome expected(const Op& op, Answer answer) {
    if (op.overrides.contains(answer)) return op.overrides.value(answer);
    const bool isFlag =
        op.result == Result::flagAnswer || op.result == Result::flagSuccess || op.result == Result::flagNotRefused;
    const QString failValue = isFlag ? QStringLiteral("false") : QStringLiteral("-");
    QStringList own;
    if (!op.fail.text.isEmpty()) own << err(op.fail.text);
    switch (answer) {
        // The client's failure path is told once: no text of the operation's own beside it.
        case Answer::none:
            return {failValue, QStringList{err(kClientFailed)}};
        case Answer::refused:
            return {failValue, QStringList{err(kServerRefused)} + own};
        // Refused: the server's reason, once, and nothing kept, whatever the result kind.
        case Answer::failed:
            return {failValue, {err(kNotDone)}};
        case Answer::ok:
        case Answer::bare:
            return {okResultOf(op), {}};
    }
    return {};
}

inline ScriptedAnswer scripted(Answer answer, const QJsonValue& data) {
    switch (answer) {
        case Answer::none:
            return ScriptedAnswer::raw("Bad gateway", 502, "text/plain");
        case Answer::refused:
            return ScriptedAnswer::json(QJsonObject{{"response", kServerRefused}}, 400);
        case Answer::failed:
            return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", kNotDone}});
        case Answer::ok:
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
        case Answer::bare:
            return ScriptedAnswer::json(QJsonObject{{"data", data}});
    }
    return {};
}

inline const char* answerName(Answer answer) {
    switch (answer) {
        case Answer::none:
            return "none";
        case Answer::refused:
            return "refused";
        case Answer::failed:
            return "success false";
        case Answer::ok:
            return "success true";
        case Answer::bare:
            return "no success key";
    }
    return "";
}

inline QStringList toastTexts(const ToastRecorder& recorder) {
    QStringList out;
    for (const Toast& t : recorder.toasts) {
        const QString kind = t.type == AlertType::error     ? QStringLiteral("error")
                             : t.type == AlertType::success ? QStringLiteral("success")
                                                            : QStringLiteral("other");
        out << kind + QStringLiteral(": ") + t.message;
    }
    return out;
}

// ---- multipart bodies ------------------------------------------------------------------------

struct FormPart {
    QByteArray name;
    QByteArray fileName;  // empty for a plain field
    QByteArray content;
};

inline QList<FormPart> parseMultipart(const RecordedRequest& request) {
    QList<FormPart> parts;
    const QByteArray type = request.header("content-type");
    const int at = type.indexOf("boundary=");
    if (at < 0) return parts;
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        const qsizetype start = pos + delimiter.size();
        if (request.body.mid(start, 2) == "--") break;
        const qsizetype next = request.body.indexOf(delimiter, start);
        if (next < 0) break;
        QByteArray chunk = request.body.mid(start, next - start);
        if (chunk.startsWith("\r\n")) chunk.remove(0, 2);
        if (chunk.endsWith("\r\n")) chunk.chop(2);
        const qsizetype headEnd = chunk.indexOf("\r\n\r\n");
        const QByteArray head = chunk.left(headEnd);
        FormPart part;
        part.content = chunk.mid(headEnd + 4);
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray l = line.trimmed();
            if (!l.toLower().startsWith("content-disposition")) continue;
            auto param = [&l](const QByteArray& key) -> QByteArray {
                const qsizetype p = l.indexOf(QByteArray(key + "=\""));
                if (p < 0) return {};
                const qsizetype s = p + key.size() + 2;
                return l.mid(s, l.indexOf('"', s) - s);
            };
            part.name = param("; name");
            part.fileName = param("filename");
        }
        parts.append(part);
        pos = next;
    }
    return parts;
}

// ---- the fixture -----------------------------------------------------------------------------

struct FakeSession : SessionAccess {
    QString location = QStringLiteral("loc 1");
    QString country = QStringLiteral("India");
    bool grantAll = true;  // the signed-in user holds every permission unless a test says otherwise
    QStringList permissions;
    QString sessionToken() const override { return QStringLiteral("t"); }
    bool sessionTestMode() const override { return false; }
    QString sessionLocationId() const override { return location; }
    QString sessionBusinessCountry() const override { return country; }
    bool sessionHasPermission(const QStringList& names) const override {
        if (grantAll) return true;
        for (const QString& n : names)
            if (permissions.contains(n)) return true;
        return false;
    }
};

// One per test function: the loopback server as the REST base, a toast recorder and a session.
class Fixture {
public:
    Fixture() {
        installation::reset();
        installation::setApiBaseUrl(server.baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        SessionAccess::install(&session);
    }
    ~Fixture() { SessionAccess::uninstall(&session); }

    TestServer server;
    ToastRecorder toasts;
    FakeSession session;
    QTemporaryDir dir;

    // A small file to upload; the same path for every row.
    QString sampleFile() {
        const QString path = dir.filePath(QStringLiteral("sheet.csv"));
        if (!QFile::exists(path)) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write("name\nA\n");
        }
        return path;
    }
};

inline const QString kBase = QStringLiteral("/api/v1/");

// Plays `answer` to `op` and checks request, result and toasts.
inline void check(Fixture& fx, const Op& op, Answer answer) {
    fx.server.setFallback(scripted(answer, op.data));
    const QString got = await(op.call());
    QCOMPARE(fx.server.requests.size(), 1);
    const RecordedRequest& req = fx.server.requests.first();
    QCOMPARE(req.method, op.method);
    QCOMPARE(QString::fromUtf8(req.rawPath), QString(kBase + op.path));
    QCOMPARE(req.rawQuery, op.query);
    if (op.upload) {
        const QList<FormPart> parts = parseMultipart(req);
        QStringList names;
        QString dataText;
        QString fileField;
        for (const FormPart& p : parts) {
            names << QString::fromUtf8(p.name);
            if (p.name == "data")
                dataText = QString::fromUtf8(p.content);
            else if (!p.fileName.isEmpty())
                fileField = QString::fromUtf8(p.name);
        }
        QCOMPARE(fileField, op.upload->filePart);
        QVERIFY2(names.contains(QStringLiteral("data")), qPrintable(names.join(',')));
        QCOMPARE(names.size(), op.upload->filePart.isEmpty() ? 1 : 2);
        if (op.upload->data.isEmpty())
            QCOMPARE(dataText, QString());
        else
            QCOMPARE(QJsonDocument::fromJson(dataText.toUtf8()), QJsonDocument::fromJson(op.upload->data.toUtf8()));
    } else if (op.body.isEmpty()) {
        QCOMPARE(req.body, QByteArray());
    } else {
        const QJsonValue sent = req.json();
        QVERIFY2(!sent.isUndefined(), req.body.constData());
        QCOMPARE(sent, QJsonDocument::fromJson(op.body.toUtf8()).isObject()
                           ? QJsonValue(QJsonDocument::fromJson(op.body.toUtf8()).object())
                           : QJsonValue(QJsonDocument::fromJson(op.body.toUtf8()).array()));
    }
    const Outcome want = expected(op, answer);
    QCOMPARE(got, want.result);
    QCOMPARE(toastTexts(fx.toasts), want.toasts);
}

// Adds the rows of `ops` × the four answers to the current data table (columns "op", "answer"),
// and the answer without "success" to the rows that are done on any answer not refused.
inline void addRows(const QList<Op>& ops) {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("answer");
    for (int i = 0; i < ops.size(); ++i) {
        for (Answer a : {Answer::none, Answer::refused, Answer::failed, Answer::ok})
            QTest::addRow("%s / %s", qPrintable(ops[i].name), answerName(a)) << i << int(a);
        if (ops[i].result == Result::flagAnswer)
            QTest::addRow("%s / %s", qPrintable(ops[i].name), answerName(Answer::bare)) << i << int(Answer::bare);
    }
}

// Names in `parts` without a row, and rows whose name no list holds.
inline QStringList coverageGaps(const QMap<QString, QStringList>& parts, const QList<Op>& ops) {
    QSet<QString> rowNames;
    for (const Op& op : ops) rowNames.insert(op.name);
    QSet<QString> listed;
    QStringList gaps;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        for (const QString& name : it.value()) {
            listed.insert(name);
            if (!rowNames.contains(name)) gaps << it.key() + QStringLiteral(": no row for ") + name;
        }
    for (const QString& name : rowNames)
        if (!listed.contains(name)) gaps << QStringLiteral("row for an operation no list names: ") + name;
    return gaps;
}

// An operation called with an empty id: nothing is sent, the failure value comes back silently.
struct EmptyIdCase {
    QString name;
    std::function<QCoro::Task<QString>()> call;
    QString result;  // "-" or "false"
};

inline void checkEmptyId(Fixture& fx, const EmptyIdCase& c) {
    fx.server.setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
    QCOMPARE(await(c.call()), c.result);
    QCOMPARE(fx.server.requests.size(), 0);
    QCOMPARE(toastTexts(fx.toasts), QStringList{});
}

// A record read from a JSON text, and what a record door sends for it (its writer, compact: every
// key the writer knows, sorted).
template <class T>
T recordOf(const QString& text) {
    return T::fromJson(QJsonDocument::fromJson(text.toUtf8()).object());
}
template <class T>
QString sentOf(const QString& text) {
    return QString::fromUtf8(QJsonDocument(recordOf<T>(text).toJson()).toJson(QJsonDocument::Compact));
}

// ---- byte tables of the typed doors ----------------------------------------------------------

// A row of a byte table: a typed door called with its fixture, and what the server must receive
// (what the callers sent when they wrote the text themselves).
struct BodyCase {
    const char* name;
    QByteArray method;
    std::function<QCoro::Task<bool>()> send;
    QByteArray sent;
    bool uploadData = false;  // `sent` is the multipart "data" field of an upload, not the whole body
};

// A door's task awaited, whatever it gives.
template <class T>
QCoro::Task<bool> done(QCoro::Task<T> task) {
    (void)co_await std::move(task);
    co_return true;
}

inline void addBodyRows(const QList<BodyCase>& cases) {
    QTest::addColumn<QString>("name");
    for (const BodyCase& c : cases) QTest::newRow(c.name) << QString::fromLatin1(c.name);
}

// The row `name` sent once to a server answering success: the method and the bytes it received.
inline void checkBody(const QList<BodyCase>& cases, const QString& name) {
    BodyCase row;
    for (const BodyCase& c : cases)
        if (name == QLatin1String(c.name)) row = c;
    QVERIFY2(row.send, qPrintable(name));
    Fixture fx;
    fx.server.setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"_id", "x"}}}}));
    QVERIFY(await(row.send()));
    QCOMPARE(fx.server.requests.size(), 1);
    const RecordedRequest& req = fx.server.requests.first();
    QCOMPARE(req.method, row.method);
    if (!row.uploadData) {
        QCOMPARE(req.body, row.sent);
        return;
    }
    QByteArray data;
    for (const FormPart& part : parseMultipart(req))
        if (part.name == "data") data = part.content;
    QCOMPARE(data, row.sent);
}

}  // namespace kemora::test::services_table
