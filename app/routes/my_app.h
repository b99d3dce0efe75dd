// The application root: the window with its toast host and the top-level navigator on the route
// table, opened at "/auth".
#pragma once

class QApplication;

namespace kemora {

int runApplication(QApplication& app);

}  // namespace kemora
