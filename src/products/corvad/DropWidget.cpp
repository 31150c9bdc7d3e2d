/*
 * Hosts the four home screens as one band below a bar, takes applet drops from the palette and
 * from its own placed applets, and saves or loads them as a screen-layout XML file. Every
 * placement goes through clamped, which keeps a picture inside the band, and place, which stores
 * the band position and shows the applet only on its own screen. m_placed keeps placing order and
 * drives the file, paging and translation; currentIcon is the applet the x and y edits show and
 * set. Edits to the placed applets clear saved, and a successful write or read sets it.
 */
#include "DropWidget.h"

#include "CorvadApplets.h"
#include "CorvadModule.h"
#include "DragIcon.h"
#include "DragWidget.h"
#include "DropIcon.h"
#include "LayoutDragPayload.h"
#include "StrictIntValidator.h"
#include "UserPrompt.h"
#include "CheckedXmlWrite.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QXmlStreamWriter>

namespace {

// The band the applets stand on, in widget coordinates; a picture's last
// column may reach 780 and its last row 385.
const int kBandTop = 35;
const int kRightLimit = 780;
const int kBottomLimit = 385;
// The most applets a palette drop may leave placed, counted over all four screens together.
const int kMostApplets = 10;

// The arrow pictures are stretched to 50 by 120, the size the slide labels are given below.
QPixmap scaledSlide(const QString& picture)
{
    return QPixmap(picture).scaled(50, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The highlighted picture marks the screen shown, the plain one every other screen.
QString indicator(bool current)
{
    return current ? QStringLiteral(":/corvad/icon/panel_current_desk_indicator.png")
                   : QStringLiteral(":/corvad/icon/panel_desk_indicator.png");
}

} // namespace

DropWidget::DropWidget(QWidget* parent) : QWidget(parent)
{
    // 800 by 385: the 35-pixel bar above a band of 800 by 350.
    setMinimumSize(800, 385);
    setMaximumSize(800, 385);
    setAcceptDrops(true);

    auto* bar = new QWidget(this);
    bar->setMinimumSize(800, 35);
    bar->setMaximumSize(800, 35);
    QPalette barPalette;
    barPalette.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/corvad/icon/pn_def_bg.png"))));
    bar->setPalette(barPalette);
    bar->setAutoFillBackground(true);

    // Pointers to the four members let one loop create them at x 15, 35, 55 and 75; the first is
    // marked current because currentDesktop starts at 1.
    QLabel** indicators[] = {&deskIndicator1, &deskIndicator2, &deskIndicator3, &deskIndicator4};
    for (int i = 0; i < 4; ++i) {
        *indicators[i] = new QLabel(this);
        (*indicators[i])->setPixmap(QPixmap(indicator(i == 0)));
        (*indicators[i])->resize((*indicators[i])->sizeHint());
        (*indicators[i])->move(15 + 20 * i, 10);
    }

    // The edits show band coordinates: what the file stores.
    xLabel = new QLabel(QStringLiteral("x:"), this);
    xLabel->resize(25, 30);
    xLabel->move(550, 2);
    xLineEdit = new QLineEdit(this);
    xLineEdit->resize(50, 30);
    xLineEdit->move(580, 2);
    xLineEdit->setValidator(new StrictIntValidator(0, kRightLimit, this));
    yLabel = new QLabel(QStringLiteral("y:"), this);
    yLabel->resize(25, 30);
    yLabel->move(650, 2);
    yLineEdit = new QLineEdit(this);
    yLineEdit->resize(50, 30);
    yLineEdit->move(680, 2);
    // 385 - 35 = 350, the band row of the last pixel, so the y edit takes band values only.
    yLineEdit->setValidator(new StrictIntValidator(0, kBottomLimit - kBandTop, this));
    okButton = new QToolButton(this);
    okButton->setText(tr("OK"));
    okButton->resize(50, 30);
    okButton->move(740, 2);
    // enableToolButton turns it on once both edits hold text.
    okButton->setEnabled(false);
    connect(xLineEdit, &QLineEdit::textChanged, this, &DropWidget::enableToolButton);
    connect(yLineEdit, &QLineEdit::textChanged, this, &DropWidget::enableToolButton);
    connect(okButton, &QToolButton::clicked, this, &DropWidget::setTopLeftPos);

    leftSlide = new QLabel(this);
    leftSlide->setPixmap(scaledSlide(QStringLiteral(":/corvad/icon/leftslide.png")));
    // The filter lets eventFilter turn presses and releases on the arrow into paging.
    leftSlide->installEventFilter(this);
    leftSlide->resize(50, 120);
    leftSlide->move(0, 170);
    rightSlide = new QLabel(this);
    rightSlide->setPixmap(scaledSlide(QStringLiteral(":/corvad/icon/rightslide.png")));
    rightSlide->installEventFilter(this);
    rightSlide->resize(50, 120);
    rightSlide->move(750, 170);
}

// Entries whose widget has been deleted read as null through their QPointer and are left out, so
// callers get only live applets.
QList<DropIcon*> DropWidget::placedApplets() const
{
    QList<DropIcon*> out;
    for (const QPointer<DropIcon>& icon : m_placed) {
        if (icon)
            out << icon;
    }
    return out;
}

// ---- paging ----------------------------------------------------------------

bool DropWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two arrows are handled; events for anything else go to the base class.
    const bool left = watched == leftSlide;
    if (!left && watched != rightSlide)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        // The page wraps: left from screen 1 gives 4, right from screen 4 gives 1. The pressed
        // picture shows until release, which redraws the screens.
        currentDesktop = left ? (currentDesktop == 1 ? 4 : currentDesktop - 1)
                              : (currentDesktop == 4 ? 1 : currentDesktop + 1);
        (left ? leftSlide : rightSlide)
            ->setPixmap(scaledSlide(left ? QStringLiteral(":/corvad/icon/leftslidepressed.png")
                                         : QStringLiteral(":/corvad/icon/rightslidepressed.png")));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        (left ? leftSlide : rightSlide)
            ->setPixmap(scaledSlide(left ? QStringLiteral(":/corvad/icon/leftslide.png")
                                         : QStringLiteral(":/corvad/icon/rightslide.png")));
        showDesktop();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DropWidget::showDesktop()
{
    // An applet shows only on the screen whose number it carries.
    for (DropIcon* icon : placedApplets())
        icon->setVisible(icon->desktopId() == currentDesktop);
    // The edits act on the applet they show: one the user cannot see is
    // not selected.
    if (currentIcon && currentIcon->desktopId() != currentDesktop)
        showTopLeftPos(nullptr, false);
    QLabel* indicators[] = {deskIndicator1, deskIndicator2, deskIndicator3, deskIndicator4};
    for (int i = 0; i < 4; ++i)
        indicators[i]->setPixmap(QPixmap(indicator(i + 1 == currentDesktop)));
}

// ---- drags -----------------------------------------------------------------

bool DropWidget::acceptsSource(QObject* source) const
{
    // A placed applet counts only if it belongs to this widget; a palette button only if a palette
    // has been set and the button is its child. Any other source is refused.
    if (auto* icon = qobject_cast<DropIcon*>(source))
        return icon->parent() == this;
    auto* button = qobject_cast<DragIcon*>(source);
    return button && m_palette && button->parent() == m_palette;
}

void DropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The same test for enter and move; an event left unaccepted gets no drop.
    dragMoveEvent(event);
}

void DropWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(LayoutDragPayload::mimeType()) || !acceptsSource(event->source()))
        return;
    // A placed applet moves; a palette applet is copied, its button stays.
    event->setDropAction(qobject_cast<DropIcon*>(event->source()) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void DropWidget::dropEvent(QDropEvent* event)
{
    Qt::DropAction action = Qt::IgnoreAction;
    // The chosen action reaches the drag source; DropIcon keeps itself hidden only on a move.
    if (handleDrop(event->mimeData(), event->pos(), event->source(), &action)) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

// Example: wanted (770,40) with size 60x40 gives 770+59 = 829 > 780, so left moves back by 49 to
// 721, whose last column is 780. A top above the band is pulled down to 35.
QPoint DropWidget::clamped(const QPoint& wanted, const QSize& size)
{
    int left = wanted.x();
    int top = wanted.y();
    if (left < 0)
        left = 0;
    else if (left + size.width() - 1 > kRightLimit)
        left -= left + size.width() - 1 - kRightLimit;
    if (top < kBandTop)
        top = kBandTop;
    else if (top + size.height() - 1 > kBottomLimit)
        top -= top + size.height() - 1 - kBottomLimit;
    return QPoint(left, top);
}

bool DropWidget::handleDrop(const QMimeData* mime, const QPoint& pos, QObject* source, Qt::DropAction* action)
{
    LayoutDragPayload payload;
    if (!acceptsSource(source) || !LayoutDragPayload::fromMimeData(mime, payload))
        return false;
    // The corner from the grab point; the bottom-right from the payload's
    // second point, so a picture of any size stays inside the band.
    const QPoint topLeft = pos - payload.hotSpot;
    // With hotSpot (10,5) and offset (-49,-34) the size is (10+49+1, 5+34+1) = 60x40; a drop at
    // (100,50) puts the corner at (90,45) before clamping.
    const QSize size(payload.hotSpot.x() - payload.bottomRightOffset.x() + 1,
                     payload.hotSpot.y() - payload.bottomRightOffset.y() + 1);
    const QPoint corner = clamped(topLeft, size);

    // A moved applet keeps its screen number and name; only its position changes.
    if (auto* moved = qobject_cast<DropIcon*>(source)) {
        place(moved, corner);
        *action = Qt::MoveAction;
        saved = false;
        showTopLeftPos(moved, true);
        return true;
    }

    // A palette applet: known by its row, the caption only as a fallback.
    int row = CorvadApplets::rowOfName(payload.matchText);
    if (row < 0)
        row = CorvadApplets::rowOfCaption("DropWidget", payload.displayText);
    if (row < 0)
        return false;
    const CorvadApplet& applet = CorvadApplets::all().at(row);
    // An applet whose bit is clear in Corvad::flagApplet needs the user's consent; any answer but
    // OK refuses the drop.
    if (!(Corvad::flagApplet & applet.bit)) {
        const QMap<QMessageBox::StandardButton, QString> labels = {{QMessageBox::Ok, tr("OK")},
                                                                   {QMessageBox::Cancel, tr("Cancel")}};
        if (UserPrompt::instance()->question(nullptr, QString(),
                                             tr("The applet need to be loaded first.Are you sure to load the applet?"),
                                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, labels,
                                             QMessageBox::Question) != QMessageBox::Ok)
            return false;
    }
    const QList<DropIcon*> placed = placedApplets();
    if (placed.size() >= kMostApplets)
        return false;
    // Copies are counted by internal name; with maxCopies 1 and one already placed, the drop is
    // refused.
    int copies = 0;
    for (DropIcon* icon : placed)
        copies += icon->name() == QLatin1String(applet.name) ? 1 : 0;
    if (copies >= applet.maxCopies)
        return false;

    // The menu ticks the applet's entry before it is placed.
    emit appletChanged(applet.bit);
    DropIcon* icon = createApplet(payload.pixmap, QLatin1String(applet.name));
    // The screen is set before place, which uses it to decide visibility.
    icon->setDesktopId(currentDesktop);
    icon->setDisplayName(tr(applet.displayName));
    place(icon, corner);
    *action = Qt::CopyAction;
    saved = false;
    showTopLeftPos(icon, true);
    return true;
}

DropIcon* DropWidget::createApplet(const QPixmap& pixmap, const QString& name)
{
    // Parented to this widget, so acceptsSource takes its later drags; its clicks drive selection
    // and removal.
    auto* icon = new DropIcon(pixmap, this);
    icon->setName(name);
    connect(icon, &DropIcon::clicked, this, &DropWidget::showTopLeftPos);
    // Appending here makes m_placed hold applets in placing order, the order the file writes.
    m_placed << icon;
    return icon;
}

void DropWidget::place(DropIcon* icon, const QPoint& widgetPos)
{
    icon->move(widgetPos);
    // The label moves in widget coordinates while the stored position is in band coordinates:
    // widget y 35 is band y 0.
    icon->setPosition(widgetPos.x(), widgetPos.y() - kBandTop);
    icon->setVisible(icon->desktopId() == currentDesktop);
    // Raised after each placement so no applet covers the paging arrows.
    leftSlide->raise();
    rightSlide->raise();
}

// ---- selection and positions -----------------------------------------------

void DropWidget::showTopLeftPos(DropIcon* icon, bool flag)
{
    // A selection fills the edits with the band position the file stores.
    if (flag && icon) {
        currentIcon = icon;
        xLineEdit->setText(QString::number(icon->position().x()));
        yLineEdit->setText(QString::number(icon->position().y()));
        return;
    }
    // A right press removes the applet: it leaves the screens at once.
    if (icon && m_placed.contains(icon)) {
        forget(icon);
        saved = false;
    }
    // Reached on a right press and on calls with nullptr, which only clear the selection and the
    // edits.
    currentIcon = nullptr;
    xLineEdit->setText(QString());
    yLineEdit->setText(QString());
}

void DropWidget::forget(DropIcon* icon)
{
    // Deletion is left to the caller or to the applet's own close.
    m_placed.removeAll(icon);
    if (currentIcon == icon)
        currentIcon = nullptr;
}

void DropWidget::setTopLeftPos()
{
    if (!currentIcon)
        return;
    // Edits are band coordinates, so kBandTop is added back. Example: y 350 with an icon 40 high
    // gives widget top 385, clamped to 346, and band y 311 is written back to the edit.
    const QPoint wanted(xLineEdit->text().toInt(), yLineEdit->text().toInt() + kBandTop);
    const QPoint corner = clamped(wanted, currentIcon->size());
    place(currentIcon, corner);
    currentIcon->setVisible(currentIcon->desktopId() == currentDesktop);
    xLineEdit->setText(QString::number(currentIcon->position().x()));
    yLineEdit->setText(QString::number(currentIcon->position().y()));
    saved = false;
}

void DropWidget::enableToolButton(const QString&)
{
    okButton->setEnabled(!xLineEdit->text().isEmpty() && !yLineEdit->text().isEmpty());
}

void DropWidget::changeAppletFromMenu()
{
    QStringList names;
    // Applets whose bit is now clear in Corvad::flagApplet are taken off the screens.
    for (const CorvadApplet& applet : CorvadApplets::all()) {
        if (!(Corvad::flagApplet & applet.bit))
            names << QLatin1String(applet.name);
    }
    removeApplets(names);
}

void DropWidget::removeApplets(QStringList names)
{
    // placedApplets returns a copy, so forgetting and deleting inside the loop leaves the
    // iteration intact.
    for (DropIcon* icon : placedApplets()) {
        if (!names.contains(icon->name()))
            continue;
        if (icon == currentIcon) {
            currentIcon = nullptr;
            xLineEdit->setText(QString());
            yLineEdit->setText(QString());
        }
        forget(icon);
        delete icon;
        // The menu took the applet away: the package no longer holds it.
        saved = false;
    }
}

// ---- language --------------------------------------------------------------

void DropWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DropWidget::retranslateUi()
{
    okButton->setText(tr("OK"));
    retranslateAppletNames();
}

void DropWidget::retranslateAppletNames()
{
    for (DropIcon* icon : placedApplets()) {
        // Names not in the applet table keep their current display name.
        const int row = CorvadApplets::rowOfName(icon->name());
        if (row >= 0)
            icon->setDisplayName(tr(CorvadApplets::all().at(row).displayName));
    }
}

// ---- layout_config.xml -----------------------------------------------------

bool DropWidget::writeLayoutFile(const QString& fileName)
{
    const QList<DropIcon*> placed = placedApplets();
    const bool ok = writeXmlDocument(fileName, [&placed](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("screen-layout"));
        // One element per applet, at its first copy; its copies in placing order.
        QStringList written;
        // Applets are grouped by name in order of first placing: placed A, B, A gives an A element
        // with two instances, then B.
        for (DropIcon* first : placed) {
            if (written.contains(first->name()))
                continue;
            written << first->name();
            xml.writeStartElement(first->name());
            xml.writeAttribute(QStringLiteral("enable"), QStringLiteral("1"));
            for (DropIcon* icon : placed) {
                if (icon->name() != first->name())
                    continue;
                xml.writeStartElement(QStringLiteral("instance"));
                xml.writeTextElement(QStringLiteral("desktop-id"), QString::number(icon->desktopId()));
                xml.writeTextElement(QStringLiteral("pos-x"), QString::number(icon->position().x()));
                xml.writeTextElement(QStringLiteral("pos-y"), QString::number(icon->position().y()));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
    // Only a complete write marks the screens as saved.
    if (ok)
        saved = true;
    return ok;
}

bool DropWidget::readLayoutFile(const QString& fileName)
{
    for (DropIcon* icon : placedApplets()) {
        forget(icon);
        delete icon;
    }
    m_placed.clear();
    // Clears the selection and the edits before any applet of the file appears.
    showTopLeftPos(nullptr, false);

    QDomDocument doc;
    if (!loadXmlDocument(fileName, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("screen-layout")) {
        reportNotA(QStringLiteral("screen-layout"));
        return false;
    }
    parseLayoutElement(root);
    retranslateAppletNames();
    saved = true;
    return true;
}

void DropWidget::parseLayoutElement(const QDomElement& root)
{
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement applet = n.toElement();
        // Only applet elements with enable="1" are loaded; any other child is skipped.
        if (applet.attribute(QStringLiteral("enable")) == QLatin1String("1"))
            parseAppletElement(applet);
    }
}

void DropWidget::parseAppletElement(const QDomElement& applet)
{
    for (QDomNode n = applet.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.toElement().tagName() == QLatin1String("instance"))
            parseInstanceElement(n.toElement());
    }
}

void DropWidget::parseInstanceElement(const QDomElement& instance)
{
    // The applet's name is the tag of the element around the instance.
    const QString name = instance.parentNode().toElement().tagName();
    const int row = CorvadApplets::rowOfName(name);
    // A name outside the applet table still gets an applet, with an empty picture and no display
    // name.
    const QPixmap picture = row >= 0 ? QPixmap(CorvadApplets::all().at(row).placedPicture()) : QPixmap();
    DropIcon* icon = createApplet(picture, name);
    if (row >= 0)
        icon->setDisplayName(tr(CorvadApplets::all().at(row).displayName));
    // A missing pos-x or pos-y reads as 0; a missing desktop-id keeps the icon's default.
    int x = 0, y = 0;
    for (QDomNode n = instance.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        if (e.tagName() == QLatin1String("desktop-id"))
            icon->setDesktopId(e.text().toInt());
        else if (e.tagName() == QLatin1String("pos-x"))
            x = e.text().toInt();
        else if (e.tagName() == QLatin1String("pos-y"))
            y = e.text().toInt();
    }
    // The menu ticks the applet; should it take the applet away instead,
    // the icon is gone.
    const QPointer<DropIcon> guard(icon);
    // Unknown applets report 0.
    emit appletChanged(row >= 0 ? CorvadApplets::all().at(row).bit : 0);
    if (!guard)
        return;
    // A package's positions are kept inside the band, as a drop keeps them.
    x = qBound(0, x, kRightLimit);
    y = qBound(0, y, kBottomLimit - kBandTop);
    place(icon, clamped(QPoint(x, y + kBandTop), icon->size()));
    // The last applet of the screen shown is the selected one; the edits
    // never name an applet of another screen.
    if (icon->desktopId() == currentDesktop)
        showTopLeftPos(icon, true);
}
