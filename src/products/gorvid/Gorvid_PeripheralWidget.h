#pragma once
// The Gorvid peripheral page's editor: HDMI output, camera, the device
// manager's OLED indicators and the VGA input, kept in
// ./tmp/peripheral_config.xml. One VGA slider edits the stored offset of the
// chosen direction; both offsets are saved.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QXmlStreamReader;

class Gorvid_PeripheralWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Gorvid_PeripheralWidget(QWidget* parent = nullptr);

    bool getSaveFlag() const { return saveFlag; }
    // True only when the file is really written; only then is the page saved.
    bool writeConfigFile(const QString& path);
    bool writeConfig();
    // A file that cannot be opened changes nothing; a broken one applies what
    // stood before the break. The page is saved afterwards.
    void readConfigFile(const QString& path);
    bool readConfig();

public slots:
    void setSaveFlag_Slot();
    void slotImageShift(int index);
    void slotVgaIn(int value);
    void slotScreenPercent(int value);
    void slotMoveSpeed(int value);
    void slotSampingPhase(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void fillLists();
    void readElement(QXmlStreamReader& r);
    // Shows the stored offset of the chosen direction without storing it.
    void showVgaIn();

    bool saveFlag = true;
    QLabel* hdmiOutLabel = nullptr;
    QComboBox* hdmiOutComboBox = nullptr;
    QLabel* screenPercentLabel = nullptr;
    QSlider* screenPercentSlider = nullptr;
    QLabel* hdmiColorModeLabel = nullptr;
    QComboBox* hdmiColorModeComboBox = nullptr;
    QGroupBox* hdmiGroupBox = nullptr;
    QLabel* moveSpeedLabel = nullptr;
    QSlider* moveSpeedSlider = nullptr;
    QLabel* initialPositionLabel = nullptr;
    QComboBox* initialPositionComboBox = nullptr;
    QGroupBox* cameraGroupBox = nullptr;
    QLabel* missedCallOLEDLabel = nullptr;
    QCheckBox* missedCallOLEDCheckBox = nullptr;
    QLabel* mwiOLEDLabel = nullptr;
    QCheckBox* mwiOLEDCheckBox = nullptr;
    QLabel* newMessageOLEDLabel = nullptr;
    QCheckBox* newMessageOLEDCheckBox = nullptr;
    QLabel* contactsFullOLEDLabel = nullptr;
    QCheckBox* contactsFullOLEDCheckBox = nullptr;
    QGroupBox* deviceManagerGroupBox = nullptr;
    QLabel* imageShiftLabel = nullptr;
    QComboBox* imageShiftComboBox = nullptr;
    QLabel* vgaInLabel = nullptr;
    QSlider* vgaInSlider = nullptr;
    QLabel* samplingPhaseLabel = nullptr;
    QSlider* samplingPhaseSlider = nullptr;
    QGroupBox* vgaInGroupBox = nullptr;
    int horizontalVgaIn = 0;
    int verticalVgaIn = 0;
};
