// Texts kept in Windows-1250: every character of the code page, the markup
// characters and the longest texts come back as they went in, from a string
// and through the file; a character the code page lacks stays in memory as
// it was typed and the writers refuse it.
#include <QtTest>

#include "common/cp1250.h"
#include "common/packedtext.h"
#include "common/personfile.h"

namespace {

// Every character of the code page, byte 0 to 255 (the zero included).
QString allCharacters()
{
    // One character for each byte in byte order, so the text has 256 characters and the one at
    // index b stands for byte b.
    QString text;
    // An int counter: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        text += QChar(cp1250ToUnicode(static_cast<unsigned char>(b)));
    return text;
}

// The four fields left empty still take a line each in the file, so the text stands sixth, the
// number the refusals below report.
PersonRecord personWith(const QString& text)
{
    PersonRecord p;
    p.Name = QStringLiteral("Čapek Karel");
    p.Text = text;
    p.Sex = QStringLiteral("muz");
    return p;
}

} // namespace

class TestPackedText : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("all 256 characters") << allCharacters();
        QTest::newRow("markup") << QStringLiteral("{Josef|čapek josef} ¶R.U.R.¶ ‡ † „citát“ – © §");
        QTest::newRow("lines") << QStringLiteral("první\r\nřádek s ‡ uvnitř\r\ndruhý");
        // 65535 + 5 = 65540 characters, more than 16 bits can count, so a length or offset kept
        // too narrow would show here.
        QTest::newRow("longest") << QString(65535, u'ž') + QStringLiteral("konec");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const PackedText packed(text);
        QVERIFY(packed.isPacked());
        QCOMPARE(packed.toString(), text);
        QCOMPARE(packed.size(), text.size());
        QCOMPARE(packed.isEmpty(), text.isEmpty());
        QVERIFY(packed == text);
        // The same bytes the plain codec gives, so a value packed from a string equals one taken
        // over from code page bytes.
        QCOMPARE(packed.bytes(), QByteArrayView(encodeCp1250(text)));
        QCOMPARE(PackedText::fromCp1250(encodeCp1250(text)), packed);

        // Through the file: written byte for byte, read back the same.
        if (text.contains(u'\0'))
            return; // the zero and a lone line break: the file's own (everyByteThroughTheFile)
        const PersonRecord p = personWith(text);
        QVERIFY(!findUnwritableValue(p));
        const QByteArray file = writePersonFile(&p, 1);
        // The field mark ‡ is byte 0x87. The "lines" row carries one inside a line, where it is
        // plain text; at the start of a line it would open a field.
        QVERIFY(file.contains(QByteArray("\x87") + encodeCp1250(text.trimmed()) + "\r\n"));
        const PersonFileContent back = readPersonFile(file);
        QCOMPARE(back.persons.size(), 1);
        QCOMPARE(back.persons[0].Text.toString(), text.trimmed());
        QCOMPARE(writePersonFile(back.persons), file);
    }

    void everyByteThroughTheFile()
    {
        // The bytes a field line can hold (no CR, LF or field mark first).
        QByteArray bytes;
        for (int b = 1; b < 256; ++b)
            if (b != '\r' && b != '\n')
                bytes += static_cast<char>(b);
        // One person: the name, four empty fields, the text, the sex. Byte 0x87 is among the 253
        // bytes of the text, but the x and other bytes stand before it in the line, so it opens no
        // field.
        const QByteArray file = " 1\r\n\x87N\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n\x87x" + bytes + "\r\n\x87zena\r\n";
        const PersonFileContent c = readPersonFile(file);
        QCOMPARE(c.persons.size(), 1);
        QCOMPARE(c.persons[0].Text.bytes(), QByteArrayView("x" + bytes));
        QCOMPARE(c.persons[0].Text.toString(), decodeCp1250("x" + bytes));
        QCOMPARE(writePersonFile(c.persons), file);
    }

    void characterOutsideTheCodePageIsKeptAndRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("named");
        QTest::newRow("typed") << QStringLiteral("Narodil se v Praze 漢") << QStringLiteral("漢")
                               << QStringLiteral("znak „漢“ (U+6F22)");
        // € has a byte in the code page and ≠ has none, so the refusal must name the later
        // character and not simply the first one beyond ASCII.
        QTest::newRow("pasted, alone") << QStringLiteral("€ ok, ≠ ne") << QStringLiteral("≠")
                                       << QStringLiteral("znak „≠“ (U+2260)");
        QTest::newRow("first character") << QStringLiteral("ł ok, ŀ ne") << QStringLiteral("ŀ")
                                         << QStringLiteral("znak „ŀ“ (U+0140)");
        // Two UTF-16 units but one code point: the message must name U+1F600, not half of the
        // pair.
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("Usmál se 😀") << QStringLiteral("😀") << QStringLiteral("znak „😀“ (U+1F600)");
    }
    void characterOutsideTheCodePageIsKeptAndRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, refused);
        QFETCH(QString, named);
        PackedText kept;
        kept = text;
        QVERIFY(!kept.isPacked());
        QCOMPARE(kept.toString(), text);
        QVERIFY(kept == text);
        // The encoder puts '?' for the refused character; the text kept whole must not pass for
        // that lossy copy.
        QVERIFY(!(kept == PackedText::fromCp1250(encodeCp1250(text))));
        QVERIFY(kept.contains(refused));

        const PersonRecord p = personWith(text);
        const std::optional<UnwritableValue> bad = findUnwritableValue(p);
        QVERIFY(bad);
        // Fields count from 1: name, activity, birth, death, photo, text, sex.
        QCOMPARE(bad->field, 6);
        QCOMPARE(bad->kind, UnwritableValue::Kind::Character);
        QCOMPARE(QString::fromUcs4(&bad->character, 1), refused);
        const QString said = unwritableValueText(*bad, p.Name);
        QVERIFY(said.contains(QStringLiteral("„Čapek Karel“")));
        QVERIFY2(said.contains(named + QStringLiteral(", který kódování Windows-1250 nezná")), qPrintable(said));
        int unwritable = -1;
        // The sink accepts whatever it gets, so the refusal comes from the value. Starting at -1
        // shows that the writer itself sets the index of the refused record, here 0.
        QVERIFY(!writePersonFile(
            &p, 1, [](QByteArrayView) { return true; }, 1024, &unwritable));
        QCOMPARE(unwritable, 0);

        // Put back into the code page, the text packs again.
        kept = QStringLiteral("Narodil se v Praze");
        QVERIFY(kept.isPacked());
        QCOMPARE(kept.toString(), QStringLiteral("Narodil se v Praze"));
    }

    void fieldMarkOpeningALineIsRefused()
    {
        // Every character here has a byte, yet the second line would start with 0x87 in the file
        // and read back as the next field.
        const PersonRecord p = personWith(QStringLiteral("první\r\n‡druhý"));
        const std::optional<UnwritableValue> bad = findUnwritableValue(p);
        QVERIFY(bad);
        QCOMPARE(bad->field, 6);
        QCOMPARE(bad->kind, UnwritableValue::Kind::FieldMarkLine);
    }

    void searchesAndMeasures()
    {
        const PackedText text(QStringLiteral("  Skladatel ¶Novosvětská¶  "));
        QVERIFY(text.contains(QStringLiteral("Novosvětská")));
        QVERIFY(!text.contains(QStringLiteral("novosvětská")));
        QVERIFY(!text.contains(QStringLiteral("漢")));
        QCOMPARE(text.count(u'¶'), 2);
        // 27 characters less two blanks at each end: 9 for the first word, a blank, 11 for the
        // second and its two ¶ make 23.
        QCOMPARE(text.trimmedSize(), 23);
        QCOMPARE(text.trimmed(), QStringLiteral("Skladatel ¶Novosvětská¶"));
    }
};

QTEST_GUILESS_MAIN(TestPackedText)
#include "test_packedtext.moc"
