#pragma once
// The strip above the grid editor with "Add Icon" and "Add Widget": it only
// announces which bench of the palette the user asked for.

#include <QWidget>

class QPushButton;

class PaletteBenchBar : public QWidget
{
    Q_OBJECT
public:
    // Its buttons are as high as the bar.
    explicit PaletteBenchBar(QWidget* parent, const QSize& size = QSize(542, 24));

    QPushButton* addIconButton() const { return m_addIconButton; }
    QPushButton* addWidgetButton() const { return m_addWidgetButton; }

signals:
    // 0 the application bench, 1 the applet bench.
    void workBenchChanged(int bench);

protected:
    void changeEvent(QEvent* event) override;
    // Products call it once they are constructed, so texts take their context.
    void retranslateUi();

protected slots:
    void sendBenchChangeSignal();

private:
    QPushButton* m_addIconButton = nullptr;
    QPushButton* m_addWidgetButton = nullptr;
};
