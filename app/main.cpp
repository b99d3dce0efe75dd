// Start-up: the application-wide services in their fixed order, then the window on "/auth".
#include "app/routes/my_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kemora"));
    QApplication::setApplicationName(QStringLiteral("Kemora"));
    return kemora::runApplication(app);
}
