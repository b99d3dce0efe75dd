#include "tests/support/test_main.h"

#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "tests/support/png_file.h"

#include <dlfcn.h>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kemora::test {

namespace {
struct TestClass {
    std::string area;
    TestClassRunner run;
};

std::map<std::string, TestClass>& testClasses() {
    static std::map<std::string, TestClass> classes;
    return classes;
}

// The area of a test file as tests/CMakeLists.txt names its executable `tst_<area>`:
// "tests/app/modules/crm/leads/tst_x.cpp" is "app_modules_crm", "tests/app/data/models/tst_x.cpp"
// "app_data", "tests/scripts/tst_x.cpp" "scripts".
std::string areaOfFile(const char* written) {
    // __FILE__ is the path the compiler was given, as -ffile-prefix-map leaves it: relative to the
    // source folder; or, through ccache (whose base folder is the source folder), relative to the
    // build folder the compile ran in ("../../tests/..."); or absolute.
    QString path = QString::fromUtf8(written);
    if (!path.startsWith(QLatin1String("tests/"))) {
        if (QDir::isRelativePath(path)) path = QStringLiteral(KEMORA_DEFAULT_BUILD_DIR "/") + path;
        path = QDir::cleanPath(path);
        const QString source = QDir::cleanPath(QStringLiteral(KEMORA_DEFAULT_SOURCE_DIR)) + QLatin1Char('/');
        if (path.startsWith(source)) path.remove(0, source.size());
    }
    QStringList folders = path.split(QLatin1Char('/'));
    if (folders.size() < 2 || folders.takeFirst() != QLatin1String("tests")) return {};
    folders.removeLast();  // the file's own name
    const bool module =
        folders.size() >= 2 && folders[0] == QLatin1String("app") && folders[1] == QLatin1String("modules");
    return folders.mid(0, module ? 3 : 2).join(QLatin1Char('_')).toStdString();
}
}  // namespace

bool registerTestClass(const char* name, const char* file, TestClassRunner run) {
    testClasses().emplace(name, TestClass{areaOfFile(file), run});
    return true;
}

QString screenshotDir() {
    const QString dir = QStringLiteral(KEMORA_DEFAULT_BUILD_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir;
}

void setTimeZone(const char* tz) {
    qputenv("TZ", tz);
    tzset();
}

void prepareEnvironment() {
    // Offscreen unless a run names a real window system (KEMORA_TEST_PLATFORM=xcb under Xvfb, say):
    // the benchmarks of window pauses are also read where a user meets the program.
    const QByteArray platform = qgetenv("KEMORA_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    qputenv("QT_HASH_SEED", "0");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "kemora.*.debug=false");
    // A run by hand from the build folder finds what CTest would point it at.
    if (qEnvironmentVariableIsEmpty("KEMORA_SOURCE_DIR")) qputenv("KEMORA_SOURCE_DIR", KEMORA_DEFAULT_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("KEMORA_PEERS_DIR")) qputenv("KEMORA_PEERS_DIR", KEMORA_DEFAULT_PEERS_DIR);
    setTimeZone("Asia/Kolkata");
    // Preferences, caches and documents go to throw-away test locations, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Exports go to the user's Documents folder, which test mode leaves alone: into the test cache.
    if (qEnvironmentVariableIsEmpty("KEMORA_EXPORT_DIR"))
        qputenv("KEMORA_EXPORT_DIR", (QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                      QStringLiteral("/kemora-exports"))
                                         .toUtf8());
}

namespace {
QStringList& benchRowsOver() {
    static QStringList rows;
    return rows;
}
}  // namespace

void recordBenchRowOver(const QString& text) {
    benchRowsOver() << text;
}

int endOfClass(int status) {
    for (const QString& row : benchRowsOver()) std::fprintf(stdout, "FAIL!  : benchmark row %s\n", qPrintable(row));
    std::fflush(stdout);
    return benchRowsOver().isEmpty() ? status : qMax(status, 1);
}

void prepareApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::India));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    app.setOrganizationName(QStringLiteral("KemoraTests"));
    app.setApplicationName(QStringLiteral("kemora-tests"));
    // Pages appear at once: a test waits for what a page shows, never for its fade in.
    timing::setTransitionScale(0);
    // The screens' routes and the views the controllers open, as the program installs them.
    AppPages::table();
    // The plugins (charts, camera and sounds, PDF pages, Bluetooth) are built beside the program,
    // one folder above the tests.
    plugins::setFolder(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
}

}  // namespace kemora::test

namespace {

// Every class in a process of its own, as CTest runs them: classes share singletons (registry,
// preferences, time zone) that one class may leave changed.
int runEachClass(int argc, char** argv) {
    int failed = 0;
    for (const auto& [name, testClass] : kemora::test::testClasses()) {
        QStringList args{QStringLiteral("-class"), QString::fromStdString(name)};
        for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), args);
        child.waitForFinished(-1);
        const bool ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        if (!ok) ++failed;
        std::printf("%s: %s\n", name.c_str(), ok ? "passed" : "FAILED");
    }
    std::printf("%d classes, %d failed\n", int(kemora::test::testClasses().size()), failed);
    return failed == 0 ? 0 : 1;
}

