#pragma once

#include <QWidget>

namespace kemora::testing {

// Page of "/testing": a bar titled "TestingView" and a "Send Message" button that sends
// "Test Message" through the WhatsApp bot to the test number of the installation.
class TestingView : public QWidget {
    Q_OBJECT
public:
    explicit TestingView(QWidget* parent = nullptr);
};

}  // namespace kemora::testing
