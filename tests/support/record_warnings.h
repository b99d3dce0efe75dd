// The program's log of record warnings (a server answer that does not satisfy its record, category
// "kemora.records") while an instance lives; every line still goes on to the log as before.
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

namespace kemora::test {

class RecordWarnings {
public:
    RecordWarnings() {
        lines().clear();
        previous() = qInstallMessageHandler(&note);
    }
    ~RecordWarnings() { qInstallMessageHandler(previous()); }
    RecordWarnings(const RecordWarnings&) = delete;
    RecordWarnings& operator=(const RecordWarnings&) = delete;

    // "$.path problem" of each warning so far.
    QStringList seen() const { return lines(); }

private:
    static QStringList& lines() {
        static QStringList all;
        return all;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category && qstrcmp(context.category, "kemora.records") == 0) lines() << text;
        if (previous()) previous()(type, context, text);
    }
};

}  // namespace kemora::test
