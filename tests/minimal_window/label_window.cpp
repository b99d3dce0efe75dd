// The smallest Qt Widgets program that paints text: one window holding one label, that says when
// it is first painted, then keeps running until it is ended. A text pays for the font set
// (fontconfig) as every real window does, so the start-up benchmark measures the program against
// this one besides the text-less window.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget {
protected:
    bool event(QEvent* e) override {
        const bool done = QWidget::event(e);
        if (e->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            std::fputs("first window painted\n", stderr);
            std::fflush(stderr);
        }
        return done;
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Sign in"), &window), 0, Qt::AlignCenter);
    window.resize(1366, 800);
    window.show();
    return app.exec();
}
