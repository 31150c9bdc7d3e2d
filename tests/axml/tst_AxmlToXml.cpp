/*
 * Tests AxmlToXml, which turns a whole binary document into heap-allocated, NUL-terminated XML
 * text with its length, returning 0, or -1 with error lines on stderr. It also tests AxmlBuffer,
 * the growing buffer that the text is printed into. Real manifests are compared byte for byte with
 * stored expected texts and parsed back with QXmlStreamReader, while documents built by
 * AxmlTestWriter pin down layout, escaping, typed value text, namespace declarations and refused
 * names. Robustness tests truncate and mutate real files at every byte, repeat conversions in
 * sequence and on two threads, and check that a failure leaves the caller's output arguments
 * untouched.
 */
#include "AxmlBuffer.h"
#include "AxmlParser.h"
#include "AxmlTestWriter.h"
#include "AxmlToXml.h"
#include "ExactBytes.h"
#include "StderrCapture.h"
#include "TestMain.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

const QString kAndroidUri = QStringLiteral("http://schemas.android.com/apk/res/android");
// 39 bytes; the whole output when a document has no nodes.
const QByteArray kDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");

QByteArray readTestData(const QString& name)
{
    QFile f(QStringLiteral(VC_TESTDATA_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Result of one conversion. `text` is copied from the returned buffer, and `terminated` records
// whether the first NUL sits exactly at `length`.
struct Conversion
{
    int rc = 0;
    QByteArray text;
    size_t length = 0;
    bool terminated = false; // the text's NUL lies right after length bytes
};

// On success the returned buffer is checked for its terminator, copied and freed with free. On
// failure `out` is not read.
Conversion convert(const QByteArray& doc)
{
    ExactBytes bytes(doc);
    Conversion c;
    char* out = nullptr;
    c.rc = AxmlToXml(&out, &c.length, bytes.data(), bytes.size());
    if (c.rc == 0) {
        // strlen stops at the first NUL, so this also rejects a NUL inside the text.
        c.terminated = strlen(out) == c.length;
        c.text = QByteArray(out, int(c.length));
        free(out);
    }
    return c;
}

// Element names, attributes and text as a reader sees them; empty when the
// text is not well-formed.
QStringList readBack(const QByteArray& text)
{
    QStringList items;
    QXmlStreamReader reader(text);
    // Records start elements and their attributes by qualified name, plus trimmed text that is not
    // only whitespace. End elements are not recorded.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            items << QStringLiteral("E ") + reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                items << QStringLiteral("A ") + a.qualifiedName().toString() + QLatin1Char('=') +
                             a.value().toString();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            items << QStringLiteral("T ") + reader.text().toString().trimmed();
        }
    }
    // Any parse error discards everything read so far, so callers use isEmpty as the
    // well-formedness check.
    return reader.hasError() ? QStringList() : items;
}

// Offsets at which a real document's node chunks begin, and its end: cut
// there, a document is complete.
QSet<int> chunkBoundaries(const QByteArray& doc)
{
    QSet<int> at;
    // The value at offset 12 is the pool's size, so 8 plus it is where the resource chunk starts,
    // and adding the resource size reaches the first node. Example: a 0x200-byte pool and a
    // 0x20-byte resource chunk put the first node at 0x228.
    int pos = 8 + int(getU32(doc, 12));
    pos += int(getU32(doc, pos + 4));
    // `<=` includes the document's end. The loop stops once fewer than 8 bytes remain for a chunk
    // header.
    while (pos <= doc.size()) {
        at.insert(pos);
        if (pos + 8 > doc.size())
            break;
        pos += int(getU32(doc, pos + 4));
    }
    return at;
}

// A conversion must either succeed with a complete text or fail with an error line.
bool convertsSoundly(const QByteArray& doc, StderrCapture& err, int* rc)
{
    const Conversion c = convert(doc);
    // stderr is emptied on every call so that lines from one conversion are not counted for the
    // next.
    const QByteArray lines = err.take();
    *rc = c.rc;
    // Success must give the NUL right after `length` and begin with the declaration. Failure must
    // be exactly -1 and leave at least one "Error: " text ending in a newline.
    if (c.rc == 0)
        return c.terminated && c.text.startsWith(kDeclaration);
    return c.rc == -1 && lines.startsWith("Error: ") && lines.endsWith('\n');
}

} // namespace

