#pragma once
// The screen page list beside the grid editor: numbered thumbnails of the
// home screens, five a page, an entry that adds a screen, and the buttons
// that mark the home screen and delete a screen. It leads every screen
// operation by its signals; the grid editor follows. Keeps its own saved
// flag for these operations.

#include "LayoutProfile.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

class ScreenListWidget : public QWidget
{
    Q_OBJECT
public:
    // Up to the profile's screens, its thumbnails and arrows where the profile puts them.
    ScreenListWidget(const LayoutProfile& profile, QWidget* parent);

    bool isSaved() const { return m_saved; }
    int homeScreen() const { return m_homeScreen; }
    int listPage() const { return m_listPage; }
    int screenCount() const { return m_screenCount; }
    int selectedScreen() const { return m_selectedScreen; }
    QLabel* screenLabel(int index) const { return m_screenLabels.value(index); } // 0 to 4, top to bottom
    QLabel* homeMarkLabel() const { return m_homeMark; }
    QPushButton* markHomeButton() const { return m_markHome; }
    QPushButton* removePageButton() const { return m_removePage; }
    QToolButton* upButton() const { return m_upButton; }
    QToolButton* downButton() const { return m_downButton; }

public slots:
    void on_upButton_clicked();
    void on_downButton_clicked();
    void on_markHome_clicked();
    void on_removePage_clicked();
    void changeHomePageButtonStatus(bool enabled);
    void changeRemovePageButtonStatus(bool enabled);
    void updateScrollLabels(int count, int home);
    void resetSaveFlag();
    void setSaveFlag_Slot();

signals:
    void removeEmptyPage(int screen);
    void addNewPage();
    void realScreenSelected(int screen);
    void homeScreenMarked(int screen);
    // Asked before a deletion where only empty screens go: whether the
    // screen (counted from 1) holds nothing; unanswered counts as not empty.
    bool signalScreenEmpty(int screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Products call it once they are constructed, so texts take their context.
    void retranslateUi();
    QString translated(const char* text) const;

private:
    void refreshScrollLabels();
    void addPage();
    // Steps back while the page shown would hold no screen.
    void keepPageInRange();

    int m_maxScreens;
    int m_fixedScreen;
    bool m_removeOnlyEmptyScreens;
    QPushButton* m_markHome = nullptr;
    QPushButton* m_removePage = nullptr;
    QToolButton* m_downButton = nullptr;
    QToolButton* m_upButton = nullptr;
    QVector<QLabel*> m_screenLabels;
    QLabel* m_homeMark = nullptr;
    int m_homeScreen = 2;
    int m_listPage = 1;
    int m_screenCount = 4;
    int m_selectedScreen = 1;
    bool m_saved = true;
};
