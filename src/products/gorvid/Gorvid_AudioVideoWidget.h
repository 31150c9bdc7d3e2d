/*
 * Declares the audio/video editor that Gorvid_AudioVideoSetting creates. Callers load it with
 * readConfig or readConfigFile, save it with writeConfig or writeConfigFile, and ask getSaveFlag
 * whether edits remain unwritten. The labels, sliders, lists and group boxes are held as raw
 * pointers; the layout parents them to the widget.
 */
#pragma once
// The Gorvid audio/video page's editor: picture (manual rows only for the
// manual mode and white balance), ringtones and volumes, kept in
// ./tmp/audioVideo_config.xml. The product page never builds it.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QXmlStreamReader;

class Gorvid_AudioVideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Gorvid_AudioVideoWidget(QWidget* parent = nullptr);

    // True while the controls match the last file written or opened for reading; false after any
    // change to a list or slider.
    bool getSaveFlag() const { return saveFlag; }
    // Returns false when the write fails, and saveFlag then keeps its value.
    bool writeConfigFile(const QString& path);
    bool writeConfig();
    void readConfigFile(const QString& path);
    // Always returns true.
    bool readConfig();

public slots:
    // Connected to every list and slider in the constructor.
    void setSaveFlag_Slot();
    // Shows the manual picture rows when the text equals the translated "Manual".
    void slotPictureMode(const QString& text);
    void slotWhiteBalance(const QString& text);
    // These slots relabel a slider's row with its value, for example 7 on the ringtone slider
    // shows "Ringtone(7):".
    void slotRingtone(int value);
    void slotMedia(int value);
    void slotSharpness(int value);
    void slotContrast(int value);
    void slotSaturation(int value);
    void slotBrightness(int value);
    void slotBlueGain(int value);
    void slotRedGain(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void fillLists();
    void setManualPictureVisible(bool visible);
    void setManualWhiteBalanceVisible(bool visible);
    void readElement(QXmlStreamReader& r);

    // Cleared by setSaveFlag_Slot and set again by a successful write or by a read that opened the
    // file; retranslateUi restores it to its earlier value.
    bool saveFlag = true;
    QLabel* ringtoneVolumeLabel = nullptr;
    QSlider* ringtoneVolumeSlider = nullptr;
    QLabel* mediaVolumeLabel = nullptr;
    QSlider* mediaVolumeSlider = nullptr;
    QGroupBox* volumeGroupBox = nullptr;
    QLabel* deviceRingtoneLabel = nullptr;
    QComboBox* deviceRingtoneComboBox = nullptr;
    QLabel* notificationRingtoneLabel = nullptr;
    QComboBox* notificationRingtoneComboBox = nullptr;
    QGroupBox* ringtoneGroupBox = nullptr;
    QLabel* pictureModeLabel = nullptr;
    QComboBox* pictureModeComboBox = nullptr;
    QLabel* whiteBalanceLabel = nullptr;
    QComboBox* whiteBalanceComboBox = nullptr;
    QLabel* deNoiseLabel = nullptr;
    QComboBox* deNoiseComboBox = nullptr;
    QLabel* frequencyOfACLabel = nullptr;
    QComboBox* frequencyOfACComboBox = nullptr;
    QLabel* sharpnessLabel = nullptr;
    QSlider* sharpnessSlider = nullptr;
    QLabel* contrastLabel = nullptr;
    QSlider* contrastSlider = nullptr;
    QLabel* saturationLabel = nullptr;
    QSlider* saturationSlider = nullptr;
    QLabel* brightnessLabel = nullptr;
    QSlider* brightnessSlider = nullptr;
    QLabel* redGainLabel = nullptr;
    QSlider* redGainSlider = nullptr;
    QLabel* blueGainLabel = nullptr;
    QSlider* blueGainSlider = nullptr;
    QGroupBox* videoGroupBox = nullptr;
};
