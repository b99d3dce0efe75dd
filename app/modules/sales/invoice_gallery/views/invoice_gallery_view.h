// The template gallery screen: the source switch, the kind bar and the grid of template cards, a
// sync button over the bottom right; the cards of the business's own templates and of offered ones;
// the sample picker and the preview dialog. All state is InvoiceGalleryController's.
#pragma once

#include "app/data/models/template_model.h"

#include <QFrame>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace kemora {
class InvoiceGalleryController;
class SwapBody;
}  // namespace kemora

namespace kemora::invoice_gallery {

// Large from 768 (no medium layout), small below.
class InvoiceGalleryView : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceGalleryView(QWidget* parent = nullptr);
};

// Both layouts: the same parts, placed a little differently.
class InvoiceGalleryLayout : public QWidget {
    Q_OBJECT
public:
    InvoiceGalleryLayout(InvoiceGalleryController* controller, bool small, QWidget* parent = nullptr);
    ~InvoiceGalleryLayout() override;
    bool isSmall() const { return m_small; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void placeSyncButton();
    InvoiceGalleryController* m_controller;
    bool m_small;
    SwapBody* m_body;
    QAbstractButton* m_sync = nullptr;
    QWidget* m_segments = nullptr;
    bool m_rebuildQueued = false;
};

class InvoiceGalleryLargeScreenView : public InvoiceGalleryLayout {
    Q_OBJECT
public:
    explicit InvoiceGalleryLargeScreenView(InvoiceGalleryController* controller, QWidget* parent = nullptr)
        : InvoiceGalleryLayout(controller, false, parent) {}
};

class InvoiceGallerySmallScreenView : public InvoiceGalleryLayout {
    Q_OBJECT
public:
    explicit InvoiceGallerySmallScreenView(InvoiceGalleryController* controller, QWidget* parent = nullptr)
        : InvoiceGalleryLayout(controller, true, parent) {}
};

// The cards place themselves: at most 300 wide, width to height 0.7, 10 apart.
class TemplateCardGrid : public QWidget {
    Q_OBJECT
public:
    explicit TemplateCardGrid(QWidget* parent = nullptr);
    void addCard(QWidget* card);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_cards;
};

class TemplateCardOffline : public QFrame {
    Q_OBJECT
public:
    TemplateCardOffline(const QString& title, const QString& thumbnail, std::function<void()> onApply,
                        std::function<void()> onEdit, bool isDefault, QWidget* parent = nullptr);
};

class TemplateCardOnline : public QFrame {
    Q_OBJECT
public:
    TemplateCardOnline(const QString& thumbnail, std::function<void()> onImport, const QString& title,
                       QWidget* parent = nullptr);
};

// The sample picker over the screen; tapping a row hands the template and that sample to its designer.
void openSamplePicker(InvoiceGalleryController* controller, TemplateModel t);
// A template's preview picture, full size.
void openPreviewImage(const QString& url);

}  // namespace kemora::invoice_gallery
