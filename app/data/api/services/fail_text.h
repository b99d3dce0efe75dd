// An operation's own failure text, apart from the rest of the services' conventions so that an
// operation's declaration can take one from its caller.
#pragma once

#include <QString>

namespace kemora {

// An operation's own failure text: none, shown on every failure, or only when no answer came.
// An answer that came and gives no result is told as well ("Something is wrong" without a text),
// except for the reads whose answer without a record means "there is none" (no register open).
struct FailText {
    QString text;
    bool onNoAnswerOnly = false;
    bool emptyIsNone = false;

    static FailText none() { return {}; }
    static FailText always(const QString& text) { return {text, false}; }
    static FailText onNoAnswer(const QString& text) { return {text, true}; }
    static FailText emptyMeansNone() { return {{}, true, true}; }
};

}  // namespace kemora
