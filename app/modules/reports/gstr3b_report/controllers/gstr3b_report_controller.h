// GSTR-3B: the GSTR-2 report under its own title.
#pragma once

#include "app/modules/reports/kit/controllers/gstr2_report_controller.h"

namespace kemora {

class Gstr3bReportController : public Gstr2ReportController {
    Q_OBJECT
public:
    using Gstr2ReportController::Gstr2ReportController;

    QString title() const override { return QStringLiteral("GSTR 3B Report"); }
};

}  // namespace kemora
