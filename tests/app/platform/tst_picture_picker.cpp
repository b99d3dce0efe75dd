// Picking pictures: the re-encoding that every pick goes through (read back by Qt's own reader),
// the installed picker, the desktop's open-file dialog driven in a real window, and the camera page
// (this machine has no camera: the missing camera, and the page with a shot handed to it).
#include "app/platform/picture_picker.h"
#include "app/platform/plugins/media_plugin.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/ui/desktop_picture_picker.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QApplication>
#include <QBuffer>
#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_picture_picker {

using namespace kemora;
using Status = PictureResult::Status;

// A picture with detail in it, so that the JPEG quality shows in the size.
QImage samplePicture(QSize size, bool transparent = false) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : QColor(Qt::white));
    QPainter painter(&image);
    if (transparent) {  // a red square in the corner, the rest clear
        painter.fillRect(0, 0, size.width() / 4, size.height() / 4, Qt::red);
        return image;
    }
    for (int x = 0; x < size.width(); x += 3)
        for (int y = 0; y < size.height(); y += 3)
            painter.fillRect(x, y, 2, 2, QColor::fromHsv((x * 7 + y * 13) % 360, 200, 220));
    return image;
}

QImage decoded(const QByteArray& bytes, QByteArray* format = nullptr) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    if (format) *format = reader.format();
    return reader.read();
}

class TestPicturePicker : public QObject {
    Q_OBJECT

    test::TempEnv m_home;  // a home of its own, so that its Pictures folder can be made
    QTemporaryDir m_dir;
    test::HostWindow m_window;

