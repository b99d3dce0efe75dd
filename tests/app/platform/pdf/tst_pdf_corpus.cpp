// Replays the layout layer's fuzz corpora through their bodies as an ordinary test: paragraphs,
// tables and codes from hostile data, and font bytes, lay out and paint without a crash.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_pdf_body.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <cstring>
#include <memory>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_corpus {

class TestPdfCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"pdf_layout", "pdf_font"}); }
    void replay() {
        QFETCH(QString, corpus);
        QFETCH(QByteArray, input);
        if (corpus == QLatin1String("pdf_layout")) kemora::fuzz::feedPdfLayout(input, kemora::fuzz::PdfOutput::Pdf);
        if (corpus == QLatin1String("pdf_font")) kemora::fuzz::feedPdfFont(input);
    }

    // Font bytes handed over as a view of the caller's buffer stay readable after the caller frees it:
    // the registry keeps its own copy (the font fuzzer found Qt reading freed memory; the asan build
    // catches a regression here).
    void registeredFontOutlivesTheCallersBuffer() {
        kemora::fuzz::ensurePdfApplication();
        QFile file(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Trailing zeros: other bytes than the bundled font's, so the registry cannot reuse that face.
        const QByteArray font = file.readAll() + QByteArray(8, '\0');
        auto buffer = std::make_unique<char[]>(size_t(font.size()));
        std::memcpy(buffer.get(), font.constData(), size_t(font.size()));
        const QString name = QStringLiteral("Caller's buffer");
        QVERIFY(kemora::pdf::FontRegistry::instance().registerFont(name,
                                                                   QByteArray::fromRawData(buffer.get(), font.size())));
        std::memset(buffer.get(), 0xff, size_t(font.size()));
        buffer.reset();

        kemora::pdf::TextStyle style;
        style.font = name;
        style.size = 12;
        kemora::pdf::Document doc;
        std::vector<kemora::pdf::ElementPtr> content;
        content.push_back(kemora::pdf::make<kemora::pdf::Text>(QStringLiteral("Kemora 0123 wide text"), style));
        doc.setFlow(kemora::pdf::PageFormat::a6(), kemora::pdf::EdgeInsets::all(10), std::move(content));
        const kemora::pdf::PdfResult written = doc.save();
        QVERIFY2(written.ok(), qPrintable(written.message));
        QVERIFY(written.bytes.startsWith("%PDF"));
    }
};

KEMORA_TEST_MAIN(TestPdfCorpus)
}  // namespace tst_pdf_corpus
#include "tst_pdf_corpus.moc"
