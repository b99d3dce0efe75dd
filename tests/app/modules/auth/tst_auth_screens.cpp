// The sign-in pages in a window at 1366 × 768 and 400 × 800 (offscreen), checked by structure and
// saved as PNG under build/<preset>/screenshots/ for a person to look at.
#include "auth_fixture.h"

#include "app/modules/auth/views/auth_pages.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QImage>
#include <QLabel>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_auth_screens {
using namespace kemora;
using namespace kemora::test;

namespace {
QString shotPath(const QString& name) {
    const QString dir = kemora::test::screenshotDir();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

QImage shoot(QWidget* window, const QString& name) {
    QTest::qWait(50);
    const QImage image = window->grab().toImage();
    image.save(shotPath(name));
    return image;
}

bool visibleChild(QWidget* root, const char* name) {
    auto* w = root->findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisibleTo(root);
}
}  // namespace

class TestAuthScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loginPage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("1366x768") << QSize(1366, 768) << "LoginLargeScreen";
        QTest::newRow("400x800") << QSize(400, 800) << "LoginMobileView";
    }
    void loginPage() {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        AuthFixture f(size);
        f.window->show();
        f.nav->push([] { return createLoginView(); });
        QWidget* w = f.window.get();
        // The page is built and shown on the next turns of the event loop.
        // (The layout for the window's width may be built after a first one.)
        QTRY_VERIFY(visibleChild(w, layout.toLatin1().constData()));
        QTRY_VERIFY(visibleChild(w, "phoneField"));
        QTRY_VERIFY(visibleChild(w, "countryCodeField"));
        QTRY_VERIFY(visibleChild(w, "continueButton"));
        QTRY_COMPARE(visibleChild(w, "welcomePanel"), size.width() >= 768);
        auto* phone = w->findChild<QWidget*>(QStringLiteral("phoneField"));
        auto* code = w->findChild<QWidget*>(QStringLiteral("countryCodeField"));
        auto* go = w->findChild<QWidget*>(QStringLiteral("continueButton"));
        // The code sits left of the number on one row; Continue below them, inside the window.
        const QRect phoneRect(phone->mapTo(w, QPoint()), phone->size());
        const QRect codeRect(code->mapTo(w, QPoint()), code->size());
        const QRect goRect(go->mapTo(w, QPoint()), go->size());
        QVERIFY(codeRect.right() < phoneRect.left());
        QVERIFY(qAbs(codeRect.center().y() - phoneRect.center().y()) < 6);
        QVERIFY(goRect.top() > phoneRect.bottom());
        QVERIFY(w->rect().contains(goRect));
        QCOMPARE(go->height(), 45);
        if (size.width() >= 768) QVERIFY(phoneRect.left() > size.width() / 2);
        const QImage shot = shoot(w, QStringLiteral("auth_login_%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(shot.size(), size);
    }

    void codeAndSessionPages() {
        AuthFixture f({1366, 768});
        f.storeSessions({session("u1", "kemora_user", "k1", false, "b1", QStringLiteral("Asha")),
                         session("u2", "kemora_hrm_user", "k2", false, "b1", QStringLiteral("9000000011")),
                         session("u3", "other", "", false, "b1", QStringLiteral("Old"))});
        f.window->show();
        f.nav->pushNamed(QStringLiteral("/auth"));
        auto* c = Registry::instance().find<AuthController>();
        AuthFixture::settle(c);
        QWidget* w = f.window.get();
        QTRY_COMPARE(w->findChildren<QWidget*>(QStringLiteral("sessionRow")).size(), 3);
        QVERIFY(!visibleChild(w, "loadingOverlay"));
        auto* card = w->findChild<QWidget*>(QStringLiteral("sessionCard"));
        QCOMPARE(card->size(), QSize(450, 450));
        QStringList badges;
        for (auto* b : w->findChildren<QLabel*>(QStringLiteral("badge"))) badges << b->text();
        QCOMPARE(badges, (QStringList{"ERP", "HRM", "Expired"}));
        shoot(w, QStringLiteral("auth_sessions_1366x768"));

        c->phoneController.setText(QStringLiteral("9000000001"));
        f.nav->push([] { return createVerifyOtpView(); });
        // The page is built and shown on the next turns of the event loop.
        QTRY_VERIFY(visibleChild(w, "otpBoxes"));
        QTRY_VERIFY(visibleChild(w, "countdownRow"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("enteredNumber"))->text(), QStringLiteral("+91 9000000001"));
        shoot(w, QStringLiteral("auth_code_1366x768"));
    }
};

KEMORA_TEST_MAIN(TestAuthScreens)
}  // namespace tst_auth_screens
#include "tst_auth_screens.moc"
