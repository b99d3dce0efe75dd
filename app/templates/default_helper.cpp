/*
 * Finds the template a document kind falls back on and builds the document with it. The kind picks
 * a list and its chosen id as a pair, the id is searched in that list, and the copy found goes on
 * to getTemplate. A miss becomes a DocumentResult that holds just the message for that kind.
 */
#include "app/templates/default_helper.h"

namespace kemora {

std::optional<TemplateModel> defaultTemplateFrom(const QString& kind, const DefaultTemplateSources& sources) {
    const QList<TemplateModel>* list = nullptr;
    const QString* id = nullptr;
    if (kind == QLatin1String("JobSheet")) {
        list = &sources.jobSheet;
        id = &sources.jobSheetId;
    } else if (kind == QLatin1String("KOT")) {
        list = &sources.kot;
        id = &sources.kotId;
    } else if (kind == QLatin1String("InvoicePOS")) {
        list = &sources.invoicePos;
        id = &sources.invoicePosId;
    } else if (kind == QLatin1String("KotPOS")) {
        list = &sources.kotPos;
        id = &sources.kotPosId;
    } else {
        return std::nullopt;
    }
    // An entry without an id is passed over. If two entries share the chosen id, the earlier one
    // in the list is returned.
    for (const TemplateModel& t : *list)
        if (t.id && *t.id == *id) return t;
    return std::nullopt;
}

QString noDefaultTemplateMessage(const QString& kind) {
    return QStringLiteral("No default %1 template; choose one in settings").arg(kind);
}

namespace templates::first_generation {

QCoro::Task<DocumentResult> getDefaultTemplateDocument(QString kind, DefaultTemplateSources sources, TemplateData data,
                                                       TemplateResources resources, QString printType) {
    std::optional<TemplateModel> templ = defaultTemplateFrom(kind, sources);
    if (!templ) {
        DocumentResult none;
        none.error = noDefaultTemplateMessage(kind);
        co_return none;
    }
    co_return co_await getTemplate(std::move(*templ), std::move(data), std::move(resources), std::move(printType));
}

}  // namespace templates::first_generation

}  // namespace kemora
