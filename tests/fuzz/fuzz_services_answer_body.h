// The body shared by the services' answer rules fuzzer and its corpus replay test. An input is a REST
// answer as the api_answer target takes it (the Content-Type line, a line feed, the body), decoded by
// the REST client's reader; the answer, and no answer at all, then goes through every result form of
// the services (judge, the flags, rawData, recordData and hasRecordData, a record, a page, a list,
// announceSuccess) under each condition. Beyond not crashing: with an operation text shown on every
// failure, each form ends in exactly one of a result or one error toast (never both, never neither);
// with no operation text it never ends in both; hasRecordData agrees with recordData, toasts and all;
// an answer kept as text is judged as its decoded tree is.
#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/services/services_common.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/product_model.h"
#include "app/platform/toasts.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void servicesFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "services answer: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Every toast of a run, in order, "error: text" / "success: text".
class CountingToasts : public ToastSink {
public:
    void showToast(const Toast& toast) override {
        const char* kind = toast.type == AlertType::error     ? "error: "
                           : toast.type == AlertType::success ? "success: "
                                                              : "other: ";
        shown << QLatin1String(kind) + toast.message;
    }
    void playSound() override {}
    QStringList take() { return std::exchange(shown, {}); }
    QStringList shown;
};

// One form's end: whether it gave a result, and what it showed.
struct FormEnd {
    bool result = false;
    QStringList toasts;
    bool operator==(const FormEnd&) const = default;
};

using services::Condition;
using services::DataShape;

inline constexpr Condition kConditions[] = {Condition::answered, Condition::successTrue, Condition::successNotFalse,
                                            Condition::dataNotNull};

// Every form over one answer, with one failure text, in a fixed order.
inline QList<FormEnd> servicesForms(const ApiAnswer& answer, const FailText& fail, CountingToasts& toasts) {
    QList<FormEnd> ends;
    const auto end = [&](bool result) { ends.append({result, toasts.take()}); };
    for (const Condition condition : kConditions) {
        end(services::judge(answer, condition, fail));
        end(services::rawData(answer, fail, condition).has_value());
        for (const DataShape shape : {DataShape::object, DataShape::array}) {
            const std::optional<QJsonValue> data = services::recordData(answer, condition, fail, shape);
            const FormEnd byData{data.has_value(), toasts.take()};
            const bool has = services::hasRecordData(answer, condition, fail, shape);
            if (FormEnd{has, toasts.take()} != byData)
                servicesFail("hasRecordData and recordData disagree", byData.toasts.join(u'|'));
            if (data && (shape == DataShape::object ? !data->isObject() : !data->isArray()))
                servicesFail("record data of another shape");
            ends.append(byData);
        }
        end(services::modelFromData<ProductModel>(answer, fail, condition).has_value());
        end(services::pageFromData<PaginationModel>(answer, fail, condition).has_value());
        end(services::listFromData<ProductModel>(answer, fail, condition).has_value());
    }
    end(services::flagAnswer(answer, fail));
    end(services::flagSuccess(answer, fail));
    end(services::flagNotRefused(answer, fail));
    return ends;
}

inline void checkEnds(const QList<FormEnd>& ends, bool operationText, bool answered) {
    for (qsizetype i = 0; i < ends.size(); ++i) {
        const FormEnd& e = ends.at(i);
        qsizetype errors = 0;
        for (const QString& t : e.toasts) {
            if (!t.startsWith(QLatin1String("error: "))) servicesFail("a toast that is no error", t);
            if (t.size() == qsizetype(qstrlen("error: "))) servicesFail("an empty error toast");
            ++errors;
        }
        if (errors > 1) servicesFail("told twice", QString::number(i) + u' ' + e.toasts.join(u'|'));
        if (e.result && errors) servicesFail("a result and a toast", QString::number(i) + u' ' + e.toasts.join(u'|'));
        // With no answer the REST client has spoken: only an operation text shown on every failure adds one.
        if (operationText && !e.result && !errors) servicesFail("neither a result nor a toast", QString::number(i));
        if (!answered && e.result) servicesFail("a result without an answer", QString::number(i));
    }
}

inline void feedServicesAnswer(const QByteArray& data) {
    static CountingToasts toasts;
    setToastSink(&toasts);
    toasts.take();
    const qsizetype lineEnd = data.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? QByteArray() : data.left(lineEnd);
    const QByteArray body = lineEnd < 0 ? data : data.mid(lineEnd + 1);
    QString error;
    const ApiAnswer answer = readApiAnswer(contentType, body, &error);
    const FailText always = FailText::always(QStringLiteral("Operation failed"));
    const QList<FormEnd> ends = servicesForms(answer, always, toasts);
    checkEnds(ends, true, answer.has_value());
    checkEnds(servicesForms(answer, FailText::none(), toasts), false, answer.has_value());
    checkEnds(servicesForms(answer, FailText::onNoAnswer(QStringLiteral("Nothing came")), toasts), !answer.has_value(),
              answer.has_value());
    // An answer kept as text is judged as its decoded tree.
    if (answer.text() && servicesForms(ApiAnswer(answer.value()), always, toasts) != ends)
        servicesFail("an answer kept as text judged otherwise than its tree");
    // announceSuccess: true with its success toast, or false with one error toast (silent without an answer).
    const bool announced = services::announceSuccess(answer, QStringLiteral("Done"));
    const QStringList shown = toasts.take();
    if (!answer.has_value()) {
        if (announced || !shown.isEmpty()) servicesFail("announced without an answer");
    } else if (announced ? shown != QStringList{QStringLiteral("success: Done")}
                         : shown.size() != 1 || !shown.first().startsWith(QLatin1String("error: "))) {
        servicesFail("announceSuccess", shown.join(u'|'));
    }
    setToastSink(nullptr);
}

}  // namespace kemora::fuzz
