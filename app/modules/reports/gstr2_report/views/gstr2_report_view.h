// The GSTR-2 screen on the tax report frame, its filter fields on the page.
#pragma once

#include <QWidget>

namespace kemora::gstr2_report {

QWidget* gstr2ReportView();

}  // namespace kemora::gstr2_report
