// Stands in for a "yes or no" hook of the program (a list's question before a delete): each question
// asked is kept, and `answer` is given back. The hook's own function returns when this goes.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>

namespace kemora::test {

class RecordedQuestion {
public:
    using Hook = std::function<QCoro::Task<bool>(QString)>;

    explicit RecordedQuestion(Hook& hook) : m_hook(hook), m_kept(hook) {
        hook = [this](QString question) -> QCoro::Task<bool> {
            questions << question;
            co_return answer;
        };
    }
    // Records for the controllers a test hands hook() to.
    RecordedQuestion() : m_hook(m_own) {}
    ~RecordedQuestion() { m_hook = m_kept; }
    Hook hook() {
        return [this](QString question) -> QCoro::Task<bool> {
            questions << question;
            co_return answer;
        };
    }
    RecordedQuestion(const RecordedQuestion&) = delete;
    RecordedQuestion& operator=(const RecordedQuestion&) = delete;

    QStringList questions;
    bool answer = true;

private:
    Hook m_own;
    Hook& m_hook;
    Hook m_kept;
};

}  // namespace kemora::test
