#include "RequestLogView.h"

RequestLogView::RequestLogView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setMaximumBlockCount(maxLines);
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(250);
    connect(&m_flushTimer, &QTimer::timeout, this, &RequestLogView::flush);
}

void RequestLogView::appendLater(const QString& text)
{
    m_pending << text;
    // Lines that would scroll out of the log at once are never laid out.
    if (m_pending.size() >= 2 * maxLines)
        m_pending.erase(m_pending.begin(), m_pending.end() - maxLines);
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void RequestLogView::flush()
{
    m_flushTimer.stop();
    if (m_pending.isEmpty())
        return;
    appendPlainText(m_pending.join(QLatin1Char('\n')));
    m_pending.clear();
}

void RequestLogView::clearLog()
{
    m_flushTimer.stop();
    m_pending.clear();
    clear();
}
