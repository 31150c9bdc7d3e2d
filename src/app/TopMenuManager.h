#pragma once
// The product chooser: builds the page with one picture button per product of
// ./config/phonetype_config.xml, slides the row when there are more than two,
// and owns the pointer to the product page the user opened.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class InnerWidget;
class ProductButton;
class QPushButton;
class QWidget;

class TopMenuManager : public QObject
{
    Q_OBJECT
public:
    explicit TopMenuManager(QObject* parent = nullptr);
    ~TopMenuManager() override;

    // The chooser page, built (and the product list read again) when there is none.
    // The caller takes it as its central widget; the manager only tracks it.
    QWidget* topWidget();
    // Drops the arrows before the page is replaced by a product page.
    void releaseArrowButtons();

    // One "name@icon@number" entry per product; empty after an error, which
    // is reported on standard error.
    QStringList readPhoneTypes(const QString& path);

    // The open product page; null until a product is chosen and after it is destroyed.
    InnerWidget* innerWidget = nullptr;

signals:
    void changeCentralWidget(int);

private slots:
    void onSelectButtonClicked(int id);
    void onInnerWidgetDestroyed();
    void onTopMenuWidgetDestroyed();
    void slideLeft();
    void slideRight();
    void stopRunning();

private:
    void createTopWidget();
    void createProductButtons();
    void createArrowButtons();
    void updateArrowButtons();

    QWidget* topMenuWidget = nullptr;
    QPushButton* leftButton = nullptr;
    QPushButton* rightButton = nullptr;
    // 1-based entry in productButtons of the right one of the two visible buttons.
    int position = 0;
    QList<ProductButton*> productButtons;
    bool running = false;
};
