// Replays the downloaded picture fuzz corpus through its body as an ordinary test, and checks what the
// reader makes of the named pictures: a picture of each accepted format read whole, and every hostile
// or broken one refused with its message before anything large is allocated.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_picture_body.h"
#include "tests/support/test_main.h"

#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_picture_corpus {

using namespace kemora;

QByteArray seed(const QString& name) {
    return fuzz::corpusSeed("picture", name);
}

class TestPictureCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"picture"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedPicture(input);
    }

    void namedSeeds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");  // invalid: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("png logo") << "logo_24x16.png" << QSize(24, 16) << QString();
        QTest::newRow("jpeg photo") << "product_photo_20x12.jpg" << QSize(20, 12) << QString();
        QTest::newRow("bmp signature") << "signature_16x8.bmp" << QSize(16, 8) << QString();
        QTest::newRow("gif pixel") << "pixel_1x1.gif" << QSize(1, 1) << QString();
        QTest::newRow("one-bit qr code") << "qr_code_21x21.png" << QSize(21, 21) << QString();
        QTest::newRow("png of 4 gigapixels")
            << "refused_declares_65535x65535.png" << QSize() << pictureTooManyPixelsText(65535, 65535);
        // Under the decoder's own default limit, over ours: refused from the header alone.
        QTest::newRow("png of 49 megapixels")
            << "refused_declares_7000x7000.png" << QSize() << pictureTooManyPixelsText(7000, 7000);
        QTest::newRow("png side too long")
            << "refused_declares_20000x1.png" << QSize() << pictureTooManyPixelsText(20000, 1);
        // Readers that tell no size before decoding: refused by the allocation limit instead.
        QTest::newRow("bmp of 3.6 gigapixels")
            << "refused_bmp_declares_60000x60000.bmp" << QSize() << pictureUndecodedText();
        QTest::newRow("gif of 4 gigapixels")
            << "refused_gif_declares_65535x65535.gif" << QSize() << pictureUndecodedText();
        QTest::newRow("png within bounds, no pixels")
            << "declares_300x200_cut_short.png" << QSize() << pictureUndecodedText();
        QTest::newRow("png cut in half") << "refused_logo_cut_in_half.png" << QSize() << pictureUndecodedText();
        QTest::newRow("svg") << "refused_svg_text.svg" << QSize() << pictureFormatText();
        QTest::newRow("error page named .png") << "refused_html_error_page.png" << QSize() << pictureFormatText();
        QTest::newRow("nothing") << "refused_empty" << QSize() << pictureEmptyText();
    }
    void namedSeeds() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, error);
        const PictureRead read = readPicture(seed(name));
        QCOMPARE(read.error, error);
        QCOMPARE(read.ok() ? read.image.size() : QSize(), size);

        // A cached copy of the same bytes reads the same.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("copy.img")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(seed(name));
        file.close();
        const PictureRead cached = readPictureFile(file.fileName());
        QCOMPARE(cached.error, error);
        QCOMPARE(cached.image, read.image);
    }

    void fileRefusals() {
        QTemporaryDir dir;
        QCOMPARE(readPictureFile(dir.filePath(QStringLiteral("gone.png"))).error,
                 pictureFileText(dir.filePath(QStringLiteral("gone.png"))));
        QCOMPARE(readPictureFile(QString()).error, pictureFileText(QString()));
        // Over the byte bound: refused by its size, before a byte of it is read.
        QFile big(dir.filePath(QStringLiteral("big.png")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(seed(QStringLiteral("logo_24x16.png")));
        QVERIFY(big.resize(kMaxPictureBytes + 1));
        big.close();
        QCOMPARE(readPictureFile(big.fileName()).error, pictureTooLargeText(kMaxPictureBytes + 1));
        QCOMPARE(readPicture(QByteArray(kMaxPictureBytes + 1, '\0')).error, pictureTooLargeText(kMaxPictureBytes + 1));
    }
};

KEMORA_TEST_MAIN(TestPictureCorpus)
}  // namespace tst_picture_corpus
#include "tst_picture_corpus.moc"
