// The page of "/repair-call-logs": no screen opens it (calls are logged in the detail page's panel).
#pragma once

#include <QWidget>

namespace kemora::repair_call_logs {

QWidget* repairCallLogsView();

}  // namespace kemora::repair_call_logs
