#include "app/routes/my_app.h"

#include "app/routes/app_pages.h"
#include "app/routes/navigator.h"
#include "app/widgets/toast_overlay.h"

#include <QApplication>
#include <QMainWindow>

namespace kemora {

int runApplication(QApplication& app) {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kemora"));
    window.resize(1366, 800);
    auto* host = new QWidget(&window);
    window.setCentralWidget(host);
    ToastOverlay toasts(&window);
    Navigator navigator(host, &AppPages::table());
    Navigator::setInstance(&navigator);
    navigator.pushNamed(QStringLiteral("/auth"));
    window.show();
    const int code = app.exec();
    Navigator::setInstance(nullptr);
    return code;
}

}  // namespace kemora
