// The product detail screen: a large layout (1366 and wider), a medium one (768 to 1365) and a small
// one with cards or the grid. Everything shown comes from ProductDetailController.
#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class ProductDetailController;
}

namespace kemora::product_detail {

class ProductDetailView : public QWidget {
    Q_OBJECT
public:
    explicit ProductDetailView(QWidget* parent = nullptr);
};

class ProductDetailLayout : public QWidget {
    Q_OBJECT
public:
    enum class Kind { large, medium, small };
    explicit ProductDetailLayout(Kind kind, QWidget* parent = nullptr);

private:
    void rebuild();
    Kind m_kind;
    int m_tab = 0;  // the small layout's tab: Info, Variation, Additional Info
    ProductDetailController* m_c;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
};

}  // namespace kemora::product_detail
