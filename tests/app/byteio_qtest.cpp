// The little-endian byte reader and writer of the binary records: the exact
// bytes of each field kind, reads at offsets, and reads that would pass the end
// of the data or of a string field.
#include "ByteIO.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}
} // namespace

class ByteIOTest : public QObject {
    Q_OBJECT
private slots:
    // Each field kind as it lies in a file, least significant byte first.
    void fieldsAreLittleEndian()
    {
        TByteWriter w;
        w.U8(0xAB);
        w.U16(0x1234);
        w.I16(-2);
        w.I32(-2);
        w.U32(0x89ABCDEF);
        w.F64(1.0);
        w.F32(-2.5f);
        QCOMPARE(w.Bytes(), Bytes({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                                   0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0x20, 0xC0}));

        TByteReader r(w.Bytes());
        uint8_t u8 = 0;
        uint16_t u16 = 0;
        int16_t i16 = 0;
        int32_t i32 = 0;
        uint32_t u32 = 0;
        double f64 = 0;
        float f32 = 0;
        QVERIFY(r.U8(u8) && r.U16(u16) && r.I16(i16) && r.I32(i32) && r.U32(u32) && r.F64(f64) && r.F32(f32));
        QCOMPARE(u8, uint8_t(0xAB));
        QCOMPARE(u16, uint16_t(0x1234));
        QCOMPARE(i16, int16_t(-2));
        QCOMPARE(i32, -2);
        QCOMPARE(u32, 0x89ABCDEFu);
        QCOMPARE(f64, 1.0);
        QCOMPARE(f32, -2.5f);
        QCOMPARE(r.Remaining(), std::size_t(0));
        QVERIFY(r.Ok());
    }

    // Doubles keep every bit, the special values too.
    void doublesRoundTripExactly()
    {
        const double values[] = {0.1, -0.0, 1e-310, std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::infinity(), 25.4 / 3};
        TByteWriter w;
        for (double v : values)
            w.F64(v);
        w.F64(std::nan(""));
        TByteReader r(w.Bytes());
        for (double v : values) {
            double read = 0;
            QVERIFY(r.F64(read));
            QCOMPARE(std::memcmp(&read, &v, sizeof v), 0);
        }
        double nan = 0;
        QVERIFY(r.F64(nan));
        QVERIFY(std::isnan(nan));
    }

    // Fields written at their offsets in a record of fixed size; the gaps stay zero.
    void fieldsAtOffsets()
    {
        TByteWriter w(16);
        w.Seek(10);
        w.I32(7);
        w.Seek(2);
        w.U8(9);
        QCOMPARE(w.Bytes(), Bytes({0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0}));
        w.Seek(20); // beyond: the buffer grows with zeros
        w.U8(1);
        QCOMPARE(w.Bytes().size(), std::size_t(21));
        QCOMPARE(int(w.Bytes()[19]), 0);

        TByteReader r(w.Bytes());
        int32_t value = 0;
        QVERIFY(r.Seek(10) && r.I32(value));
        QCOMPARE(value, 7);
        QVERIFY(r.Seek(21)); // the end itself
        QVERIFY(r.Ok());
        QVERIFY(!r.Seek(22));
        QVERIFY(!r.Ok());
    }

    // A read that would pass the end fails, leaving its output and the position.
    void readsPastTheEndFail_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("kind"); // 0 U8, 1 U16, 2 I32, 3 F64, 4 Raw(5)
        QTest::newRow("U8 of nothing") << 0 << 0;
        QTest::newRow("U16 of 1 byte") << 1 << 1;
        QTest::newRow("I32 of 3 bytes") << 3 << 2;
        QTest::newRow("F64 of 7 bytes") << 7 << 3;
        QTest::newRow("5 raw bytes of 4") << 4 << 4;
    }

    void readsPastTheEndFail()
    {
        QFETCH(int, size);
        QFETCH(int, kind);
        const std::vector<uint8_t> data(static_cast<std::size_t>(size) + 2, 0x55);
        TByteReader r(data);
        QVERIFY(r.Seek(2));
        uint8_t u8 = 1;
        uint16_t u16 = 1;
        int32_t i32 = 1;
        double f64 = 1;
        uint8_t raw[5] = {1, 1, 1, 1, 1};
        bool read = true;
        switch (kind) {
        case 0: read = r.U8(u8); break;
        case 1: read = r.U16(u16); break;
        case 2: read = r.I32(i32); break;
        case 3: read = r.F64(f64); break;
        default: read = r.Raw(raw, sizeof raw); break;
        }
        QVERIFY(!read);
        QVERIFY(!r.Ok());
        QCOMPARE(r.Position(), std::size_t(2));
        QCOMPARE(int(u8) + int(u16) + i32 + int(f64), 4);
        for (uint8_t byte : raw)
            QCOMPARE(int(byte), 1);
    }

    // ---- Short strings ---------------------------------------------------------------
    void shortStringsTakeTheirWholeField()
    {
        TByteWriter w;
        w.ShortString("Acme", 6);
        w.ShortString("toolong", 3); // cut to its field
        w.ShortString("", 2);
        w.U8(0xEE);
        QCOMPARE(w.Bytes(), Bytes({4, 'A', 'c', 'm', 'e', 0, 0, 3, 't', 'o', 'o', 0, 0, 0, 0xEE}));

        TByteReader r(w.Bytes());
        std::string a, b, c = "x";
        uint8_t mark = 0;
        QVERIFY(r.ShortString(a, 6) && r.ShortString(b, 3) && r.ShortString(c, 2) && r.U8(mark));
        QCOMPARE(a, std::string("Acme"));
        QCOMPARE(b, std::string("too"));
        QCOMPARE(c, std::string());
        QCOMPARE(int(mark), 0xEE);
    }

    // Bytes after the text are not significant: whatever they hold, the text is the same.
    void bytesAfterTheTextAreIgnored()
    {
        const std::vector<uint8_t> field = Bytes({2, 'O', 'K', 'x', 0xFF});
        TByteReader r(field);
        std::string text;
        QVERIFY(r.ShortString(text, 4));
        QCOMPARE(text, std::string("OK"));
    }

    // A length byte beyond its field: the text stays, the next field is still found.
    void lengthBeyondItsFieldFails()
    {
        const std::vector<uint8_t> data = Bytes({9, 'a', 'b', 'c', 0x2A});
        TByteReader r(data);
        std::string text = "default";
        QVERIFY(!r.ShortString(text, 3));
        QCOMPARE(text, std::string("default"));
        QVERIFY(!r.Ok());
        uint8_t next = 0;
        QVERIFY(r.U8(next));
        QCOMPARE(int(next), 0x2A);
    }

    // A string field that passes the end of the data is not read at all.
    void stringFieldPastTheEndFails()
    {
        const std::vector<uint8_t> data = Bytes({1, 'a', 'b'});
        TByteReader r(data);
        std::string text = "default";
        QVERIFY(!r.ShortString(text, 3));
        QCOMPARE(text, std::string("default"));
        QCOMPARE(r.Position(), std::size_t(0));
        TByteReader empty(nullptr, 10);
        QCOMPARE(empty.Size(), std::size_t(0));
        QVERIFY(!empty.ShortString(text, 0));
    }
};

QTEST_APPLESS_MAIN(ByteIOTest)
#include "byteio_qtest.moc"
