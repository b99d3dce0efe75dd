// The template a document kind prints with when the print action names none: the session's chosen
// default of that kind ("JobSheet", "KOT", "InvoicePOS", "KotPOS").
#pragma once

#include "app/templates/first_generation/template_engine.h"

namespace kemora {

// The session's template lists and chosen default ids of the four kinds (filled by the window layer,
// see ui/default_templates.h).
struct DefaultTemplateSources {
    QList<TemplateModel> jobSheet, kot, invoicePos, kotPos;
    QString jobSheetId, kotId, invoicePosId, kotPosId;
};

// The template of `kind` whose id is the chosen default; nothing when the kind is none of the four
// words (compared exactly), the list is empty or the chosen template is no longer in it.
std::optional<TemplateModel> defaultTemplateFrom(const QString& kind, const DefaultTemplateSources& sources);

// "No default <kind> template; choose one in settings".
QString noDefaultTemplateMessage(const QString& kind);

namespace templates::first_generation {

// The document of `kind`'s default template; without one, nothing is built and the result carries
// noDefaultTemplateMessage(kind).
QCoro::Task<DocumentResult> getDefaultTemplateDocument(QString kind, DefaultTemplateSources sources, TemplateData data,
                                                       TemplateResources resources, QString printType = {});

}  // namespace templates::first_generation

}  // namespace kemora
