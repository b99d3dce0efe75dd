// Runs one function on one value away from the window's thread and hands the result back. The
// function gets its own copy of the value and shares nothing with the caller, so no locks are
// needed. The function must not throw: report failures in its result.
#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

namespace kemora {

class BackgroundProcessHandler {
public:
    template <class Function, class Value>
    static auto run(Function function, Value value) -> QCoro::Task<std::invoke_result_t<Function, Value>> {
        using Result = std::invoke_result_t<Function, Value>;
        auto work = [function = std::move(function), value = std::move(value)]() mutable -> Result {
            return function(std::move(value));
        };
        QFuture<Result> future = QtConcurrent::run(std::move(work));
        co_return co_await future;
    }
};

}  // namespace kemora
