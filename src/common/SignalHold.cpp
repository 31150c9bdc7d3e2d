/*
 * Blocks signals on a widget tree for as long as the object lives. On destruction it unblocks only
 * the widgets it blocked itself.
 */
#include "SignalHold.h"

SignalHold::SignalHold(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : qAsConst(widgets)) {
        // Already held by someone else: theirs to give back.
        if (!w->signalsBlocked()) {
            w->blockSignals(true);
            m_held.append(w);
        }
    }
}

SignalHold::~SignalHold()
{
    for (const QPointer<QWidget>& w : qAsConst(m_held)) {
        if (w)
            w->blockSignals(false);
    }
}
