# Precompiled headers: the Qt, QCoro and standard headers that most files include are parsed once per
# target instead of once per batch; parsing them was a fifth to a third of every compile. Every test
# executable shares one precompiled header (they are compiled with the same flags).
#
# Of our own headers only those that nearly every batch of a target reads go in (KEMORA_PCH_OWN):
# the records and the platform's basics, read by three quarters or more of the batches. An edit of
# one of them rebuilds nearly every batch anyway, so precompiling them costs an edit little, and it
# spares a clean build their parse in every batch (about a tenth of a batch's compile). Listed are
# the headers that pull in the rest. A precompiled header is read as a system header, whose warnings
# the compiler keeps to itself, so the sanitizer build (which CI runs with -Werror) leaves ours out
# and still checks them.
#
# The headers are not built with clang's -fpch-codegen (their inline functions and the templates they
# instantiate generated once, into an object of their own, instead of in every batch): measured side
# by side it saved no batch's CPU beyond the noise, since nearly all a batch generates is templates
# instantiated for our own types, and the three objects cost more than that (docs/architecture.md,
# "Build cost").
option(KEMORA_PCH "Precompile the common Qt and standard headers" ON)
option(KEMORA_PCH_OWN "Precompile our own headers that nearly every batch reads" ON)

set(kemora_pch_core
  <algorithm> <functional> <memory> <optional> <vector>
  <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant>
  <QCoro/QCoroTask>)
set(kemora_pch_ui ${kemora_pch_core}
  <QFrame> <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QScrollArea>
  <QVBoxLayout> <QWidget>)
set(kemora_pch_tests ${kemora_pch_ui}
  <QApplication> <QSignalSpy> <QTest>)
if(KEMORA_PCH_OWN)
  # By their path from the source folder (an include folder of every target), so that every clone
  # generates the same header.
  set(kemora_pch_own_core
    <app/data/models/ledger_aio_item_model.h> <app/platform/rx.h> <app/platform/toasts.h>)
  # The records of sales, purchases, products, accounts, settings and users are read by every batch
  # of the screens and the tests: parsed and instantiated, they took a batch of the reports' tests 3
  # of its 18 s.
  set(kemora_pch_own_ui ${kemora_pch_own_core}
    <app/data/api/api_path.h> <app/data/models/account_model.h> <app/data/models/pagination_model.h>
    <app/data/models/product_model.h> <app/data/models/purchase_model.h> <app/data/models/sale_model.h>
    <app/data/models/settings_model.h> <app/data/models/user_model.h> <app/helpers/theme_helper.h>
    <app/platform/grid/list_grid_state.h> <app/platform/release_off_window.h>
    <app/platform/ui/navigator.h> <app/platform/ui/screen_routes.h> <app/session/session_state.h>
    <app/widgets/dialogue.h> <app/widgets/form_containers.h> <app/widgets/form_fields.h>
    <app/widgets/page_scaffold.h> <app/widgets/responsive_widget.h>)
  # The tests' own: what two thirds or more of the test executables' batches include (the runner,
  # the servers and windows of the support, the program's window, the session, the grid). With one
  # executable per area each batch parsed and instantiated these again.
  set(kemora_pch_own_tests ${kemora_pch_own_ui}
    <app/platform/installation_settings.h> <app/platform/registry.h> <app/platform/timing.h>
    <app/routes/app_pages.h> <app/routes/my_app.h> <app/session/ui/userstate_controller.h>
    <app/widgets/buttons.h> <app/widgets/data_grid/data_grid.h> <app/widgets/data_grid/grid_model.h>
    <tests/support/auth_fixture.h> <tests/support/coro.h> <tests/support/host_window.h>
    <tests/support/settled_grab.h> <tests/support/shown_widgets.h> <tests/support/sign_in_window.h>
    <tests/support/standin_process.h> <tests/support/temp_env.h> <tests/support/test_main.h>
    <tests/support/test_server.h> <tests/support/toast_recorder.h>)
  list(APPEND kemora_pch_core ${kemora_pch_own_core})
  list(APPEND kemora_pch_ui ${kemora_pch_own_ui})
  list(APPEND kemora_pch_tests ${kemora_pch_own_tests})
endif()

# kemora_pch(<target> core|ui|tests [REUSE_FROM <target>])
function(kemora_pch target kind)
  if(NOT KEMORA_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "REUSE_FROM" "")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${kemora_pch_${kind}})
  endif()
endfunction()
