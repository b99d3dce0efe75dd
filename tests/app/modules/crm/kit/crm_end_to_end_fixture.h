// What the CRM's end-to-end tests share: the stand-in server and the real socket.io server for the
// test class, the wait a loaded machine needs, and the ids of a stage's leads.
#pragma once

#include "app/data/api/services/crm_services.h"
#include "app/helpers/socket_service.h"
#include "app/platform/installation_settings.h"
#include "app/platform/socket_io/socket_io_client.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/board_probe.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/socketio_peer.h"
#include "tests/support/standin_process.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <algorithm>

namespace kemora::test::crm_end_to_end {

// A loaded machine signs in and loads slowly: each wait ends at its event, and allows this long.
inline constexpr int kWait = 20000;

inline QStringList leadIds(const crm_pipeline_model::StageModel& stage) {
    QStringList out;
    for (const StageItemModel& l : stage.stageItemLines) out << l.id.value_or(QString());
    return out;
}

class CrmEndToEndTest : public QObject {
protected:
    test::StandinProcess m_standin;
    test::PeerServer m_peer{{}};

    // The class's initTestCase and cleanupTestCase: the stand-in and the socket.io server run for
    // the whole class.
    void startServices() {
        QVERIFY(m_standin.start());
        if (!m_peer.start()) QFAIL(qPrintable(m_peer.error()));
    }
    void stopServices() {
        m_standin.stop();
        m_peer.stop();
    }
};

}  // namespace kemora::test::crm_end_to_end
