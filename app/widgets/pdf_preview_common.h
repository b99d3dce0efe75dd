// The page that shows a finished PDF before it is printed, shared or saved. With its bars on it has a
// dark top bar ("#" and the title, a back button) and an action bar: print, share, save, the paper
// choice (A4 or A5, 2 cm margins) and the orientation. The document is shown as it was produced: a
// paper choice only changes how it is printed. The pages are drawn by the PDF plugin
// (app/platform/plugins/pdf_pages_plugin.h), one per event-loop turn.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QTimer;

namespace kemora {

namespace plugins {
class PdfPages;
}

class PdfPreviewCommon : public QWidget {
    Q_OBJECT
public:
    PdfPreviewCommon(QByteArray pdf, QString title, bool showBars, QWidget* parent = nullptr);
    ~PdfPreviewCommon() override;

    int pageCount() const;
    int renderedPages() const { return m_rendered; }
    bool isLoading() const;
    // The layout the print action uses: the chosen paper and orientation with 2 cm margins.
    QPageLayout printLayout() const;
    QString documentName() const { return m_name.isEmpty() ? QLatin1Char('#') + m_title : m_name; }
    // A name of its own for the print job, the shared and saved file and the top bar (sanitised).
    void setDocumentName(const QString& name);
    // A document of one fixed page size (a roll) prints on that page whatever paper is chosen.
    void setFixedPageLayout(const QPageLayout& layout) { m_fixedLayout = layout; }

    void print();
    void share();
    void save();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rerender();
    void renderNext(int generation);
    int fitWidth() const;
    QWidget* buildTopBar();
    QWidget* buildActionBar();

    QByteArray m_pdf;
    QString m_title;
    QString m_name;
    std::optional<QPageLayout> m_fixedLayout;
    std::unique_ptr<plugins::PdfPages> m_document;
    QVBoxLayout* m_pages = nullptr;
    QLabel* m_loading = nullptr;
    QComboBox* m_format = nullptr;
    QComboBox* m_orientation = nullptr;
    QList<QLabel*> m_pageLabels;
    QTimer* m_resize = nullptr;
    int m_generation = 0;
    int m_rendered = 0;
    int m_renderWidth = 0;
};

// The document's preview as a page of its own on the window's navigator (the statements' and
// ledgers' "Print PDF").
void openPdfPreview(QByteArray pdf, QString name);

}  // namespace kemora
