#include "app/modules/documents/kit/controllers/print_templates.h"

#include "app/modules/documents/kit/controllers/template_list_sync.h"
#include "app/session/session_state.h"

#include <QSet>

namespace kemora {

int printTemplateGeneration(TemplateTypes kind) {
    return kind == TemplateTypes::Voucher || kind == TemplateTypes::JobSheetLabel ? 2 : 1;
}

QCoro::Task<PrintTemplates> ensurePrintTemplates(TemplateTypes kind) {
    const RxList<TemplateModel>* held = savedTemplateList(SessionState::current(), kind);
    if (held && !held->isEmpty()) co_return PrintTemplates::held;
    // One fetch per kind at a time: a second click while it runs opens no second dialog.
    static QSet<int> fetching;
    if (fetching.contains(int(kind))) co_return PrintTemplates::busy;
    fetching.insert(int(kind));
    const TemplateListSync sync = co_await syncTemplateList(kind, printTemplateGeneration(kind));
    fetching.remove(int(kind));
    co_return sync.stored ? PrintTemplates::fetched : PrintTemplates::failed;
}

}  // namespace kemora
