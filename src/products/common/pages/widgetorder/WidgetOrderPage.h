#pragma once
// The widget-order page shared by the products: the order of the settings
// in the phone's five-setting applet (five order boxes with a preview), the
// size and colour of the dial pad's DTMF soft keys and whether the phone
// shows its IP address. A soft-key type box that is never shown feeds the
// layout editor. Owns fivewidgetorder_config.xml (its path from the page),
// act_config.xml and dtmf_config.xml (the products without the dial-pad rows
// have neither those rows nor that file, and those without the IP address box
// no act_config.xml).

#include "WidgetOrderProfile.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class WidgetOrderPage : public QWidget
{
    Q_OBJECT
public:
    WidgetOrderPage(const WidgetOrderProfile& profile, const char* trContext, QWidget* parent = nullptr);

    // Null for a product without the dial-pad settings.
    QComboBox* getSoftKeyTypeBox() const { return softKeyTypeBox; }
    bool isSaved() const { return saveFlag; }
    void setTypeIndex(int index);

    // Refuses (with a warning, nothing written) an order that names a setting
    // twice or leaves a position empty; false also when any of the three
    // files could not be written.
    bool writeConfig(const QString& path);
    // An order file that cannot be read changes nothing, and then the other
    // two are not read either.
    void readConfig(const QString& path);
    // The two files beside the order file.
    static QString actFile();
    static QString dtmfFile();
    bool writeMenuType();
    void readMenuType();

    // The plain names of the order boxes, position by position ("" where a
    // box has no choice).
    QStringList chosenOrder() const;
    // The plain names the preview shows.
    QStringList previewOrder() const { return m_previewNames; }

public slots:
    void configBoxIndexChanged(int index);
    void constructSettingByType(int type);
    void setSaveFlag_Slot();

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();
    void createPreview();
    void clearPreview();
    void createOrderComboBoxes();
    void clearOrderComboBoxes();
    QString duplicateWarning() const;

private:
    QString tr_(const char* text) const;
    void setDialPadTexts();
    QStringList translatedNames() const;
    QPixmap icon(const QString& plainName) const;
    void fill(QComboBox* box, const QList<const char*>& items);
    static void selectIndex(QComboBox* box, int index);

    WidgetOrderProfile m_profile;
    const char* m_context;
    QStringList m_previewNames;

    QList<QLabel*> previewIcons;
    QList<QComboBox*> orderBoxes;
    QStringList widgetOrder;
    QStringList widgetNames;
    QLabel* dtmfSizeLabel = nullptr;
    QComboBox* dtmfSizeBox = nullptr;
    QLabel* dtmfColorLabel = nullptr;
    QComboBox* dtmfColorBox = nullptr;
    QLabel* softKeyTypeLabel = nullptr;
    QComboBox* softKeyTypeBox = nullptr;
    QLabel* ipVisibleLabel = nullptr;
    QCheckBox* ipVisibleCheckBox = nullptr;
    QLabel* typeLabel = nullptr;
    QComboBox* typeBox = nullptr;
    QHBoxLayout* previewLayout = nullptr;
    QVBoxLayout* orderLayout = nullptr;
    QLabel* previewSpacer = nullptr;
    bool saveFlag = true;
};
