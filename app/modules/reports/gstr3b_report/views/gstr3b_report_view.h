// The GSTR-3B screen on the tax report frame, its filter fields on the page.
#pragma once

#include <QWidget>

namespace kemora::gstr3b_report {

QWidget* gstr3bReportView();

}  // namespace kemora::gstr3b_report