// The executables of the shared batches (tests/CMakeLists.txt) link the classes of several areas:
// each keeps those of the area it is named after, so `tst_app_modules_crm` runs and knows only the
// classes of tests/app/modules/crm. An executable named otherwise (a copy, say) keeps them all.
// False when its area has no class here.
bool keepOwnArea(const char* program) {
    std::string_view name = program;
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (name.ends_with(".exe")) name.remove_suffix(4);
    if (!name.starts_with("tst_")) return true;
    name.remove_prefix(4);
    std::erase_if(kemora::test::testClasses(), [name](const auto& entry) { return entry.second.area != name; });
    if (!kemora::test::testClasses().empty()) return true;
    std::fprintf(stderr, "no test class of the area %.*s in this executable\n", int(name.size()), name.data());
    return false;
}

}  // namespace

#ifndef KEMORA_BENCH_BOUNDS
// Qt's raster engine hands the pieces of a large fill, image conversion or smooth scaling to its
// global thread pool through this overload and waits for them all. The suite runs several test
// processes on each core, where the hand-off buys nothing and costs the switching: a walk switched
// threads half a million times, and on two cores shared with other tests spent several times its
// CPU, most of it in the kernel. Here each piece runs at once on the thread that asked: the same
// spans, the same pixels. Nothing else in the test executables calls it: the program and the tests
// give the pool their work as a `QRunnable` (QtConcurrent, `QRunnable::create`) or through
// `tryStart`; a test that needs a pool thread must too. The benchmarks' build keeps Qt's own, as it
// measures Qt as the program's users get it.
void QThreadPool::start(std::function<void()> functionToRun, int /*priority*/) {
    functionToRun();
}
#endif

// The pictures the tests save for a person to look at (some two hundred places write them with
// `QImage::save` or `QPixmap::save`): Qt's PNG writer lets libpng try every row filter on every row
// at zlib's default level, a tenth of some screen tests' time. A PNG of 8-bit colours with nothing
// but its pixels goes through `savePng` instead (unfiltered rows, the fastest level: the same
// pixels read back); any other picture, format or quality, and every save through a device, is
// Qt's own. The program never saves pictures this way (it encodes its JPEGs with `QImageWriter`), so
// what it writes in a test is what it writes for a user.
namespace {

bool plainPngFile(const QString& fileName, const char* format, int quality) {
    if (quality != -1) return false;
    if (format) return qstricmp(format, "png") == 0;
    return QFileInfo(fileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

bool plainColours(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGB888:
        case QImage::Format_RGBX8888:
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            break;
        default:
            return false;
    }
    // Qt's writer would also store a colour space, texts or a resolution of the picture's own.
    static const QImage plain(1, 1, QImage::Format_RGB32);
    return !image.colorSpace().isValid() && image.textKeys().isEmpty() &&
           image.dotsPerMeterX() == plain.dotsPerMeterX() && image.dotsPerMeterY() == plain.dotsPerMeterY();
}

template <class Save>
Save qtOwn(const char* symbol) {
    return reinterpret_cast<Save>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

bool QImage::save(const QString& fileName, const char* format, int quality) const {
    if (!isNull() && plainPngFile(fileName, format, quality) && plainColours(*this))
        return kemora::test::savePng(*this, fileName);
    using Save = bool (*)(const QImage*, const QString&, const char*, int);
    static const Save own = qtOwn<Save>("_ZNK6QImage4saveERK7QStringPKci");
    return own && own(this, fileName, format, quality);
}

bool QPixmap::save(const QString& fileName, const char* format, int quality) const {
    if (!isNull() && plainPngFile(fileName, format, quality)) {
        const QImage image = toImage();
        if (plainColours(image)) return kemora::test::savePng(image, fileName);
    }
    using Save = bool (*)(const QPixmap*, const QString&, const char*, int);
    static const Save own = qtOwn<Save>("_ZNK7QPixmap4saveERK7QStringPKci");
    return own && own(this, fileName, format, quality);
}

int main(int argc, char** argv) {
    // The screens' pictures, icons and sounds, as the program registers them: where the ui library
    // is linked statically (the benchmarks' build) nothing else pulls them in, and the screens under
    // measure would draw without their icons. In a shared library they are registered already.
    Q_INIT_RESOURCE(ui);
    if (!keepOwnArea(argv[0])) return 2;
    const char* only = nullptr;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        rest.push_back(argv[i]);
    }
    if (!only) {
        // The parent only starts children; it needs no application object.
        return runEachClass(argc, argv);
    }
    const auto found = kemora::test::testClasses().find(only);
    if (found == kemora::test::testClasses().end()) {
        std::fprintf(stderr, "no test class %s in this executable\n", only);
        return 2;
    }
    kemora::test::prepareEnvironment();
    int restCount = int(rest.size());
    rest.push_back(nullptr);
    QApplication app(restCount, rest.data());
    kemora::test::prepareApplication(app);
    return found->second.run(restCount, rest.data());
}
