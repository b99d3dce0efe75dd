// Reading our PDFs back with independent tools (poppler's command-line programs), for the layout tests.
#pragma once

#include "app/platform/pdf/pdf_document.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace kemora::test::pdfprobe {

struct Word {
    int page = 0;  // from 1
    QString text;
    QRectF box;  // points, top-left origin
};

// The words of page `page` (from 1) in the order given (reading order, as the probe reads them),
// joined by spaces.
inline QString pageText(const QList<Word>& words, int page) {
    QStringList out;
    for (const Word& w : words)
        if (w.page == page) out << w.text;
    return out.join(QLatin1Char(' '));
}

class Probe {
public:
    Probe() { QVERIFY2(m_dir.isValid(), "temporary folder"); }

    // Writes the bytes to a file of the probe's folder and returns its path.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("doc.pdf")) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.close();
        // KEMORA_KEEP_PDF=<folder> keeps a copy of every written document for a look by hand.
        if (const QString keep = qEnvironmentVariable("KEMORA_KEEP_PDF"); !keep.isEmpty())
            QFile::copy(path, keep + QStringLiteral("/%1-%2").arg(QTest::currentTestFunction()).arg(name));
        return path;
    }

    static QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        if (exitCode) *exitCode = p.exitCode();
        return p.readAllStandardOutput();
    }

    // Page sizes in points as pdfinfo reports them.
    static QList<QSizeF> pageSizes(const QString& path) {
        const QString info = QString::fromUtf8(run("pdfinfo", {"-f", "1", "-l", "100000", path}));
        static const QRegularExpression re(QStringLiteral("Page\\s+\\d+\\s+size:\\s+([0-9.]+) x ([0-9.]+) pts"));
        QList<QSizeF> sizes;
        for (auto it = re.globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        }
        return sizes;
    }

    static QString text(const QString& path, const QStringList& extra = {}) {
        return QString::fromUtf8(run("pdftotext", extra + QStringList{path, "-"}));
    }

    // Every word with its box, from pdftotext -bbox.
    static QList<Word> words(const QString& path) {
        const QString html = QString::fromUtf8(run("pdftotext", {"-bbox", path, "-"}));
        static const QRegularExpression re(
            QStringLiteral("<page |<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" "
                           "xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
        QList<Word> out;
        int page = 0;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                ++page;
                continue;
            }
            const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
            // NFKC folds the ligatures ("ﬁ") and presentation forms that extraction can return.
            out.append({page, m.captured(5).normalized(QString::NormalizationForm_KC),
                        QRectF(QPointF(x0, y0), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        return out;
    }

    // Every word with its box, also off the page: pdftotext leaves out what lies past a page's edges, so it
    // reads a copy whose page boxes reach `reach` points further on every side (it rebuilds the copy's
    // shifted cross-reference table itself). Boxes are in the original page's coordinates.
    QList<Word> wordsPastEdges(const QString& path, double reach = 5000) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return {};
        QString pdf = QString::fromLatin1(in.readAll());
        static const QRegularExpression box(QStringLiteral("/MediaBox \\[([-0-9. ]+)\\]"));
        QString widened;
        qsizetype from = 0;
        for (auto it = box.globalMatch(pdf); it.hasNext();) {
            const auto m = it.next();
            const QStringList v = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (v.size() != 4) return {};
            widened += pdf.mid(from, m.capturedStart() - from) + QStringLiteral("/MediaBox [%1 %2 %3 %4]")
                                                                     .arg(v[0].toDouble() - reach)
                                                                     .arg(v[1].toDouble() - reach)
                                                                     .arg(v[2].toDouble() + reach)
                                                                     .arg(v[3].toDouble() + reach);
            from = m.capturedEnd();
        }
        widened += pdf.mid(from);
        QList<Word> out = words(write(widened.toLatin1(), QStringLiteral("widened.pdf")));
        for (Word& w : out) w.box.translate(-reach, -reach);
        return out;
    }

    static std::optional<Word> find(const QList<Word>& words, const QString& text, int page = 0) {
        for (const Word& w : words)
            if (w.text == text && (page == 0 || w.page == page)) return w;
        return std::nullopt;
    }

    // Page `page` (from 1) rasterised by pdftoppm; at 72 dpi one pixel is one point.
    QImage render(const QString& path, int page = 1, int dpi = 72, bool antialias = false) {
        const QString prefix = m_dir.filePath(QStringLiteral("page%1").arg(m_renders++));
        QStringList args{"-r", QString::number(dpi),  "-f",   QString::number(page),
                         "-l", QString::number(page), "-png", "-singlefile"};
        if (!antialias)
            args << "-aa"
                 << "no"
                 << "-aaVector"
                 << "no";
        run("pdftoppm", args << path << prefix);
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    }

    // Mean darkness (0 white … 1 black) of a rectangle of the image.
    static double ink(const QImage& img, const QRect& r) {
        double sum = 0;
        int n = 0;
        const QRect area = r.intersected(img.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x, ++n) sum += 1.0 - qGray(img.pixel(x, y)) / 255.0;
        return n ? sum / n : 0;
    }
    static bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    int m_renders = 0;
};

// A logo of flat colours with an edge at every pixel, the picture a lossy (JPEG) store smears most;
// with `transparentParts` every fifth pixel is see-through. Its corners are opaque, so that its place on
// a page can be found (`logoError`).
inline QImage flatLogo(bool transparentParts = false, int side = 24) {
    QImage logo(side, side, transparentParts ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb palette[] = {qRgb(200, 30, 40), qRgb(20, 60, 190), qRgba(0, 0, 0, 0), qRgb(250, 200, 0),
                            qRgb(0, 140, 70)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            QRgb c = palette[(x + 2 * y) % 5];
            if (qAlpha(c) == 0 && !transparentParts) c = qRgb(120, 0, 160);
            logo.setPixel(x, y, c);
        }
    return logo;
}

inline QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The largest channel difference between `logo` as a rendered page shows it and the logo itself (see-through
// pixels read as white paper), or -1 when the page shows no logo. The logo is the box of the page's
// coloured pixels (nothing else coloured may lie `within` the part of the page searched); each logo pixel is
// read at its centre, so the page must be rendered at four or more device pixels per logo pixel (below that
// poppler smooths an enlarged picture).
inline int logoError(const QImage& page, const QImage& logo, QRect within = {}) {
    within = within.isNull() ? page.rect() : within.intersected(page.rect());
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40)
                box |= QRect(x, y, 1, 1);
        }
    if (box.isEmpty() || box.width() < 3 * logo.width() || box.height() < 3 * logo.height()) return -1;
    const double sx = double(box.width()) / logo.width(), sy = double(box.height()) / logo.height();
    int worst = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb want = logo.pixel(x, y);
            const double a = qAlpha(want) / 255.0;
            auto onPaper = [a](int channel) { return int(std::lround(channel * a + 255 * (1 - a))); };
            const QColor got = page.pixelColor(box.left() + int((x + 0.5) * sx), box.top() + int((y + 0.5) * sy));
            worst =
                std::max({worst, std::abs(got.red() - onPaper(qRed(want))),
                          std::abs(got.green() - onPaper(qGreen(want))), std::abs(got.blue() - onPaper(qBlue(want)))});
        }
    return worst;
}

// One page of the given size (points) holding `root` at its top-left, no margins.
inline QByteArray singlePage(pdf::ElementPtr root, QSizeF size = {300, 300}, bool compressed = true) {
    pdf::Document doc;
    doc.setCompressed(compressed);
    auto shared = std::make_shared<pdf::ElementPtr>(std::move(root));
    doc.addPage({size.width(), size.height()}, {}, [shared](const pdf::PageContext&) { return std::move(*shared); });
    const pdf::PdfResult r = doc.save();
    if (!r.ok()) qWarning("document failed: %s", qPrintable(r.message));
    return r.bytes;
}

}  // namespace kemora::test::pdfprobe