    // Writes one file of the named kind into the scratch folder: "png", "jpg", "text", "missing".
    QString fixture(const QString& kind, const QString& name) {
        const QString path = m_dir.filePath(name);
        if (kind == QLatin1String("png"))
            samplePicture({64, 48}).save(path, "PNG");
        else if (kind == QLatin1String("jpg"))
            samplePicture({30, 20}).save(path, "JPEG");
        else if (kind == QLatin1String("clear"))
            samplePicture({16, 16}, true).save(path, "PNG");
        else if (kind == QLatin1String("text")) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) file.write("not a picture at all\n");
        }
        return path;
    }

    void saveShot(QWidget* window, const QString& name) {
        QDir().mkpath(test::screenshotDir());
        QVERIFY(test::grabSettled(window).save(test::screenshotDir() + QLatin1Char('/') + name));
    }

    QFileDialog* openDialog() {
        QFileDialog* found = nullptr;
        test::waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w);
                    d && d->objectName() == DesktopPicturePicker::dialogObjectName() && d->isVisible())
                    found = d;
            return found != nullptr;
        });
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid() && m_dir.isValid());
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
    }

    void cleanup() {
        PicturePicker::install(nullptr);
        m_window.close();
    }

    // Every pick goes through this: the files decoded, re-encoded at the asked quality (or handed on
    // as they are), kept in a file for the upload services; no files is a cancel, a file that is no
    // picture a failure (never a pick).
    void preparesPickedFiles_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("quality");  // -1: none asked
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("pickedNames");
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QString>("mimeType");

        QTest::newRow("png at 70") << QStringList{"png"} << QStringList{"shop front.png"} << 70 << int(Status::picked)
                                   << QStringList{"shop front.jpg"} << QList<QSize>{{64, 48}} << "image/jpeg";
        QTest::newRow("two at 70, in order")
            << QStringList{"jpg", "png"} << QStringList{"b.jpg", "a.png"} << 70 << int(Status::picked)
            << QStringList{"b.jpg", "a.jpg"} << QList<QSize>{{30, 20}, {64, 48}} << "image/jpeg";
        QTest::newRow("no quality: as it is")
            << QStringList{"png"} << QStringList{"logo.png"} << -1 << int(Status::picked) << QStringList{"logo.png"}
            << QList<QSize>{{64, 48}} << "image/png";
        QTest::newRow("text named png") << QStringList{"text"} << QStringList{"fake.png"} << 70 << int(Status::failed)
                                        << QStringList{} << QList<QSize>{} << "";
        QTest::newRow("text, not re-encoded") << QStringList{"text"} << QStringList{"fake2.png"} << -1
                                              << int(Status::failed) << QStringList{} << QList<QSize>{} << "";
        QTest::newRow("one good, one not") << QStringList{"png", "text"} << QStringList{"ok.png", "bad.jpg"} << 70
                                           << int(Status::failed) << QStringList{} << QList<QSize>{} << "";
        QTest::newRow("missing file") << QStringList{"missing"} << QStringList{"gone.png"} << 70 << int(Status::failed)
                                      << QStringList{} << QList<QSize>{} << "";
        QTest::newRow("empty selection") << QStringList{} << QStringList{} << 70 << int(Status::cancelled)
                                         << QStringList{} << QList<QSize>{} << "";
    }

    void preparesPickedFiles() {
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, names);
        QFETCH(int, quality);
        QFETCH(int, status);
        QFETCH(QStringList, pickedNames);
        QFETCH(QList<QSize>, sizes);
        QFETCH(QString, mimeType);

        QStringList paths;
        for (int i = 0; i < kinds.size(); ++i) paths << fixture(kinds[i], names[i]);
        PictureRequest request;
        if (quality >= 0) request.quality = quality;
        const PictureResult result = test::await(preparePictureFiles(paths, request));

        QCOMPARE(int(result.status), status);
        QCOMPARE(result.pictures.size(), pickedNames.size());
        if (result.failed()) QVERIFY(!result.error.isEmpty());
        for (int i = 0; i < result.pictures.size(); ++i) {
            const PickedPicture& pick = result.pictures[i];
            QCOMPARE(pick.fileName, pickedNames[i]);
            QCOMPARE(pick.mimeType, mimeType);
            QByteArray format;
            const QImage image = decoded(pick.bytes, &format);
            QCOMPARE(image.size(), sizes[i]);
            QCOMPARE(format, quality >= 0 ? QByteArray("jpeg") : QByteArray("png"));
            // The file the upload services send holds exactly these bytes.
            QFile kept(pick.path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), pick.bytes);
            if (quality >= 0) {
                QCOMPARE(QFileInfo(pick.path).absolutePath(), QFileInfo(pickedPicturesFolder()).absoluteFilePath());
                QCOMPARE(QFileInfo(pick.path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                         QFile::Permissions{});
            } else {
                QCOMPARE(pick.path, paths[i]);
            }
        }
    }

    // The quality asked is the quality written; transparent parts come out white, not black.
    void encodesAtTheAskedQuality() {
        const QString path = fixture("png", "detail.png");
        PictureRequest low;
        low.quality = 10;
        PictureRequest high;
        high.quality = 95;
        const PictureResult a = test::await(preparePictureFiles({path}, low));
        const PictureResult b = test::await(preparePictureFiles({path}, high));
        QVERIFY(a.picked() && b.picked());
        QVERIFY2(
            a.pictures[0].bytes.size() * 2 < b.pictures[0].bytes.size(),
            qPrintable(QStringLiteral("%1 vs %2").arg(a.pictures[0].bytes.size()).arg(b.pictures[0].bytes.size())));

        const PictureResult clear = test::await(preparePictureFiles({fixture("clear", "clear.png")}, high));
        QVERIFY(clear.picked());
        const QColor corner = decoded(clear.pictures[0].bytes).pixelColor(12, 12);
        QVERIFY2(corner.lightness() > 240, qPrintable(corner.name()));
    }

    // A shot from the camera has no file: it is encoded (at 100 when no quality is asked) and kept.
    void preparesACameraShot() {
        const PictureResult shot =
            test::await(preparePictureImage(samplePicture({40, 30}), "photo-1", PictureRequest{}));
        QVERIFY(shot.picked());
        QCOMPARE(shot.pictures.size(), 1);
        QCOMPARE(shot.pictures[0].fileName, QStringLiteral("photo-1.jpg"));
        QCOMPARE(decoded(shot.pictures[0].bytes).size(), QSize(40, 30));
        QVERIFY(QFile::exists(shot.pictures[0].path));

        const PictureResult none = test::await(preparePictureImage(QImage(), "photo-2", PictureRequest{}));
        QVERIFY(none.failed());
        QVERIFY(none.pictures.isEmpty());
    }

    // Kept picks are only needed until their upload: those older than a day go at the next pick.
    void removesStalePicks() {
        const QString folder = pickedPicturesFolder();
        const QString old = QDir(folder).filePath("old-pick.jpg");
        const QString recent = QDir(folder).filePath("recent-pick.jpg");
        const QString other = QDir(folder).filePath("notes.txt");
        for (const QString& path : {old, recent, other}) {
            QVERIFY(test::writeFile(path, "x"));
        }
        for (const QString& path : {old, other}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        }
        PictureRequest request;
        request.quality = 70;
        QVERIFY(test::await(preparePictureFiles({fixture("png", "fresh.png")}, request)).picked());
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(recent));
        QVERIFY(QFile::exists(other));  // not one of the picker's files
        QFile::remove(recent);
        QFile::remove(other);
    }

    // One installed picker for the whole program; before any is installed a pick fails (never a
    // pick, never a silent cancel).
    void installedPickerIsTheProgramsPicker() {
        struct FakePicker : PicturePicker {
            QList<PictureRequest> requests;
            QCoro::Task<PictureResult> pick(PictureRequest request) override {
                requests << request;
                PictureResult r;
                r.status = Status::picked;
                r.pictures << PickedPicture{"bytes", "a.jpg", "image/jpeg", "/tmp/a.jpg"};
                co_return r;
            }
        };
        const PictureResult none = test::await(PicturePicker::instance().pick({}));
        QVERIFY(none.failed());
        QVERIFY(none.pictures.isEmpty());

        auto fake = std::make_unique<FakePicker>();
        FakePicker* raw = fake.get();
        PicturePicker::install(std::move(fake));
        QCOMPARE(&PicturePicker::instance(), static_cast<PicturePicker*>(raw));
        PictureRequest request{.source = PictureSource::camera, .quality = 70, .multiple = true};
        const PictureResult got = test::await(PicturePicker::instance().pick(request));
        QVERIFY(got.picked());
        QCOMPARE(got.pictures.value(0).fileName, QStringLiteral("a.jpg"));
        QCOMPARE(raw->requests.size(), 1);
        QCOMPARE(raw->requests[0].source, PictureSource::camera);
        QCOMPARE(raw->requests[0].quality, std::optional<int>(70));
        QVERIFY(raw->requests[0].multiple);

        PicturePicker::install(nullptr);
        QVERIFY(test::await(PicturePicker::instance().pick({})).failed());
    }

    // The open-file dialog in a real window: opened without blocking the window's event loop (the
    // pick is still waiting while the test finds the dialog), answered through its own API.
    void desktopDialogPicks_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QStringList>("files");  // chosen in the dialog; empty: the dialog is cancelled
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("pickedNames");

        QTest::newRow("gallery, one") << int(PictureSource::gallery) << false << QStringList{"dlg one.png"}
                                      << int(Status::picked) << QStringList{"dlg one.jpg"};
        QTest::newRow("file, two") << int(PictureSource::file) << true << QStringList{"dlg a.png", "dlg b.png"}
                                   << int(Status::picked) << QStringList{"dlg a.jpg", "dlg b.jpg"};
        QTest::newRow("cancelled") << int(PictureSource::gallery) << false << QStringList{} << int(Status::cancelled)
                                   << QStringList{};
        QTest::newRow("not a picture") << int(PictureSource::file) << false << QStringList{"dlg text.png"}
                                       << int(Status::failed) << QStringList{};
    }

    void desktopDialogPicks() {
        QFETCH(int, source);
        QFETCH(bool, multiple);
        QFETCH(QStringList, files);
        QFETCH(int, status);
        QFETCH(QStringList, pickedNames);
        for (const QString& name : files) fixture(name.contains("text") ? "text" : "png", name);

        QVERIFY(m_window.open(QStringLiteral("Product form")));
        DesktopPicturePicker picker([] { return false; });
        PictureRequest request{PictureSource(source), 70, multiple};
        auto task = picker.pick(request);
        QFileDialog* dialog = openDialog();
        QVERIFY(dialog);
        QVERIFY(!task.isReady());
        QCOMPARE(dialog->fileMode(), multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        const QString filter = dialog->nameFilters().join(' ');
        for (const char* kind : {"png", "jpg", "jpeg", "gif", "bmp", "webp"})
            QCOMPARE(filter.contains(QStringLiteral("*.") + QLatin1String(kind) + QLatin1Char(' ')),
                     QImageReader::supportedImageFormats().contains(kind));
        QCOMPARE(dialog->parentWidget(), m_window.host()->window());
        if (source == int(PictureSource::gallery))
            QCOMPARE(dialog->directory().absolutePath(),
                     QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).absolutePath());

        if (QTest::currentDataTag() == QLatin1String("gallery, one")) {
            dialog->resize(1366, 768);
            saveShot(dialog, "picture_picker_dialog_large.png");
            dialog->resize(420, 480);
            saveShot(dialog, "picture_picker_dialog_small.png");
        }
        if (files.isEmpty()) {
            dialog->reject();
        } else {
            dialog->setDirectory(m_dir.path());
            QStringList quoted;
            for (const QString& name : files) quoted << QLatin1Char('"') + name + QLatin1Char('"');
            // Typed into the name field, as a person would; the Open button then reads it.
            auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nameField);
            nameField->setText(files.size() == 1 ? files[0] : quoted.join(' '));
            static_cast<QDialog*>(dialog)->accept();  // what the Open button does
        }
        const PictureResult result = test::await(std::move(task));
        QCOMPARE(int(result.status), status);
        QStringList names;
        for (const PickedPicture& p : result.pictures) names << p.fileName;
        QCOMPARE(names, pickedNames);
        for (const PickedPicture& p : result.pictures) QCOMPARE(decoded(p.bytes).size(), QSize(64, 48));
    }

    // A window closed under the open dialog ends the wait as a cancel instead of leaving it hanging.
    void dialogGoneWithItsWindowIsACancel() {
        QVERIFY(m_window.open(QStringLiteral("Product form")));
        DesktopPicturePicker picker([] { return false; });
        auto task = picker.pick({PictureSource::gallery, 70, false});
        QPointer<QFileDialog> dialog = openDialog();
        QVERIFY(dialog);
        m_window.close();
        QTRY_VERIFY(!dialog);
        const PictureResult result = test::await(std::move(task));
        QVERIFY(result.cancelled());
    }

    // No camera on the machine: a toast, no page, and a failure with no pictures.
    void noCameraToastsAndPicksNothing() {
        test::ToastRecorder toasts;
        QVERIFY(m_window.open(QStringLiteral("Product form")));
        DesktopPicturePicker picker([] { return false; });
        const int depth = m_window.nav()->depth();
        const PictureResult result = test::await(picker.pick({PictureSource::camera, 70, false}));
        QVERIFY(result.failed());
        QVERIFY(result.pictures.isEmpty());
        QCOMPARE(toasts.messages(), QStringList{DesktopPicturePicker::noCameraText()});
        QCOMPARE(toasts.toasts[0].type, AlertType::error);
        QCOMPARE(m_window.nav()->depth(), depth);
    }

    // The system's own answer on this machine, which has no camera.
    void thisMachineHasNoCamera() {
        test::ToastRecorder toasts;
        QVERIFY(m_window.open(QStringLiteral("Product form")));
        DesktopPicturePicker picker;
        auto task = picker.pick({PictureSource::camera, 70, false});
        if (!task.isReady()) {
            m_window.nav()->back();
            test::await(std::move(task));
            QSKIP("this machine has a camera");
        }
        QVERIFY(test::await(std::move(task)).failed());
        QCOMPARE(toasts.messages(), QStringList{DesktopPicturePicker::noCameraText()});
    }

    // The cameras come from the media plugin beside the program, which sees what Qt Multimedia sees.
    void mediaPluginSeesTheSystemsCameras() {
        auto* media = plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin);
        QVERIFY2(media, qPrintable(plugins::folder()));
        QStringList system;
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) system << device.description();
        QCOMPARE(media->cameras(), system);
        QCOMPARE(media->openCamera(0, false, {}) == nullptr, system.isEmpty());
        QCOMPARE(media->openCamera(-1, true, {}) == nullptr, system.isEmpty());
    }

    // The camera page over the navigator: a shot handed back becomes a pick; Cancel and Escape pick
    // nothing. (No device here, so the page shows that the camera cannot be started.)
    void cameraPageAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("status");
        QTest::newRow("shot") << "shot" << int(Status::picked);
        QTest::newRow("cancel button") << "cancel" << int(Status::cancelled);
        QTest::newRow("escape") << "escape" << int(Status::cancelled);
    }

    void cameraPageAnswers() {
        QFETCH(QString, how);
        QFETCH(int, status);
        QVERIFY(m_window.open(QStringLiteral("Product form")));
        DesktopPicturePicker picker([] { return true; });
        auto task = picker.pick({PictureSource::camera, 70, false});
        CameraCaptureView* view = nullptr;
        QTRY_VERIFY((view = m_window.host()->findChild<CameraCaptureView*>()) != nullptr);
        QVERIFY(!task.isReady());
        auto* take = view->findChild<QPushButton*>("cameraTake");
        QVERIFY(take);
        if (QMediaDevices::videoInputs().isEmpty()) {
            QTRY_COMPARE(view->findChild<QLabel*>("cameraPreview")->text(), CameraCaptureView::cameraErrorText());
            QVERIFY(!take->isEnabled());
        }
        if (how == "shot") {
            saveShot(m_window.host(), "camera_page_large.png");
            m_window.host()->resize(390, 700);
            saveShot(m_window.host(), "camera_page_small.png");
            Q_EMIT view->captured(samplePicture({80, 60}));
        } else if (how == "cancel") {
            QTest::mouseClick(view->findChild<QPushButton*>("cameraCancel"), Qt::LeftButton);
        } else {
            QTest::keyClick(view, Qt::Key_Escape);
        }
        const PictureResult result = test::await(std::move(task));
        QCOMPARE(int(result.status), status);
        QTRY_VERIFY(!m_window.host()->findChild<CameraCaptureView*>());
        if (result.picked()) {
            QCOMPARE(result.pictures.size(), 1);
            QVERIFY(result.pictures[0].fileName.startsWith("photo-"));
            QVERIFY(result.pictures[0].fileName.endsWith(".jpg"));
            QCOMPARE(decoded(result.pictures[0].bytes).size(), QSize(80, 60));
        }
    }
};

KEMORA_TEST_MAIN(TestPicturePicker)
}  // namespace tst_picture_picker

#include "tst_picture_picker.moc"
