/*
 * Gives the statements' controllers their shared query, export and print steps as free functions.
 * No state is kept here: callers pass in the cells, the folder function and the flag that guards
 * printing.
 */
#include "app/modules/statements/kit/controllers/statement_actions.h"

#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora::statements_kit {

// Items with the values 4 and 9 give "4,9"; an empty choice gives an empty string.
QString joinedIds(const QList<MultiSelectItem>& items) {
    QStringList ids;
    for (const MultiSelectItem& item : items) ids << item.value.toString();
    return ids.join(QLatin1Char(','));
}

QueryParams periodQuery(const QString& from, const QString& to, const QList<MultiSelectItem>& locations) {
    QueryParams q;
    q.add(QStringLiteral("from"), from);
    q.add(QStringLiteral("to"), to);
    q.add(QStringLiteral("location"), joinedIds(locations));
    return q;
}

QCoro::Task<QString> exportStatement(const std::function<QString()>& temporaryFolder, QString suffix,
                                     QList<StatementCell> cells) {
    const SessionState* s = SessionState::current();
    // With no session or no business name, the name passed on is empty and the export still goes
    // ahead.
    co_return co_await exportStatementWorkbook(temporaryFolder ? temporaryFolder() : QString(),
                                               s ? s->business.value().name.value_or(QString()) : QString(),
                                               std::move(suffix), std::move(cells));
}

QCoro::Task<> printStatement(QObject* owner, bool& printing, std::function<QCoro::Task<PrintResult>()> makePrint,
                             const std::function<void(QByteArray pdf, QString name)>& openPreview, QString name) {
    if (printing) co_return;
    printing = true;
    QPointer<QObject> self(owner);
    const PageWatch watch;
    const PrintResult result = co_await makePrint();
    // `printing` is a reference into the owner, so it may be written only after this check. It is
    // lowered before the error is handled, so a failed print does not block the next one.
    if (!self) co_return;
    printing = false;
    if (!result.error.isEmpty()) {
        snackbarV2(AlertType::error, result.error);
        co_return;
    }
    if (watch.stillShown() && openPreview) openPreview(result.bytes, name);
}

}  // namespace kemora::statements_kit
