// Layout 3 of the touch point of sale: category bubbles beside the product grid and cart on wide
// windows; on small windows the bill page (customer, products, discount, payment bar) with the
// category, search and camera pages pushed over it.
#pragma once

#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/pos_layout2_view.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QScrollArea;
class QSplitter;
class QVBoxLayout;

namespace kemora {
class TileSync;
}

namespace kemora {
class BarcodeScanSource;
}

namespace kemora::pos_v2 {

class PosLayout3View : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout3View(PosV2Controller* controller, QWidget* parent = nullptr);
};

class PosLayout3LargeScreenView : public PosLayout2LargeScreenView {
    Q_OBJECT
public:
    PosLayout3LargeScreenView(PosV2Controller* controller, int productGridColumns, QWidget* parent = nullptr)
        : PosLayout2LargeScreenView(controller, productGridColumns, 3, parent) {}
};

class PosLayout3SmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit PosLayout3SmallScreenView(PosV2Controller* controller, QWidget* parent = nullptr);
    // The header strip's two values: the saved sale's own number and date while it is edited.
    static std::pair<QString, QString> billNumberAndDate(const PosV2Controller* controller);
    // The bill's tiles built so far: what its cost is measured by.
    int cartTilesBuilt() const;

private:
    void rebuildCustomer();
    void rebuildProducts();
    PosV2Controller* m_c;
    QVBoxLayout* m_customer = nullptr;
    QVBoxLayout* m_products = nullptr;
    std::shared_ptr<TileSync> m_productTiles;  // none while the empty bill shows its add tiles
    int m_tilesBuiltBefore = 0;                // by the tile columns of earlier bills
    QLabel* m_count = nullptr;
    QWidget* m_addMore = nullptr;
};

class Posv2ProductCategoryViewL3 : public QWidget {
    Q_OBJECT
public:
    explicit Posv2ProductCategoryViewL3(QWidget* parent = nullptr);
    ~Posv2ProductCategoryViewL3() override;
};

class Posv2SearchProductViewL3 : public QWidget {
    Q_OBJECT
public:
    explicit Posv2SearchProductViewL3(QWidget* parent = nullptr);
    ~Posv2SearchProductViewL3() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// Lets a code held in front of the camera through once: the code just looked up is let through
// again only after it has been out of the picture for `quietMs` (no report of it that long).
class ScanRepeatGuard {
public:
    explicit ScanRepeatGuard(qint64 quietMs = 1500) : m_quietMs(quietMs) {}
    // Whether a report of `code` at `at` is a new scan; every report of the last code renews it.
    bool accept(const QString& code, const QDateTime& at);

private:
    qint64 m_quietMs;
    QString m_last;
    QDateTime m_seen;
};

// The camera page: the camera over the cart as it fills; each code read is looked up and added.
class ScanView : public QWidget {
    Q_OBJECT
public:
    explicit ScanView(QWidget* parent = nullptr);
    ~ScanView() override;
    // One report from the camera: the codes of one picture, in the order read.
    void handleReport(const QStringList& codes);
    QSplitter* splitter() const { return m_splitter; }
    BarcodeScanSource* source() const { return m_source.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildList();
    void scrollToEnd();
    PosV2Controller* m_c;
    std::unique_ptr<BarcodeScanSource> m_source;
    QSplitter* m_splitter = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_list = nullptr;
    std::shared_ptr<TileSync> m_listTiles;
    QLabel* m_total = nullptr;
    ScanRepeatGuard m_guard;
    QList<int> m_sizesBeforeCollapse;
};

void openScanView();
void openProductCategoryViewL3();

}  // namespace kemora::pos_v2
