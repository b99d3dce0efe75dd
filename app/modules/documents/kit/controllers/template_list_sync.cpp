/*
 * Stores one kind's templates on this machine: fetch, picture caching, a session check, the write,
 * then a reload through UserstateController. That order matters, because the reload follows a
 * successful write, and the fetch and the caching both suspend while the session may change. The
 * switch at the end maps a kind to the session's list.
 */
#include "app/modules/documents/kit/controllers/template_list_sync.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/templates/second_generation/image_helper.h"

namespace kemora {

QCoro::Task<TemplateListSync> syncTemplateList(TemplateTypes kind, int version, QString imageFolder) {
    // Session and token are both remembered before the first wait: another business may bring a
    // new session object, or a new token in the same object.
    SessionState* session = SessionState::current();
    const QString token = session ? session->token.value() : QString();
    QueryParams query;
    query.add(QStringLiteral("type"), template_types::name(kind));
    query.add(QStringLiteral("version"), QString::number(version));
    TemplateListSync result;
    result.fetched = co_await DesignStudioServices::getOwnTemplate(query);
    if (!result.fetched) co_return result;
    // Works on a copy, so `result.fetched` keeps the picture references as the server sent them
    // while the stored list gets the cached ones.
    QList<TemplateModel> list = *result.fetched;
    for (TemplateModel& t : list)
        t.externalImages =
            co_await templates::second_generation::image_helper::cacheExternalImages(t.externalImages, imageFolder);
    // Another session's templates never land under this machine's keys.
    if (SessionState::current() != session || (session && session->token.value() != token)) co_return result;
    result.stored =
        SharedPref::writeString(template_types::preferenceKey(kind), QString::fromUtf8(templateModelsToJson(list)));
    // A list that could not be written leaves the session's lists untouched.
    if (result.stored)
        if (auto* state = Registry::instance().findIfRegistered<UserstateController>()) state->getSavedTemplate();
    co_return result;
}

RxList<TemplateModel>* savedTemplateList(SessionState* s, TemplateTypes kind) {
    if (!s) return nullptr;
    switch (kind) {
        case TemplateTypes::Invoice:
            return &s->invoiceTemplateList;
        case TemplateTypes::JobSheet:
            return &s->jobsheetTemplateList;
        case TemplateTypes::Barcode:
            return &s->barcodeTemplateList;
        case TemplateTypes::PurchaseVoucher:
            return &s->purchaseTemplateList;
        case TemplateTypes::Voucher:
            return &s->paymentVoucherTemplateList;
        case TemplateTypes::InvoicePos:
            return &s->invoicePOSTemplateList;
        case TemplateTypes::KOT:
            return &s->kotTemplateList;
        case TemplateTypes::KotPos:
            return &s->kotPOSTemplateList;
        case TemplateTypes::JobSheetLabel:
            return &s->jobsheetLabelTemplateList;
    }
    // Reached only by a value with no case above; callers see the same null as without a session.
    return nullptr;
}

}  // namespace kemora
