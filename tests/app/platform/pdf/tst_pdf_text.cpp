// Text of the layout layer read back with poppler: fonts from bytes, embedding, "₹", Arabic,
// real and synthesized bold, the bundled default font, line breaks, wrapping, alignment, letter
// spacing, and plain lines drawn whole.
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "pdf_probe.h"
#include "tests/support/file_write.h"
#include "tests/support/test_main.h"

#include <QFontDatabase>
#include <QProcess>
#include <QTextLayout>
#include <cmath>
#include <thread>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_pdf_text {
using namespace kemora::pdf;
using kemora::test::pdfprobe::Probe;
using kemora::test::pdfprobe::singlePage;
using kemora::test::pdfprobe::Word;

namespace {
QByteArray fontBytes(const char* path) {
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
TextStyle style(double size, const QString& font = {}, bool bold = false) {
    TextStyle s;
    s.size = size;
    s.font = font;
    s.bold = bold;
    return s;
}
// A fixed-width box holding one paragraph, at the page's top-left.
ElementPtr inBox(ElementPtr child, double width) {
    auto box = make<Box>(std::move(child));
    box->width = Dimension::fixed(width);
    return box;
}
// A paragraph set the plain way, as a reference: lines broken at the width offered, then set again at
// the paragraph's final width (its longest line, when the width offered is unbounded or the text runs
// from the right).
class ReferenceText final : public Element {
public:
    // A size that is not whole is set at 16 times itself on a painter scaled down as much, as the
    // paragraph sets it (Qt sets fonts at whole pixels).
    ReferenceText(const QString& text, const TextStyle& st, TextAlign align, bool rtl)
        : m_k(std::floor(st.size) == st.size ? 1.0 : 16.0),
          m_layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator),
                   FontRegistry::instance().font(scaled(st, m_k))),
          m_color(st.color),
          m_align(align),
          m_rtl(rtl) {}

protected:
    QSizeF doLayout(const Constraints& c) override {
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        opt.setTextDirection(m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
        opt.setUseDesignMetrics(true);
        const Qt::Alignment flags[] = {(m_rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute,
                                       Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                       Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
        opt.setAlignment(flags[int(m_align)]);
        m_layout.setTextOption(opt);
        const double offered = c.hasBoundedWidth() ? c.maxWidth : 1e7;
        const double natural = std::ceil(setLines(offered) * 1000) / 1000;
        const bool atStart = m_align == TextAlign::Unset || (m_align == TextAlign::Left && !m_rtl) ||
                             (m_align == TextAlign::Right && m_rtl);
        const double w = c.constrainWidth(!atStart && c.hasBoundedWidth() ? c.maxWidth : natural);
        if (w != offered) setLines(w);
        return c.constrain({w, m_layout.boundingRect().height() / m_k});
    }
    void doPaint(PaintContext& ctx, QPointF at) const override {
        ctx.painter->save();
        ctx.painter->setPen(m_color);
        ctx.painter->scale(1 / m_k, 1 / m_k);
        m_layout.draw(ctx.painter, at * m_k);
        ctx.painter->restore();
    }

private:
    static TextStyle scaled(TextStyle st, double k) {
        st.size *= k;
        st.letterSpacing *= k;
        return st;
    }
    double setLines(double width) {
        m_layout.beginLayout();
        double y = 0, natural = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(std::min(width * m_k, 1e7));
            line.setPosition(QPointF(0, y));
            y += line.height();
            natural = std::max(natural, line.naturalTextWidth());
        }
        m_layout.endLayout();
        return natural / m_k;
    }
    double m_k;
    QTextLayout m_layout;
    QColor m_color;
    TextAlign m_align;
    bool m_rtl;
};

// `paragraph` at (13.3, 20.7) of a page, in a row (an unbounded width) or in a box `width` wide.
ElementPtr placed(ElementPtr paragraph, double width) {
    ElementPtr inner;
    if (width > 0) {
        inner = inBox(std::move(paragraph), width);
    } else {
        auto row = make<Row>();
        row->mainAxisMax = false;
        row->add(std::move(paragraph));
        inner = std::move(row);
    }
    auto box = make<Box>(std::move(inner));
    box->alignment = Alignment::topLeft();
    box->padding = {13.3, 20.7, 0, 0};
    return box;
}
// A paragraph laid out in full at a tight width, and the same paragraph measured alone there.
struct MeasuredTwice {
    QSizeF full;
    QSizeF measured;
    bool measuredWithoutShaping = false;  // the quick measure kept no lines
    Text measuredText;

    MeasuredTwice(const QString& text, const TextStyle& st, double width) : measuredText(text, st) {
        const Constraints tight{width, width, 0, kUnbounded};
        Text fullText(text, st);
        full = fullText.layout(tight);
        {
            MeasuringOnly only;
            measured = measuredText.layout(tight);
        }
        measuredWithoutShaping = measuredText.firstBaseline() == 0;
    }
    // Exactly: the row heights of a table add up, and a fuzzy match would hide a drift.
    bool same() const { return measured.width() == full.width() && measured.height() == full.height(); }
    QString difference() const {
        return QStringLiteral("%1 x %2 against %3 x %4")
            .arg(measured.width(), 0, 'f', 6)
            .arg(measured.height(), 0, 'f', 6)
            .arg(full.width(), 0, 'f', 6)
            .arg(full.height(), 0, 'f', 6);
    }
};

}  // namespace

class TestPdfText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(FontRegistry::instance().registerFont(
            "MonoFromBytes", fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
        QVERIFY(FontRegistry::instance().registerFont(
            "Arabic Iran Sans Web", fontBytes("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf")));
        QVERIFY(FontRegistry::instance().registerFont("Single",
                                                      fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
        QVERIFY(!FontRegistry::instance().registerFont("Broken", QByteArray("not a font")));
        QVERIFY(!FontRegistry::instance().contains("Broken"));
    }

    // The registered face is embedded and its text reads back, "₹" included; an unknown name and the
    // empty name both give the default document font.
    void registeredFontIsEmbedded() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->add(make<Text>(QString::fromUtf8("Total ₹ 1,250.00"), style(12, "MonoFromBytes")));
        col->add(make<Text>(QString::fromUtf8("Default ₹ 99"), style(12)));
        col->add(make<Text>(QStringLiteral("Unknown name"), style(12, "NoSuchFont")));
        Probe probe;
        const QString path = probe.write(singlePage(std::move(col)));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {path}));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSansMono\\s+CID TrueType\\s+Identity-H\\s+yes")),
                 qPrintable(fonts));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSans\\s+CID TrueType\\s+Identity-H\\s+yes")),
                 qPrintable(fonts));
        QCOMPARE(fonts.count("\n") - 2, 2);  // exactly the two faces
        const QString text = Probe::text(path);
        QVERIFY2(text.contains(QString::fromUtf8("Total ₹ 1,250.00")), qPrintable(text));
        QVERIFY(text.contains(QString::fromUtf8("Default ₹ 99")));
        QVERIFY(text.contains("Unknown name"));
    }

    void arabicReadsBackInLogicalOrder() {
        const QString arabic = QString::fromUtf8("مرحبا بالعالم");
        Probe probe;
        auto paragraph = make<Text>(arabic, style(14, "Arabic Iran Sans Web"), TextAlign::Unset, true);
        const QString path = probe.write(singlePage(inBox(std::move(paragraph), 250)));
        QString text = Probe::text(path).normalized(QString::NormalizationForm_KC);
        text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\s]")));
        QString expected = arabic;
        expected.remove(' ');
        QVERIFY2(text.contains(expected), qPrintable(text));
        // right-to-left without an alignment starts at the right edge of its box
        const auto words = Probe::words(path);
        QVERIFY(!words.isEmpty());
        double right = 0;
        for (const auto& w : words) right = std::max(right, w.box.right());
        QVERIFY2(right > 240 && right <= 251, qPrintable(QString::number(right)));
    }

    // Bold from the one registered face: more ink, and no separate bold face in the file.
    void synthesizedBoldIsBolder() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        col->add(make<Text>("HHHHH", style(30, "Single", false)));
        col->add(make<Text>("HHHHH", style(30, "Single", true)));
        Probe probe;
        const QString path = probe.write(singlePage(std::move(col)));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {path}));
        QVERIFY2(!fonts.contains("Bold"), qPrintable(fonts));
        const QImage img = probe.render(path);
        const auto words = Probe::words(path);
        QCOMPARE(words.size(), 2);
        const double regular = Probe::ink(img, words[0].box.toRect());
        const double bold = Probe::ink(img, words[1].box.toRect());
        QVERIFY2(regular > 0.05 && bold > regular * 1.15, qPrintable(QStringLiteral("%1 %2").arg(regular).arg(bold)));
    }

    // The default family's real bold face: clearly more ink than regular (pixels at 150 dpi), and the
    // bold and oblique faces themselves in the file.
    void defaultFontHasRealBoldAndItalic() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        col->add(make<Text>("TAX INVOICE", style(24, {}, false)));
        col->add(make<Text>("TAX INVOICE", style(24, {}, true)));
        TextStyle italic = style(12);
        italic.italic = true;
        col->add(make<Text>("Slanted", italic));
        Probe probe;
        const QString path = probe.write(singlePage(std::move(col)));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {path}));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSans-Bold\\s+CID TrueType")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSans-Oblique\\s+CID TrueType")), qPrintable(fonts));
        const double dpi = 150, scale = dpi / 72;
        const QImage img = probe.render(path, 1, int(dpi));
        const auto words = Probe::words(path);
        QList<QRectF> lines;  // the two "TAX INVOICE" lines, top to bottom
        for (const auto& w : words) {
            if (w.text != "TAX" && w.text != "INVOICE") continue;
            if (lines.isEmpty() || qAbs(lines.last().top() - w.box.top()) > 5)
                lines.append(w.box);
            else
                lines.last() |= w.box;
        }
        QCOMPARE(lines.size(), 2);
        auto darkPixels = [&](const QRectF& r) {
            const QRect area = QRectF(r.topLeft() * scale, r.bottomRight() * scale).toAlignedRect();
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) n += Probe::dark(img, x, y) ? 1 : 0;
            return n;
        };
        const int regular = darkPixels(lines[0]), bold = darkPixels(lines[1]);
        QVERIFY2(regular > 100 && bold >= 1.5 * regular, qPrintable(QStringLiteral("%1 %2").arg(regular).arg(bold)));
    }

    // The default font comes from the program itself: with every system font hidden, a child run of this
    // test still embeds DejaVu Sans (regular and bold) and sets text to the same width.
    void defaultFontIsBundled() {
        const auto measure = [] {
            Text t(QStringLiteral("Quarterly total 1,250.00"), style(11));
            t.wrap = false;
            return t.layout({}).width();
        };
        if (const QString out = qEnvironmentVariable("KEMORA_PDF_FONT_CHILD"); !out.isEmpty()) {
            auto col = make<Column>();
            col->add(make<Text>("Bundled", style(12))).add(make<Text>("Heavy", style(12, {}, true)));
            QFile f(out);
            if (f.open(QIODevice::WriteOnly)) f.write(singlePage(std::move(col)));
            std::printf("width %.4f\n", measure());
            std::fflush(stdout);
            return;
        }
        Probe probe;
        const QString config = probe.path("empty-fonts.conf");
        QVERIFY(kemora::test::writeFile(config, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", config);
        env.insert("KEMORA_PDF_FONT_CHILD", probe.path("child.pdf"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"-class", "TestPdfText", "defaultFontIsBundled"});
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const auto m = QRegularExpression("width ([0-9.]+)").match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out + QString::fromUtf8(child.readAllStandardError())));
        QVERIFY2(qAbs(m.captured(1).toDouble() - measure()) < 0.01, qPrintable(out));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {probe.path("child.pdf")}));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSans\\s+CID TrueType\\s+Identity-H\\s+yes")),
                 qPrintable(fonts));
        QVERIFY2(fonts.contains(QRegularExpression("DejaVuSans-Bold\\s+CID TrueType\\s+Identity-H\\s+yes")),
                 qPrintable(fonts));
        QVERIFY(Probe::text(probe.path("child.pdf")).contains("Bundled"));
    }

    // Italic is slanted from the same face: no oblique face in the file, and the text still reads back.
    void synthesizedItalicUsesTheSameFace() {
        TextStyle italic = style(20, "Single");
        italic.italic = true;
        Probe probe;
        const QString path = probe.write(singlePage(make<Text>("Slanted", italic)));
        const QString fonts = QString::fromUtf8(Probe::run("pdffonts", {path}));
        QVERIFY2(!fonts.contains("Oblique") && fonts.contains("DejaVuSans "), qPrintable(fonts));
        QVERIFY(Probe::text(path).contains("Slanted"));
    }

    // The colour's alpha reaches the page: transparent text leaves no ink but stays in the text layer.
    void textColourKeepsItsAlpha() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->mainAxisMax = false;
        TextStyle clear = style(30), half = style(30), solid = style(30);
        clear.color = QColor(0, 0, 0, 0);
        half.color = QColor(0, 0, 0, 128);
        col->add(make<Text>("HHHHH", solid)).add(make<Text>("HHHHH", half)).add(make<Text>("HHHHH", clear));
        Probe probe;
        const QString path = probe.write(singlePage(std::move(col)));
        const auto words = Probe::words(path);
        QCOMPARE(words.size(), 3);
        const QImage img = probe.render(path, 1, 72, true);
        const double full = Probe::ink(img, words[0].box.toRect());
        const double mid = Probe::ink(img, words[1].box.toRect());
        const double none = Probe::ink(img, words[2].box.toRect());
        QVERIFY2(full > 0.1 && qAbs(mid - full / 2) < full * 0.15 && none < 0.005,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(full).arg(mid).arg(none)));
    }

    // "\n" breaks the line; a long text wraps inside its width.
    void breaksAndWraps() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        col->add(make<Text>("first\nsecond", style(10)));
        col->add(inBox(make<Text>("alpha beta gamma delta epsilon zeta eta theta iota kappa", style(10)), 100));
        Probe probe;
        const auto words = Probe::words(probe.write(singlePage(std::move(col))));
        const auto first = Probe::find(words, "first"), second = Probe::find(words, "second");
        QVERIFY(first && second);
        QVERIFY(second->box.top() > first->box.bottom() - 1);
        QCOMPARE(second->box.left(), first->box.left());
        QSet<int> lines;
        for (const auto& w : words) {
            if (w.text == "first" || w.text == "second") continue;
            QVERIFY2(w.box.right() <= 100.5, qPrintable(w.text));
            lines.insert(int(w.box.top()));
        }
        QVERIFY(lines.size() >= 3);
    }

    void alignsInsideItsWidth_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("left");   // expected left of the first word, or -1
        QTest::addColumn<double>("right");  // expected right of the last word of line 1, or -1
        QTest::newRow("left") << int(TextAlign::Left) << 0.0 << -1.0;
        QTest::newRow("right") << int(TextAlign::Right) << -1.0 << 200.0;
        QTest::newRow("justify") << int(TextAlign::Justify) << 0.0 << 200.0;
    }
    void alignsInsideItsWidth() {
        QFETCH(int, align);
        QFETCH(double, left);
        QFETCH(double, right);
        const QString text = "one two three four five six seven eight nine ten eleven twelve";
        Probe probe;
        const auto words =
            Probe::words(probe.write(singlePage(inBox(make<Text>(text, style(10), TextAlign(align)), 200))));
        QVERIFY(words.size() > 4);
        const double top = words[0].box.top();
        double lineRight = 0;
        for (const auto& w : words)
            if (qAbs(w.box.top() - top) < 1) lineRight = std::max(lineRight, w.box.right());
        if (left >= 0) QVERIFY2(qAbs(words[0].box.left() - left) < 1, qPrintable(QString::number(words[0].box.left())));
        if (right >= 0) QVERIFY2(qAbs(lineRight - right) < 1.5, qPrintable(QString::number(lineRight)));
        if (TextAlign(align) == TextAlign::Left) QVERIFY(lineRight < 197);
    }

    // A paragraph whose width comes from its longest line (in a row, or running from the right) is
    // broken once and its lines moved: every word lands exactly where setting the lines again at that
    // width puts it, as poppler reads them.
    void movedLinesLandWhereASecondLayoutPutsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<double>("width");  // 0: in a row
        const QString lines = QStringLiteral("Total\nAmount due\nNet\nGrand total incl. tax\nX");
        const QString arabic = QString::fromUtf8("المجموع الكلي\nالمبلغ\nضريبة القيمة المضافة على المبيعات");
        const QString ar = QStringLiteral("Arabic Iran Sans Web");
        QTest::newRow("centred in a row") << lines << QString() << 9.7 << int(TextAlign::Center) << false << 0.0;
        QTest::newRow("centred bold odd size") << lines << QString() << 11.3 << int(TextAlign::Center) << false << 0.0;
        QTest::newRow("right in a row") << lines << QString() << 9.7 << int(TextAlign::Right) << false << 0.0;
        QTest::newRow("justified in a row") << lines << QString() << 10.1 << int(TextAlign::Justify) << false << 0.0;
        QTest::newRow("from the right in a row") << arabic << ar << 10.3 << int(TextAlign::Unset) << true << 0.0;
        QTest::newRow("centred from the right") << arabic << ar << 10.3 << int(TextAlign::Center) << true << 0.0;
        QTest::newRow("justified from the right") << arabic << ar << 9.9 << int(TextAlign::Justify) << true << 0.0;
        QTest::newRow("from the right, wrapped in a box")
            << arabic << ar << 12.7 << int(TextAlign::Unset) << true << 90.0;
        QTest::newRow("right, from the right, in a box")
            << arabic << ar << 9.1 << int(TextAlign::Right) << true << 250.0;
        QTest::newRow("centred in a box") << lines << QString() << 9.7 << int(TextAlign::Center) << false << 77.7;
    }
    void movedLinesLandWhereASecondLayoutPutsThem() {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(int, align);
        QFETCH(bool, rtl);
        QFETCH(double, width);
        const TextStyle st = style(size, font, QTest::currentDataTag() == QLatin1String("centred bold odd size"));
        auto paragraph = make<Text>(text, st, TextAlign(align), rtl);
        auto reference = make<ReferenceText>(text, st, TextAlign(align), rtl);
        Text* laidOut = paragraph.get();
        auto* ref = reference.get();
        Document doc;
        auto first = std::make_shared<ElementPtr>(placed(std::move(paragraph), width));
        auto second = std::make_shared<ElementPtr>(placed(std::move(reference), width));
        doc.addPage({300, 300}, {}, [first](const PageContext&) { return std::move(*first); });
        doc.addPage({300, 300}, {}, [second](const PageContext&) { return std::move(*second); });
        auto tree = doc.build();
        QVERIFY(tree->layout().ok());
        QCOMPARE(laidOut->size(), ref->size());
        const PdfResult r = tree->writePdf();
        QVERIFY(r.ok());
        Probe probe;
        const auto words = Probe::words(probe.write(r.bytes));
        QList<Word> ours, theirs;
        for (const Word& w : words) (w.page == 1 ? ours : theirs).push_back(w);
        QVERIFY(ours.size() >= 5);
        QCOMPARE(ours.size(), theirs.size());
        for (int i = 0; i < ours.size(); ++i) {
            QCOMPARE(ours[i].text, theirs[i].text);
            const QString where = QStringLiteral("%1: %2,%3 against %4,%5")
                                      .arg(ours[i].text)
                                      .arg(ours[i].box.left(), 0, 'f', 6)
                                      .arg(ours[i].box.top(), 0, 'f', 6)
                                      .arg(theirs[i].box.left(), 0, 'f', 6)
                                      .arg(theirs[i].box.top(), 0, 'f', 6);
            QVERIFY2(qAbs(ours[i].box.left() - theirs[i].box.left()) < 1e-4 &&
                         qAbs(ours[i].box.right() - theirs[i].box.right()) < 1e-4 &&
                         qAbs(ours[i].box.top() - theirs[i].box.top()) < 1e-4,
                     qPrintable(where));
        }
    }

    // Rows measured only to split a long table into pages skip shaping where they can; the size they
    // get must be the very one a full layout gives, or the pages would split elsewhere.
    void measuringOnlyGivesTheFullSize_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("width");
        const QString ar = QStringLiteral("Arabic Iran Sans Web");
        const QString cell = QStringLiteral("Cell 12.3");
        QTest::newRow("table cell") << cell << QString() << 9.0 << false << false << 0.0 << 65.0;
        QTest::newRow("bold") << cell << QString() << 9.0 << true << false << 0.0 << 65.0;
        QTest::newRow("italic, odd size") << cell << QString() << 11.3 << false << true << 0.0 << 90.0;
        QTest::newRow("letter spacing") << cell << QString() << 9.0 << false << false << 1.5 << 90.0;
        QTest::newRow("large") << QStringLiteral("Grand total") << QString() << 23.9 << true << false << 0.0 << 300.0;
        QTest::newRow("small") << QStringLiteral("p. 12 of 400") << QString() << 5.1 << false << false << 0.0 << 60.0;
        QTest::newRow("registered face") << cell << ar << 10.3 << false << false << 0.0 << 120.0;
        QTest::newRow("barely fits") << cell << QString() << 9.0 << false << false << 0.0 << 43.0;
        QTest::newRow("wraps") << QStringLiteral("Cell 12.3 and more words") << QString() << 9.0 << false << false
                               << 0.0 << 40.0;
        QTest::newRow("one long word") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << QString() << 9.0 << false
                                       << false << 0.0 << 50.0;
        QTest::newRow("line break") << QStringLiteral("Cell\n12.3") << QString() << 9.0 << false << false << 0.0
                                    << 200.0;
        QTest::newRow("rupee sign") << QString::fromUtf8("₹ 120.00") << QString() << 9.0 << false << false << 0.0
                                    << 200.0;
        QTest::newRow("arabic") << QString::fromUtf8("المجموع") << ar << 10.3 << false << false << 0.0 << 200.0;
        QTest::newRow("blank only") << QStringLiteral("   ") << QString() << 9.0 << false << false << 0.0 << 50.0;
        QTest::newRow("empty") << QString() << QString() << 9.0 << false << false << 0.0 << 50.0;
    }
    void measuringOnlyGivesTheFullSize() {
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(double, spacing);
        QFETCH(double, width);
        TextStyle st = style(size, font, bold);
        st.italic = italic;
        st.letterSpacing = spacing;
        MeasuredTwice twice(text, st, width);
        QVERIFY2(twice.same(), qPrintable(twice.difference()));
        // Laid out again outside the scope, it is the full paragraph, ready to paint.
        const Constraints tight{width, width, 0, kUnbounded};
        QCOMPARE(twice.measuredText.layout(tight), twice.full);
        Text full(text, st);
        full.layout(tight);
        QCOMPARE(twice.measuredText.firstBaseline(), full.firstBaseline());
    }

    // Around the width where a paragraph stops fitting on one line, measuring alone gives the full
    // layout's size at every width: kerned pairs, ligatures, trailing blanks, letter spacing.
    void measuringOnlyNearTheEdge_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("spacing");
        QTest::newRow("kerned pairs") << QStringLiteral("AVAWAY To Ty LT P. 7/4") << 9.0 << false << 0.0;
        QTest::newRow("ligatures") << QStringLiteral("office affluent fjord ffi") << 11.0 << false << 0.0;
        QTest::newRow("bold digits") << QStringLiteral("Cell 20399.6") << 9.0 << true << 0.0;
        QTest::newRow("trailing blanks") << QStringLiteral("Total   ") << 9.0 << false << 0.0;
        QTest::newRow("letter spacing") << QStringLiteral("WAVE 1.5") << 8.0 << false << 1.2;
    }
    void measuringOnlyNearTheEdge() {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(double, spacing);
        TextStyle st = style(size, QString(), bold);
        st.letterSpacing = spacing;
        Text natural(text, st);
        const double naturalWidth = natural.layout({0, kUnbounded, 0, kUnbounded}).width();
        int measuredAlone = 0;
        for (double offset = -3; offset <= 6; offset += 0.125) {
            const double width = naturalWidth + offset;
            const MeasuredTwice twice(text, st, width);
            if (twice.measuredWithoutShaping) ++measuredAlone;
            QVERIFY2(twice.same(), qPrintable(QStringLiteral("%1 wide: ").arg(width, 0, 'f', 3) + twice.difference()));
        }
        QVERIFY(measuredAlone > 0);  // the quick measure was used near the edge
    }

    // A line of plain text that surely fits at a fixed width is drawn whole, without a layout. The
    // pages must be the ones the full layout gives (every word where poppler reads it there, and
    // the same pixels): at widths from below the text's natural width, where it wraps, to above
    // it, and in a table whose rows come from a source (built and laid out again to be painted)
    // beside cells that wrap, run from the right or mix scripts.
    void drawnWholeGivesTheFullLayoutsPages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QColor>("color");
        const QColor black(Qt::black);
        QTest::newRow("table cell") << QStringLiteral("Cell 12.3") << 9.0 << false << false << 0.0 << black;
        QTest::newRow("kerned pairs") << QStringLiteral("AVAWAY To Ty LT P. 7/4") << 9.0 << false << false << 0.0
                                      << black;
        QTest::newRow("ligatures") << QStringLiteral("office affluent fjord ffi") << 11.0 << false << false << 0.0
                                   << black;
        QTest::newRow("blanks around") << QStringLiteral("  lead and trail  ") << 9.0 << false << false << 0.0 << black;
        QTest::newRow("bold italic, coloured")
            << QStringLiteral("Cell 20399.6") << 9.7 << true << true << 0.0 << QColor(200, 30, 30);
        QTest::newRow("small") << QStringLiteral("p. 12 of 400") << 5.1 << false << false << 0.0 << black;
        QTest::newRow("large bold") << QStringLiteral("Grand total") << 23.9 << true << false << 0.0 << black;
        QTest::newRow("letter spacing") << QStringLiteral("WAVE 1.5") << 8.0 << false << false << 1.2 << black;
    }
    void drawnWholeGivesTheFullLayoutsPages() {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(double, spacing);
        QFETCH(QColor, color);
        TextStyle st = style(size, QString(), bold);
        st.italic = italic;
        st.letterSpacing = spacing;
        st.color = color;
        const double natural = Text(text, st).layout({0, kUnbounded, 0, kUnbounded}).width();
        const auto paragraph = [](bool reference, const QString& t, const TextStyle& s,
                                  TextAlign align = TextAlign::Unset, bool rtl = false) -> ElementPtr {
            if (reference) return make<ReferenceText>(t, s, align, rtl);
            return make<Text>(t, s, align, rtl);
        };
        const auto write = [&](bool reference) {
            std::vector<ElementPtr> content;
            for (double offset = -2; offset <= 4; offset += 0.25)
                content.push_back(inBox(paragraph(reference, text, st, offset < 1 ? TextAlign::Left : TextAlign::Unset),
                                        natural + offset));
            auto table = make<Table>();
            table->columnWeights = {2, 1, 1};
            table->border = TableBorder::all(Qt::black, 0.5);
            const TextStyle plain = style(9);
            table->setRowSource(12, [=](int r) {
                const auto cell = [&](ElementPtr e) {
                    auto box = make<Box>(std::move(e));
                    box->padding = EdgeInsets::all(2);
                    return box;
                };
                TableRow row;
                row.add(cell(paragraph(reference, text, st)));
                row.add(cell(paragraph(reference, QStringLiteral("Cell %1.2").arg(r + 1), plain)));
                if (r % 3 == 0)
                    row.add(cell(paragraph(reference, QString::fromUtf8("المجموع الكلي %1").arg(r),
                                           style(10.3, "Arabic Iran Sans Web"), TextAlign::Unset, true)));
                else if (r % 3 == 1)
                    row.add(cell(paragraph(reference, QString::fromUtf8("Total ₹ %1 المجموع").arg(r * 7), plain)));
                else
                    row.add(
                        cell(paragraph(reference, QStringLiteral("Cell %1.3 with words that wrap").arg(r + 1), plain)));
                return row;
            });
            content.push_back(std::move(table));
            Document doc;
            doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(content));
            const PdfResult r = doc.save();
            if (!r.ok()) qWarning("document failed: %s", qPrintable(r.message));
            return r;
        };
        const PdfResult ours = write(false), theirs = write(true);
        QVERIFY(ours.ok() && theirs.ok());
        QCOMPARE(ours.pageCount, theirs.pageCount);
        Probe probe;
        const QString oursPath = probe.write(ours.bytes, "ours.pdf"),
                      theirsPath = probe.write(theirs.bytes, "theirs.pdf");
        const QList<Word> a = Probe::words(oursPath), b = Probe::words(theirsPath);
        QVERIFY(a.size() > 50);
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].text, b[i].text);
            const QString where = QStringLiteral("%1 on page %2: %3,%4 to %5,%6 against %7,%8 to %9,%10")
                                      .arg(a[i].text)
                                      .arg(a[i].page)
                                      .arg(a[i].box.left(), 0, 'f', 4)
                                      .arg(a[i].box.top(), 0, 'f', 4)
                                      .arg(a[i].box.right(), 0, 'f', 4)
                                      .arg(a[i].box.bottom(), 0, 'f', 4)
                                      .arg(b[i].box.left(), 0, 'f', 4)
                                      .arg(b[i].box.top(), 0, 'f', 4)
                                      .arg(b[i].box.right(), 0, 'f', 4)
                                      .arg(b[i].box.bottom(), 0, 'f', 4);
            QVERIFY2(a[i].page == b[i].page && qAbs(a[i].box.left() - b[i].box.left()) < 1e-4 &&
                         qAbs(a[i].box.right() - b[i].box.right()) < 1e-4 &&
                         qAbs(a[i].box.top() - b[i].box.top()) < 1e-4 &&
                         qAbs(a[i].box.bottom() - b[i].box.bottom()) < 1e-4,
                     qPrintable(where));
        }
        for (int page = 1; page <= ours.pageCount; ++page)
            QVERIFY2(probe.render(oursPath, page, 144) == probe.render(theirsPath, page, 144),
                     qPrintable(QStringLiteral("page %1 differs").arg(page)));
    }

    // What the program keeps from one document to the next (the measures learnt, the painter's font
    // found in place, the page transform of the painted area) must not change the next document: a
    // flow whose cells change style from column to column, run past their boxes or stand turned is
    // written first with nothing learnt (the faces just changed) and then again, and the two read
    // back word for word, box for box and pixel for pixel, with the same overflows.
    void writtenAgainGivesTheSamePages() {
        FontRegistry& registry = FontRegistry::instance();
        QVERIFY(registry.registerFont("Dropped", fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
        registry.unregisterFont("Dropped");  // what the program had learnt of the faces goes
        const auto write = [] {
            auto table = make<Table>();
            table->columnWeights = {3, 1, 1, 1};
            table->border = TableBorder::all(Qt::black, 0.5);
            table->setRowSource(160, [](int r) {
                const auto cell = [](ElementPtr e) {
                    auto box = make<Box>(std::move(e));
                    box->padding = EdgeInsets::all(2);
                    return box;
                };
                TextStyle coloured = style(8.5, QString(), r % 2 == 0);
                coloured.color = QColor(30, 90, 200);
                TableRow row;
                row.add(cell(make<Text>(QStringLiteral("Item %1 AVAW To").arg(r + 1), style(9, QString(), true))));
                row.add(cell(make<Text>(QStringLiteral("%1.50").arg(r * 37), style(9))));
                auto third = make<Text>(
                    r % 5 == 0 ? QStringLiteral("Unwrapped%1Words here").arg(r) : QStringLiteral("fi %1").arg(r),
                    coloured);
                third->wrap = r % 5 != 0;
                row.add(cell(std::move(third)));
                row.add(
                    cell(make<Rotated>(make<Text>(QStringLiteral("T%1").arg(r % 10), style(7)), r % 3 == 0 ? 90 : 0)));
                return row;
            });
            std::vector<ElementPtr> content;
            content.push_back(std::move(table));
            Document doc;
            doc.setFlow(PageFormat::a4(), EdgeInsets::all(20), std::move(content), [](const PageContext& pc) {
                return make<Text>(QStringLiteral("Page %1 of %2").arg(pc.index + 1).arg(pc.count), style(8));
            });
            return doc.save();
        };
        const PdfResult first = write(), again = write();
        QVERIFY(first.ok() && again.ok());
        QVERIFY(first.pageCount > 1);
        QCOMPARE(again.pageCount, first.pageCount);
        QVERIFY(!first.overflows.empty());  // the unwrapped lines run past their cells
        QCOMPARE(again.overflowMessage(), first.overflowMessage());
        Probe probe;
        const QString firstPath = probe.write(first.bytes, "first.pdf"),
                      againPath = probe.write(again.bytes, "again.pdf");
        const QList<Word> a = Probe::words(firstPath), b = Probe::words(againPath);
        QVERIFY(a.size() > 400);
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(a[i].page == b[i].page && a[i].text == b[i].text && a[i].box == b[i].box,
                     qPrintable(QStringLiteral("%1 on page %2 against %3 on page %4")
                                    .arg(a[i].text)
                                    .arg(a[i].page)
                                    .arg(b[i].text)
                                    .arg(b[i].page)));
        for (int page = 1; page <= first.pageCount; ++page)
            QVERIFY2(probe.render(firstPath, page, 144) == probe.render(againPath, page, 144),
                     qPrintable(QStringLiteral("page %1 differs").arg(page)));
    }

    void centredTextSitsInTheMiddle() {
        Probe probe;
        const auto words =
            Probe::words(probe.write(singlePage(inBox(make<Text>("Middle", style(10), TextAlign::Center), 200))));
        QCOMPARE(words.size(), 1);
        QVERIFY2(qAbs(words[0].box.center().x() - 100) < 1.5, qPrintable(QString::number(words[0].box.center().x())));
    }

    void letterSpacingWidensText() {
        auto col = make<Column>();
        col->crossAxis = CrossAxisAlignment::Start;
        TextStyle spaced = style(10);
        spaced.letterSpacing = 3;
        col->add(make<Text>("ABCDEFGH", style(10)));
        col->add(make<Text>("ABCDEFGH", spaced));
        Probe probe;
        const auto words = Probe::words(probe.write(singlePage(std::move(col))));
        QCOMPARE(words.size(), 2);
        const double extra = words[1].box.width() - words[0].box.width();
        QVERIFY2(extra > 7 * 3 - 1 && extra < 8 * 3 + 1, qPrintable(QString::number(extra)));
    }

    // An unregistered name's face leaves Qt's font database once no other name and not the default font
    // use it; a face still used stays and still prints.
    void unregisteredFontLeavesQtsDatabase() {
        // Trailing bytes: a face of its own, not one registered before.
        const QByteArray fresh =
            fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf") + QByteArray("unregistered");
        FontRegistry& registry = FontRegistry::instance();
        QVERIFY(registry.ensureDefaultFont());
        const int before = applicationFontCount();
        QVERIFY(registry.registerFont("Leaving", fresh));
        QVERIFY(registry.registerFont("Staying", fresh));
        QCOMPARE(applicationFontCount(), before + 1);

        registry.unregisterFont("Leaving");
        QVERIFY(!registry.contains("Leaving"));
        QCOMPARE(applicationFontCount(), before + 1);
        Probe probe;
        const QString path = probe.write(singlePage(make<Text>("Still here", style(12, "Staying"))));
        QVERIFY2(QString::fromUtf8(Probe::run("pdffonts", {path})).contains("DejaVuSansMono"), qPrintable(path));
        QVERIFY(Probe::text(path).contains("Still here"));

        registry.unregisterFont("Staying");
        QCOMPARE(applicationFontCount(), before);
        registry.unregisterFont("Staying");  // unknown: nothing happens
        QCOMPARE(applicationFontCount(), before);

        // The bytes of a face of the default font give that face: unregistering the name keeps it.
        QVERIFY(registry.registerFont("Default again", fontBytes(":/fonts/DejaVuSans-Bold.ttf")));
        QCOMPARE(applicationFontCount(), before);
        registry.unregisterFont("Default again");
        QCOMPARE(applicationFontCount(), before);
        // Registered again after it left: added anew.
        QVERIFY(registry.registerFont("Leaving", fresh));
        QCOMPARE(applicationFontCount(), before + 1);
        registry.unregisterFont("Leaving");
    }

    // A name's face follows the registry: the default font before the name is registered, its own
    // face once it is, the default again after it leaves, however often the same style was used.
    void styleFollowsRegistration() {
        FontRegistry& registry = FontRegistry::instance();
        const QByteArray mono = fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf") + QByteArray("late");
        auto fontsOf = [](const char* name) {
            Probe probe;
            const QString path = probe.write(singlePage(make<Text>("Late face", style(12, name))));
            return QString::fromUtf8(Probe::run("pdffonts", {path}));
        };
        QVERIFY(!fontsOf("Late").contains("DejaVuSansMono"));
        QVERIFY(registry.registerFont("Late", mono));
        QVERIFY(fontsOf("Late").contains("DejaVuSansMono"));
        registry.unregisterFont("Late");
        QVERIFY(!fontsOf("Late").contains("DejaVuSansMono"));
    }

    // What one document learns of a style's advances serves the program's later documents, on any
    // thread, until a face is registered or removed: the name's new face must be measured anew. A
    // line of narrow letters fits a cell in the default face and wraps in the monospaced one, so
    // numbers kept from the other face would give the wrong height (and draw the line whole).
    void learntMeasuresFollowTheFaces() {
        FontRegistry& registry = FontRegistry::instance();
        const QString text = QStringLiteral("ill lit till fill");
        const TextStyle st = style(12, "Swapped");
        const auto fullSize = [&](double width) {
            Text full(text, st);  // outside any document: laid out in full
            return full.layout({width, width, 0, kUnbounded});
        };
        const double proportional = Text(text, st).layout({}).width();
        QVERIFY(registry.registerFont("Swapped", fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
        const double mono = Text(text, st).layout({}).width();
        registry.unregisterFont("Swapped");
        QVERIFY2(mono > proportional + 20, qPrintable(QStringLiteral("%1 against %2").arg(mono).arg(proportional)));
        const double width = (proportional + mono) / 2;
        // The paragraph in a cell of a one-page document, laid out on this thread or on a worker.
        const auto inDocument = [&](bool worker) {
            QSizeF size;
            const auto lay = [&] {
                Document doc;
                Text* cell = nullptr;
                doc.addPage(PageFormat::a4(), EdgeInsets::all(20), [&](const PageContext&) {
                    auto t = make<Text>(text, st);
                    cell = t.get();
                    return inBox(std::move(t), width);
                });
                const auto tree = doc.build();
                if (tree->layout().ok()) size = cell->size();
            };
            if (worker)
                std::thread(lay).join();
            else
                lay();
            return size;
        };
        const QSizeF oneLine = fullSize(width);
        for (int round = 0; round < 3; ++round)  // learnt, then reused (on a worker too)
            QCOMPARE(inDocument(round == 2), oneLine);
        QVERIFY(registry.registerFont("Swapped", fontBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
        const QSizeF wrapped = fullSize(width);
        QVERIFY2(wrapped.height() > oneLine.height() * 1.5, qPrintable(QString::number(wrapped.height())));
        for (int round = 0; round < 3; ++round) QCOMPARE(inDocument(round == 1), wrapped);
        registry.unregisterFont("Swapped");
        for (int round = 0; round < 2; ++round) QCOMPARE(inDocument(false), oneLine);
    }

private:
    // The fonts added to Qt's database by the program: their ids are slots that Qt reuses once freed.
    static int applicationFontCount() {
        // Qt reloads its fonts lazily after a change: ask for them first.
        (void)QFontDatabase::families();
        int count = 0;
        for (int id = 0; id < 256; ++id) count += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
        return count;
    }
};

KEMORA_TEST_MAIN(TestPdfText)
}  // namespace tst_pdf_text
#include "tst_pdf_text.moc"
