// The smallest Qt Widgets program: one window that says when it is first painted, then keeps
// running until it is ended. The start-up benchmark measures the program against it.
#include <QApplication>
#include <QEvent>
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
    window.resize(1366, 800);
    window.show();
    return app.exec();
}