class TestAxmlToXml : public QObject
{
    Q_OBJECT
private slots:
    // Each name stands for a pair of files: name.axml and name.expected.xml.
    void realManifests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("small") << QStringLiteral("small");
        QTest::newRow("non-ascii strings") << QStringLiteral("chinese");
        QTest::newRow("character data") << QStringLiteral("textchunks");
        QTest::newRow("utf-8 string pool") << QStringLiteral("utf8pool");
        QTest::newRow("values with & < > \" and typed values") << QStringLiteral("escaping");
    }

    void realManifests()
    {
        QFETCH(QString, name);
        const QByteArray doc = readTestData(name + QStringLiteral(".axml"));
        const QByteArray expected = readTestData(name + QStringLiteral(".expected.xml"));
        // Guards against a missing file: an empty pair would otherwise compare equal to nothing
        // useful.
        QVERIFY(!doc.isEmpty());
        QVERIFY(!expected.isEmpty());
        const Conversion c = convert(doc);
        QCOMPARE(c.rc, 0);
        QVERIFY(c.terminated);
        QCOMPARE(c.text, expected);
        QVERIFY2(!readBack(c.text).isEmpty(), "the text must parse as XML");
    }

    // The values are read back through an XML reader, so these checks show that the escaped text
    // decodes to the original strings, including a non-BMP character and a typed dimension.
    void specialValuesReadBackUnchanged()
    {
        const QStringList items = readBack(convert(readTestData(QStringLiteral("escaping.axml"))).text);
        QVERIFY(items.contains(QStringLiteral("A android:versionName=1.0 <beta> R&D")));
        QVERIFY(items.contains(QString::fromUtf8("A android:label=Café \xF0\x9F\x98\x80 \"Quoted\" & more")));
        QVERIFY(items.contains(QStringLiteral("A android:label=A < B > C")));
        QVERIFY(items.contains(QStringLiteral("A android:defaultWidth=16.000000dip")));
    }

    // Each row makes one attribute with the given type byte and 32-bit data, and states its
    // expected text. The rows cover each dimension radix, negative data, units that print no
    // suffix, both reference forms, colours, booleans (any non-zero is "true"), floats and
    // unlisted types. The null type gives an empty string, which QCOMPARE treats as equal to
    // QString().
    void typedValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("data");
        QTest::addColumn<QString>("text");

        QTest::newRow("dimension dip") << 0x05 << 0x00001001u << QStringLiteral("16.000000dip");
        QTest::newRow("dimension negative px") << 0x05 << 0xFFFFFE00u << QStringLiteral("-2.000000px");
        QTest::newRow("dimension radix 1") << 0x05 << 0x00000210u << QStringLiteral("0.015625px");
        QTest::newRow("dimension radix 2 sp") << 0x05 << 0x06400022u << QStringLiteral("12.500001sp");
        QTest::newRow("dimension radix 3") << 0x05 << 0x7FFFFF35u << QStringLiteral("1.000000mm");
        QTest::newRow("dimension most negative")
            << 0x05 << 0x80000003u << QStringLiteral("-8388608.000000pt");
        QTest::newRow("dimension unit 7") << 0x05 << 0x00000107u << QStringLiteral("1.000000");
        QTest::newRow("dimension unit 15") << 0x05 << 0x0000010Fu << QStringLiteral("1.000000");
        QTest::newRow("fraction %") << 0x06 << 0x00008000u << QStringLiteral("128.000000%");
        QTest::newRow("fraction %p") << 0x06 << 0x00000101u << QStringLiteral("1.000000%p");
        QTest::newRow("fraction unit 9") << 0x06 << 0x00000109u << QStringLiteral("1.000000");
        QTest::newRow("android reference") << 0x01 << 0x01010003u << QStringLiteral("@android:01010003");
        QTest::newRow("reference") << 0x01 << 0x7F040001u << QStringLiteral("@7F040001");
        QTest::newRow("android attribute reference")
            << 0x02 << 0x0101009Au << QStringLiteral("?android:0101009a");
        QTest::newRow("attribute reference") << 0x02 << 0x7F01000Au << QStringLiteral("?7F01000A");
        QTest::newRow("colour argb8") << 0x1C << 0xFF00FF00u << QStringLiteral("#ff00ff00");
        QTest::newRow("colour rgb4") << 0x1F << 0x0000ABCDu << QStringLiteral("#0000abcd");
        QTest::newRow("unlisted type") << 0x07 << 5u << QStringLiteral("<0x5, type 0x07>");
        // The longest form is 23 characters, so with its NUL it still fits in the 32-byte block
        // checked below.
        QTest::newRow("longest text") << 0xFF << 0xFFFFFFFFu << QStringLiteral("<0xffffffff, type 0xff>");
        QTest::newRow("integer -1") << 0x10 << 0xFFFFFFFFu << QStringLiteral("-1");
        QTest::newRow("integer type 0x13") << 0x13 << 0x80000000u << QStringLiteral("-2147483648");
        QTest::newRow("integer type 0x1b") << 0x1B << 42u << QStringLiteral("42");
        QTest::newRow("hexadecimal") << 0x11 << 0x00800035u << QStringLiteral("0x00800035");
        QTest::newRow("boolean 2") << 0x12 << 2u << QStringLiteral("true");
        QTest::newRow("boolean 0") << 0x12 << 0u << QStringLiteral("false");
        QTest::newRow("float") << 0x04 << 0x3FC00000u << QStringLiteral("1.5");
        QTest::newRow("null") << 0x00 << 0x12345678u << QString();
    }

    void typedValues()
    {
        QFETCH(int, type);
        QFETCH(uint, data);
        QFETCH(QString, text);
        AxmlTestWriter w;
        w.elementStart(AxmlTestWriter::None, QStringLiteral("e"),
                       {w.typedAttr(AxmlTestWriter::None, QStringLiteral("v"), quint8(type), data)});
        ExactBytes doc(w.document());
        // Uses the raw pointer and closes it by hand after freeing the value.
        AxmlParser* p = AxmlOpen(doc.data(), doc.size());
        QVERIFY(p);
        QCOMPARE(AxmlNext(p), int(AE_STARTDOC));
        QCOMPARE(AxmlNext(p), int(AE_STARTTAG));
        char* value = AxmlGetAttrValue(p, 0);
        QVERIFY(value);
        const QString got = QString::fromUtf8(value);
        // Typed values come in a zero-filled 32-byte block.
        const bool zeroFilled = value[31] == '\0';
        free(value);
        AxmlClose(p);
        QCOMPARE(got, text);
        QVERIFY(zeroFilled);
    }

    void documentWithoutNodesIsTheDeclaration()
    {
        AxmlTestWriter w;
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(c.text, kDeclaration);
        // Equals the declaration's length; nothing follows it.
        QCOMPARE(c.length, size_t(39));
    }

    // Fixes the exact text layout: four spaces per open element, a blank before every closing "
    // >", attributes in chunk order, text at column 0, and the namespace declared on the first
    // element. Data 0xFFFFFFFF of the boolean type prints "true".
    void layout()
    {
        AxmlTestWriter w;
        const quint32 android = w.str(kAndroidUri);
        w.namespaceStart(QStringLiteral("android"), kAndroidUri);
        w.elementStart(
            AxmlTestWriter::None, QStringLiteral("manifest"),
            {w.typedAttr(android, QStringLiteral("versionCode"), 0x10, 7),
             w.stringAttr(AxmlTestWriter::None, QStringLiteral("package"), QStringLiteral("a.b"))});
        w.elementStart(AxmlTestWriter::None, QStringLiteral("application"));
        w.elementStart(AxmlTestWriter::None, QStringLiteral("activity"),
                       {w.typedAttr(android, QStringLiteral("enabled"), 0x12, 0xFFFFFFFF)});
        w.text(QStringLiteral("some text"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("activity"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("application"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        w.namespaceEnd(QStringLiteral("android"), kAndroidUri);
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(c.text,
                 kDeclaration +
                     QByteArray("<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" "
                                "android:versionCode=\"7\" package=\"a.b\" >\n"
                                "    <application >\n"
                                "        <activity android:enabled=\"true\" >\n"
                                "some text\n"
                                "        </activity>\n"
                                "    </application>\n"
                                "</manifest>\n"));
    }

    // Two declarations come before the root, but only the later one is written. Elements that are
    // never ended are left open and the conversion still succeeds.
    void onlyTheNewestNamespaceIsDeclared()
    {
        AxmlTestWriter w;
        w.namespaceStart(QStringLiteral("a"), QStringLiteral("urn:a"));
        w.namespaceStart(QStringLiteral("b"), QStringLiteral("urn:b"));
        w.elementStart(AxmlTestWriter::None, QStringLiteral("root"));
        w.elementStart(AxmlTestWriter::None, QStringLiteral("child"));
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(c.text, kDeclaration + QByteArray("<root xmlns:b=\"urn:b\" >\n    <child >\n"));
    }

    // &, ", < and > are replaced by entities in the namespace URI, in attribute values and in
    // text, and reading the text back restores the originals.
    void specialCharactersAreEscaped()
    {
        AxmlTestWriter w;
        const QString uri = QStringLiteral("urn:x?a=1&b=\"2\"");
        const quint32 ns = w.str(uri);
        w.namespaceStart(QStringLiteral("x"), uri);
        w.elementStart(ns, QStringLiteral("root"),
                       {w.stringAttr(ns, QStringLiteral("label"), QStringLiteral("Tom & \"Jerry\" <3 >_<"))});
        w.text(QStringLiteral("a<b & c>d \"e\""));
        w.elementEnd(ns, QStringLiteral("root"));
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(c.text,
                 kDeclaration + QByteArray("<x:root xmlns:x=\"urn:x?a=1&amp;b=&quot;2&quot;\" "
                                           "x:label=\"Tom &amp; &quot;Jerry&quot; &lt;3 &gt;_&lt;\" >\n"
                                           "a&lt;b &amp; c&gt;d &quot;e&quot;\n"
                                           "</x:root>\n"));
        QCOMPARE(readBack(c.text),
                 QStringList({QStringLiteral("E x:root"), QStringLiteral("A x:label=Tom & \"Jerry\" <3 >_<"),
                              QStringLiteral("T a<b & c>d \"e\"")}));
    }

    // Letters outside ASCII, and '-', '.', '_' and '·' after the first character, are accepted in
    // prefixes and names and read back unchanged.
    void namesOutsideAsciiPass()
    {
        AxmlTestWriter w;
        const QString uri = QStringLiteral("urn:x");
        const quint32 ns = w.str(uri);
        w.namespaceStart(QString::fromUtf8("été"), uri);
        w.elementStart(ns, QString::fromUtf8("ação-1.x_y"),
                       {w.stringAttr(ns, QString::fromUtf8("名·b"), QStringLiteral("v"))});
        w.elementEnd(ns, QString::fromUtf8("ação-1.x_y"));
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(readBack(c.text),
                 QStringList({QString::fromUtf8("E été:ação-1.x_y"), QString::fromUtf8("A été:名·b=v")}));
    }

    // An end with no start is written at the margin, and the next start stays there too: the depth
    // does not drop below zero.
    void endWithoutStartStaysAtTheMargin()
    {
        AxmlTestWriter w;
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("stray"));
        w.elementStart(AxmlTestWriter::None, QStringLiteral("root"));
        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QCOMPARE(c.text, kDeclaration + QByteArray("</stray>\n<root >\n"));
    }

    // 800 small elements plus one value of 40004 characters. The expected text is checked to pass
    // twice the buffer's first 0x8000 bytes, so the buffer has to grow more than once.
    void textsLongerThanTheFirstBuffer()
    {
        AxmlTestWriter w;
        QByteArray expected = kDeclaration + "<manifest >\n";
        w.elementStart(AxmlTestWriter::None, QStringLiteral("manifest"));
        for (int i = 0; i < 800; ++i) {
            const QString name = QStringLiteral("org.example.Activity%1").arg(i);
            w.elementStart(AxmlTestWriter::None, QStringLiteral("activity"),
                           {w.stringAttr(AxmlTestWriter::None, QStringLiteral("name"), name)});
            w.elementEnd(AxmlTestWriter::None, QStringLiteral("activity"));
            expected += "    <activity name=\"" + name.toLatin1() + "\" >\n    </activity>\n";
        }
        // One value alone longer than the first buffer (and than a one-unit length).
        const QString longValue = QString(40000, QLatin1Char('v')) + QStringLiteral("&end");
        w.elementStart(AxmlTestWriter::None, QStringLiteral("meta-data"),
                       {w.stringAttr(AxmlTestWriter::None, QStringLiteral("value"), longValue)});
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("meta-data"));
        w.elementEnd(AxmlTestWriter::None, QStringLiteral("manifest"));
        expected += "    <meta-data value=\"" + QByteArray(40000, 'v') + "&amp;end\" >\n    </meta-data>\n";
        expected += "</manifest>\n";
        QVERIFY(expected.size() > 2 * 0x8000);

        const Conversion c = convert(w.document());
        QCOMPARE(c.rc, 0);
        QVERIFY(c.terminated);
        QCOMPARE(c.text.size(), expected.size());
        QCOMPARE(c.text, expected);
    }

    // AxmlBufferPrintf takes an upper bound on the printed length and grows the buffer by 0x8000
    // when the free space is not greater than that bound. Example: after 0x7FFE + 1 bytes, 1 byte
    // is free, so printing "c" with bound 1 grows the buffer to 0x10000.
    void bufferGrowsInStepsAndRefusesOverlongText()
    {
        StderrCapture err;
        AxmlBuffer b;
        QCOMPARE(AxmlBufferInit(&b), 0);
        QCOMPARE(b.capacity, 0x8000u);
        QCOMPARE(b.used, 0u);
        const QByteArray fill(0x7FFE, 'a');
        // A bound of 0x7FFF leaves room for the 0x7FFE characters and their NUL.
        QCOMPARE(AxmlBufferPrintf(&b, 0x7FFF, "%s", fill.constData()), 0);
        QCOMPARE(b.capacity, 0x8000u); // 0x8000 free > 0x7FFF expected
        QCOMPARE(AxmlBufferPrintf(&b, 1, "b"), 0);
        QCOMPARE(b.capacity, 0x8000u); // 2 free > 1 expected
        QCOMPARE(AxmlBufferPrintf(&b, 1, "c"), 0);
        QCOMPARE(b.capacity, 0x10000u); // 1 free <= 1 expected: one step
        QCOMPARE(b.used, 0x8000u);
        QCOMPARE(b.data[0x8000], '\0');
        QCOMPARE(QByteArray(b.data + 0x7FFE, 2), QByteArray("bc"));
        QCOMPARE(err.take(), QByteArray());

        // "xyz" has 3 characters but the bound is 2. The print is refused and neither `used` nor
        // the terminator changes.
        QCOMPARE(AxmlBufferPrintf(&b, 2, "%s", "xyz"), -1);
        QCOMPARE(err.take(), QByteArray("Error: length more than expected.\n"));
        QCOMPARE(b.used, 0x8000u);
        QCOMPARE(b.data[0x8000], '\0');

        // A bound beyond AXML_BUFFER_LIMIT is refused before any printing, with the realloc
        // message.
        QCOMPARE(AxmlBufferPrintf(&b, size_t(AXML_BUFFER_LIMIT) + 1, "%s", "x"), -1);
        QCOMPARE(err.take(), QByteArray("Error: realloc buffer.\n"));
        QCOMPARE(b.used, 0x8000u);
        AxmlBufferRelease(&b);
    }

    // Every row must fail with exactly these stderr lines. A namespace end without a start prints
    // the parser's line first and then the converter's.
    void failuresLeaveNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QByteArray>("lines");

        AxmlTestWriter unknown;
        unknown.elementStart(AxmlTestWriter::None, QStringLiteral("root"));
        unknown.rawChunk(QByteArray::fromHex("0201080010000000"));
        QTest::newRow("unknown chunk")
            << unknown.document() << QByteArray("Error: AxmlNext() returns a AE_ERROR event.\n");
        AxmlTestWriter stray;
        stray.elementStart(AxmlTestWriter::None, QStringLiteral("root"));
        stray.namespaceEnd(QStringLiteral("a"), QStringLiteral("urn:a"));
        QTest::newRow("namespace end without start")
            << stray.document()
            << QByteArray("Error: end a namespace.\nError: AxmlNext() returns a AE_ERROR event.\n");
        QTest::newRow("damaged header") << readTestData(QStringLiteral("wrong_filesize.axml"))
                                        << QByteArray("Error: not complete file.\n");

        // Names go into the markup unescaped: one pool string must not open
        // elements of its own (a 1.7 KB APK used one to open 60,000).
        const QByteArray notValid("Error: not valid AXML file.\n");
        // Builds one element with a single attribute and a separately named end tag, so each of
        // the three name positions can be damaged on its own.
        const auto withName = [](const QString& element, const QString& attribute, const QString& endName) {
            AxmlTestWriter w;
            w.elementStart(AxmlTestWriter::None, element,
                           {w.stringAttr(AxmlTestWriter::None, attribute, QStringLiteral("v"))});
            w.elementEnd(AxmlTestWriter::None, endName);
            return w.document();
        };
        QTest::newRow("element name opening elements")
            << withName(QStringLiteral("e><e><e"), QStringLiteral("a"), QStringLiteral("e")) << notValid;
        QTest::newRow("attribute name closing the tag")
            << withName(QStringLiteral("e"), QStringLiteral("a=\"1\"/><b c"), QStringLiteral("e"))
            << notValid;
        QTest::newRow("end tag name opening an element")
            << withName(QStringLiteral("e"), QStringLiteral("a"), QStringLiteral("e><e")) << notValid;
        QTest::newRow("empty element name")
            << withName(QString(), QStringLiteral("a"), QString()) << notValid;
        QTest::newRow("name beginning with a digit")
            << withName(QStringLiteral("1e"), QStringLiteral("a"), QStringLiteral("1e")) << notValid;
        AxmlTestWriter prefix;
        prefix.namespaceStart(QStringLiteral("p q"), QStringLiteral("urn:p"));
        prefix.elementStart(AxmlTestWriter::None, QStringLiteral("e"));
        QTest::newRow("namespace prefix with a blank") << prefix.document() << notValid;
    }

    // `out` and `length` start with sentinel values, and a failed conversion must leave both
    // unchanged.
    void failuresLeaveNothingBehind()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QByteArray, lines);
        ExactBytes bytes(doc);
        char sentinel = 's';
        char* out = &sentinel;
        size_t length = 12345;
        StderrCapture err;
        QCOMPARE(AxmlToXml(&out, &length, bytes.data(), bytes.size()), -1);
        QCOMPARE(err.take(), lines);
        QVERIFY(out == &sentinel);
        QCOMPARE(length, size_t(12345));
    }

    void forgedRepeatsStopAtTheOutputLimit()
    {
        // One string of a million characters named by 20 attributes: a 2 MB
        // document whose text would pass 20 MB.
        AxmlTestWriter w;
        const quint32 big = w.str(QString(1 << 20, QLatin1Char('x')));
        QVector<AxmlTestAttr> attrs;
        for (int i = 0; i < 20; ++i)
            attrs.append({AxmlTestWriter::None, w.str(QStringLiteral("a%1").arg(i)), big, 0x03, big});
        w.elementStart(AxmlTestWriter::None, QStringLiteral("e"), attrs);
        StderrCapture err;
        const Conversion c = convert(w.document());
        // The conversion has to stop with the buffer's refusal, not return the text.
        QCOMPARE(c.rc, -1);
        QCOMPARE(err.take(), QByteArray("Error: realloc buffer.\n"));
    }

    // The third conversion repeating the first, and the declaration appearing once, show that no
    // output or state carries over between calls.
    void conversionsInSequenceAreIndependent()
    {
        const QByteArray small = readTestData(QStringLiteral("small.axml"));
        const QByteArray special = readTestData(QStringLiteral("escaping.axml"));
        const Conversion first = convert(small);
        const Conversion second = convert(special);
        const Conversion third = convert(small);
        QCOMPARE(second.text, readTestData(QStringLiteral("escaping.expected.xml")));
        QCOMPARE(third.text, first.text);
        QCOMPARE(third.text.count(kDeclaration), 1);
    }

    void conversionsOnTwoThreadsAtOnce()
    {
        const QByteArray docs[2] = {readTestData(QStringLiteral("chinese.axml")),
                                    readTestData(QStringLiteral("escaping.axml"))};
        const QByteArray expected[2] = {readTestData(QStringLiteral("chinese.expected.xml")),
                                        readTestData(QStringLiteral("escaping.expected.xml"))};
        // `go` releases both threads together. `wrong` counts failed or mismatched results, and
        // `done` counts successes, 300 per thread.
        std::atomic<bool> go{false};
        std::atomic<int> wrong{0};
        std::atomic<int> done{0};
        auto work = [&](int which) {
            // The copy is made before waiting, so both threads start converting at the same
            // moment.
            const ExactBytes bytes(docs[which]);
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < 300; ++i) {
                char* out = nullptr;
                size_t length = 0;
                if (AxmlToXml(&out, &length, bytes.data(), bytes.size()) != 0) {
                    ++wrong;
                    continue;
                }
                if (QByteArray(out, int(length)) != expected[which])
                    ++wrong;
                free(out);
                ++done;
            }
        };
        std::thread a(work, 0);
        std::thread b(work, 1);
        go = true;
        a.join();
        b.join();
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(done.load(), 600);
    }

    // Cut at every length; once as is (the size field then disagrees), once
    // with the size field set to the cut, so that the walk reaches the cut.
    void truncatedAtEveryLength()
    {
        // A large file gives many cut positions across the header, the pool, the resources and the
        // nodes.
        const QByteArray full = readTestData(QStringLiteral("small.axml"));
        QVERIFY(full.size() > 1000);
        const QSet<int> complete = chunkBoundaries(full);
        QVERIFY(complete.contains(full.size()));
        StderrCapture err;
        for (int n = 0; n < full.size(); ++n) {
            int rc = 0;
            const QByteArray cut = full.left(n);
            // The size field still states the full length, so every cut must be refused.
            QVERIFY2(convertsSoundly(cut, err, &rc) && rc == -1,
                     qPrintable(QStringLiteral("cut at %1").arg(n)));
            // Below 8 bytes there is no complete size field to rewrite.
            if (n < 8)
                continue;
            QByteArray sized = cut;
            setU32(sized, 4, quint32(n));
            QVERIFY2(convertsSoundly(sized, err, &rc), qPrintable(QStringLiteral("sized cut at %1").arg(n)));
            // With the size field set to the cut, the result succeeds exactly when the cut falls
            // on a chunk boundary. Example: with a node at 0x228 that is 24 bytes long, cuts at
            // 0x228 and 0x240 succeed and every cut in between fails.
            QVERIFY2((rc == 0) == complete.contains(n), qPrintable(QStringLiteral("sized cut at %1").arg(n)));
        }
    }

    // Every byte of real manifests replaced in turn: whatever the damage, the
    // result is a complete text or -1 with an error line (ASan checks the reads).
    void mutatedBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("small") << QStringLiteral("small.axml");
        QTest::newRow("special") << QStringLiteral("escaping.axml");
        QTest::newRow("utf-8 pool") << QStringLiteral("utf8pool.axml");
    }

    // Each byte is set in turn to 0xFF, to itself with the low bit flipped, and to itself with the
    // high bit flipped. A value equal to the original is skipped, for example 0xFF on a byte that
    // is already 0xFF.
    void mutatedBytes()
    {
        QFETCH(QString, name);
        const QByteArray original = readTestData(name);
        QVERIFY(!original.isEmpty());
        StderrCapture err;
        int failures = 0;
        QString firstFailure;
        for (int i = 0; i < original.size(); ++i) {
            const quint8 b = quint8(original[i]);
            for (quint8 v : {quint8(0xFF), quint8(b ^ 0x01), quint8(b ^ 0x80)}) {
                if (v == b)
                    continue;
                QByteArray doc = original;
                doc[i] = char(v);
                int rc = 0;
                // Every unsound result is counted, but only the first is described in the failure
                // message.
                if (!convertsSoundly(doc, err, &rc) && failures++ == 0)
                    firstFailure =
                        QStringLiteral("byte %1 set to 0x%2").arg(i).arg(v, 2, 16, QLatin1Char('0'));
            }
        }
        QVERIFY2(failures == 0, qPrintable(firstFailure));
    }
};

// Defines main for this test class; the .moc include supplies the Qt meta-object code for its
// slots.
VC_TEST_MAIN(TestAxmlToXml)
#include "tst_AxmlToXml.moc"
