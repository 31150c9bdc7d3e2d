/*
 * Keeps the screen count, the selected screen, the home screen and the list page, and redraws five
 * thumbnail labels from them on each change. Clicks reach it through an event filter on the labels
 * and through the four buttons. It changes its own state first and then emits a signal for the
 * grid editor to follow. The count starts at 4 and the home screen at 2 until updateScrollLabels
 * brings the values read from a file.
 */
#include "ScreenListWidget.h"

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {
const int kThumbnails = 5;
// Each label's frame comes from a border image; the two styles differ only in the picture filled
// into %1.
const QString kFrame = QStringLiteral("QLabel {border-image: url(%1);}");
const QString kUnpressed = kFrame.arg(QStringLiteral(":/icon/layout_screen_unpressed.png"));
const QString kPressed = kFrame.arg(QStringLiteral(":/icon/layout_screen_pressed.png"));
const QString kNoBorder = QStringLiteral("QLabel {border: none;}");
} // namespace

ScreenListWidget::ScreenListWidget(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_maxScreens(profile.maxScreens), m_fixedScreen(profile.fixedScreen),
      m_removeOnlyEmptyScreens(profile.removeOnlyEmptyScreens), m_homeScreen(profile.defaultHomeScreen)
{
    const LayoutScreenListGeometry& geometry = profile.screenList;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window,
                 QBrush(QPixmap(QStringLiteral(":/icon/scroll_widget_background.png"))
                            .scaled(141, 352, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPalette(pal);
    setAutoFillBackground(true);

    // Labels sit 50 pixels apart, top to bottom. Each one's index in m_screenLabels is the row the
    // event filter maps back to a screen number.
    for (int i = 0; i < kThumbnails; ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(14, geometry.firstThumbnailY + 50 * i, 113, 42);
        label->setFont(QFont(QStringLiteral("Times"), 30));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(kUnpressed);
        label->installEventFilter(this);
        m_screenLabels.append(label);
    }
    auto arrow = [this](const char* name, int y, const char* normal, const char* pressed) {
        auto* button = new QToolButton(this);
        button->setGeometry(60, y, 24, 12);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(QLatin1String(name));
        button->setStyleSheet(QStringLiteral("#%1 {background: transparent url(%2);border: none;}"
                                             "#%1:pressed {background: transparent url(%3);border: none;}")
                                  .arg(QLatin1String(name), QLatin1String(normal), QLatin1String(pressed)));
        return button;
    };
    m_upButton = arrow("upButton", geometry.upButtonY, ":/icon/scroll_widget_upbutton_unpressed.png",
                       ":/icon/scroll_widget_upbutton_pressed.png");
    m_downButton = arrow("downButton", geometry.downButtonY, ":/icon/scroll_widget_downbutton_unpressed.png",
                         ":/icon/scroll_widget_downbutton_pressed.png");

    m_markHome = new QPushButton(this);
    m_markHome->setGeometry(5, 5, 73, 35);
    m_markHome->setObjectName(QStringLiteral("homepage"));
    m_markHome->setStyleSheet(
        QStringLiteral("#homepage {background: transparent url(:/icon/homepage_unpressed.png);"
                       "border: none;font-size:12px;}#homepage:pressed {background: "
                       "transparent url(:/icon/homepage_pressed.png);border: none;}"));
    m_removePage = new QPushButton(this);
    m_removePage->setGeometry(85, 5, 51, 35);
    m_removePage->setObjectName(QStringLiteral("removepage"));
    m_removePage->setStyleSheet(
        QStringLiteral("#removepage {background: transparent url(:/icon/delete_unpressed.png);"
                       "border: none;font-size:12px}#removepage:pressed {background: "
                       "transparent url(:/icon/delete_pressed.png);border: none;}"));

    // The save-flag connections come after the handlers, so they run after them. Every click on
    // these two buttons clears the saved flag, even one whose deletion is then refused.
    connect(m_upButton, &QToolButton::clicked, this, &ScreenListWidget::on_upButton_clicked);
    connect(m_downButton, &QToolButton::clicked, this, &ScreenListWidget::on_downButton_clicked);
    connect(m_markHome, &QPushButton::clicked, this, &ScreenListWidget::on_markHome_clicked);
    connect(m_removePage, &QPushButton::clicked, this, &ScreenListWidget::on_removePage_clicked);
    connect(m_removePage, &QPushButton::clicked, this, &ScreenListWidget::setSaveFlag_Slot);
    connect(m_markHome, &QPushButton::clicked, this, &ScreenListWidget::setSaveFlag_Slot);

    refreshScrollLabels();
}

QString ScreenListWidget::translated(const char* text) const
{
    // The context is the class name of the object at run time, so a product's subclass translates
    // under its own name.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void ScreenListWidget::retranslateUi()
{
    m_markHome->setText(translated("HomePage"));
    m_removePage->setText(translated("Delete"));
}

void ScreenListWidget::refreshScrollLabels()
{
    // The old mark is a child of a label, so it is deleted before any label changes. It is only
    // made again if the home screen is on this page.
    delete m_homeMark;
    m_homeMark = nullptr;
    for (int i = 0; i < kThumbnails; ++i) {
        QLabel* label = m_screenLabels.at(i);
        // Screen number of row i: on page 2, row 0 is 5*1+0+1 = 6.
        const int n = kThumbnails * (m_listPage - 1) + i + 1;
        label->setStyleSheet(kUnpressed);
        if (n <= m_screenCount) {
            label->setText(QString::number(n));
            if (n == m_selectedScreen)
                label->setStyleSheet(kPressed);
            if (n == m_homeScreen) {
                m_homeMark = new QLabel(label);
                m_homeMark->setGeometry(0, 0, 24, 22);
                m_homeMark->setPixmap(QPixmap(QStringLiteral(":/icon/layout_screen_home.png"))
                                          .scaled(24, 22, Qt::IgnoreAspectRatio, Qt::FastTransformation));
                m_homeMark->setStyleSheet(kNoBorder);
                m_homeMark->show();
            }
            label->show();
        } else if (n == m_screenCount + 1) {
            label->setPixmap(QPixmap(QStringLiteral(":/icon/layout_screen_add_unpressed.png"))
                                 .scaled(113, 42, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            label->setStyleSheet(kNoBorder);
            label->show();
        } else {
            label->hide();
        }
    }
    // With 4 screens, 4/5 = 0 and down stays disabled on page 1. With 5 screens, 5/5 = 1 enables
    // it, and page 2 holds only the add entry.
    m_downButton->setEnabled(m_screenCount / kThumbnails >= m_listPage);
    m_upButton->setEnabled(m_listPage > 1);
}

void ScreenListWidget::on_upButton_clicked()
{
    --m_listPage;
    refreshScrollLabels();
}

void ScreenListWidget::on_downButton_clicked()
{
    ++m_listPage;
    refreshScrollLabels();
}

bool ScreenListWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only left presses on one of the five labels count. Everything else goes on to the base
    // filter, and every event does so in the end, so nothing is consumed here.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    const int index = m_screenLabels.indexOf(qobject_cast<QLabel*>(watched));
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    const int n = kThumbnails * (m_listPage - 1) + index + 1;
    if (n <= m_screenCount) {
        for (int i = 0; i < kThumbnails; ++i)
            m_screenLabels.at(i)->setStyleSheet(i == index ? kPressed : kUnpressed);
        m_selectedScreen = n;
    } else if (n == m_screenCount + 1) {
        // A click on the add entry selects the new screen. At the maximum, addPage does nothing
        // and the old selection is emitted again.
        addPage();
    }
    emit realScreenSelected(m_selectedScreen);
    return QWidget::eventFilter(watched, event);
}

void ScreenListWidget::addPage()
{
    // Nothing changes at the profile's maximum. Otherwise the new screen becomes the last one and
    // is selected, before the signal asks the grid to add it.
    if (m_screenCount >= m_maxScreens)
        return;
    ++m_screenCount;
    m_selectedScreen = m_screenCount;
    m_saved = false;
    refreshScrollLabels();
    emit addNewPage();
}

void ScreenListWidget::on_markHome_clicked()
{
    // Marks whatever screen is selected, whatever page is showing.
    m_homeScreen = m_selectedScreen;
    emit homeScreenMarked(m_homeScreen);
    refreshScrollLabels();
}

void ScreenListWidget::keepPageInRange()
{
    // Page p starts with entry 5(p-1)+1; a page that would hold only the add
    // entry, or nothing at all, is left for the previous one.
    while (m_listPage > 1 && kThumbnails * (m_listPage - 1) >= m_screenCount)
        --m_listPage;
}

void ScreenListWidget::on_removePage_clicked()
{
    // The last remaining screen is never removed.
    if (m_screenCount <= 1)
        return;
    // When only empty screens may go, an unanswered signal returns false, so the screen counts as
    // not empty. The fixed screen gets the same warning.
    if (m_selectedScreen == m_fixedScreen ||
        (m_removeOnlyEmptyScreens && !emit signalScreenEmpty(m_selectedScreen))) {
        UserPrompt::instance()->warning(nullptr, translated("Delete"),
                                        translated("Desktop is not empty, can not be deleted!"));
        return;
    }
    --m_screenCount;
    // The home mark stays on its screen: a later screen moves up one number.
    if (m_selectedScreen == m_homeScreen)
        m_homeScreen = 1;
    else if (m_homeScreen > m_selectedScreen)
        --m_homeScreen;
    // The count and the home screen already reflect the deletion when removeEmptyPage is emitted.
    // The selection still names the removed screen, and then moves to the one before it, or stays
    // at 1.
    keepPageInRange();
    emit removeEmptyPage(m_selectedScreen);
    m_selectedScreen = std::max(1, m_selectedScreen - 1);
    refreshScrollLabels();
    emit realScreenSelected(m_selectedScreen);
}

void ScreenListWidget::changeHomePageButtonStatus(bool enabled)
{
    m_markHome->setEnabled(enabled);
}

void ScreenListWidget::changeRemovePageButtonStatus(bool enabled)
{
    m_removePage->setEnabled(enabled);
}

void ScreenListWidget::updateScrollLabels(int count, int home)
{
    // These clamps need the profile's maxScreens to be at least 1, because std::clamp requires its
    // low bound to be no greater than its high bound.
    m_screenCount = std::clamp(count, 1, m_maxScreens);
    m_homeScreen = std::clamp(home, 1, m_screenCount);
    // After a file with fewer screens the selection and page must still name one.
    m_selectedScreen = std::clamp(m_selectedScreen, 1, m_screenCount);
    // The last page allowed is count/5+1. With 7 screens, a list on page 3 goes back to page 2.
    m_listPage = std::clamp(m_listPage, 1, m_screenCount / kThumbnails + 1);
    refreshScrollLabels();
}

void ScreenListWidget::resetSaveFlag()
{
    m_saved = true;
}

void ScreenListWidget::setSaveFlag_Slot()
{
    m_saved = false;
}

void ScreenListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
