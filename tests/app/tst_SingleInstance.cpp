/*
 * Tests SingleInstance with a fresh UUID key per case, so no other case or run shares it: the
 * first copy with a key sees none running, a second copy with that key sees it and hands it a
 * message, copies with different keys miss each other, and the key is free again once the first
 * copy is destroyed.
 */
#include "SingleInstance.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QUuid>
#include <QtConcurrent>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartHandsMessageToFirst()
    {
        const QString key = QUuid::createUuid().toString();
        SingleInstance first(key);
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &SingleInstance::messageReceived);

        // The second copy blocks while it sends, as a second process would;
        // run it beside the first copy's event loop.
        QFuture<bool> sent = QtConcurrent::run([key] {
            SingleInstance second(key);
            return second.isRunning() && second.sendMessage(QStringLiteral("zuduv"), 5000);
        });
        // QTRY_COMPARE spins the event loop while it waits, so the first copy can take the
        // message.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toString(), QStringLiteral("zuduv"));
        // Joins the sender thread before its result is read and before first goes out of scope.
        sent.waitForFinished();
        QVERIFY(sent.result());
    }

    void otherKeysDoNotSeeEachOther()
    {
        SingleInstance a(QUuid::createUuid().toString());
        SingleInstance b(QUuid::createUuid().toString());
        QVERIFY(!a.isRunning());
        QVERIFY(!b.isRunning());
    }

    void lockIsFreedWhenFirstCopyEnds()
    {
        const QString key = QUuid::createUuid().toString();
        {
            SingleInstance first(key);
            QVERIFY(!first.isRunning());
        }
        // first was destroyed at the closing brace above, so a new copy with the same key must
        // find none running.
        SingleInstance again(key);
        QVERIFY(!again.isRunning());
    }
};

VC_TEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
