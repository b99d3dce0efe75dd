// The templates printing uses live on this machine, one stored list per kind (the kind's preference
// key), read into the session by UserstateController::getSavedTemplate. Storing a kind's list is one
// step shared by the template gallery's sync and by a print dialog whose kind has nothing stored yet.
#pragma once

#include "app/data/models/template_model.h"
#include "app/data/template_types.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {

class SessionState;

struct TemplateListSync {
    // The business's own templates of the kind as the server sent them; none when the fetch failed.
    std::optional<QList<TemplateModel>> fetched;
    bool stored = false;  // written under the kind's key and read back into the session
};

// Fetches the business's own templates of `kind` and `version`, caches their pictures in
// `imageFolder` (empty: the documents' own cache), stores the list under the kind's preference key
// and reloads the session's saved lists (and with them the defaults). Nothing is stored when the
// fetch fails, or when the session changed meanwhile (another sign-in or business).
QCoro::Task<TemplateListSync> syncTemplateList(TemplateTypes kind, int version, QString imageFolder = {});

// The session's saved list of a kind (nullptr without a session).
RxList<TemplateModel>* savedTemplateList(SessionState* session, TemplateTypes kind);

}  // namespace kemora
