#pragma once
// Reads what ByteWriter wrote, never past the end of its bytes: a read that
// would go past it, or a count larger than the rest could hold, fails the
// reader (ok() false) and gives zeros and empty values from then on. A
// damaged or hostile history file is read so without harm.
#include <QByteArrayView>
#include <QString>

class ByteReader {
public:
    explicit ByteReader(QByteArrayView data)
        : m_data(data)
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at >= m_data.size(); }
    qsizetype remaining() const { return m_ok ? m_data.size() - m_at : 0; }
    void fail() { m_ok = false; }

    quint8 u8();
    quint32 u32();
    quint64 u64();
    qint64 i64() { return static_cast<qint64>(u64()); }
    // A byte string with its length before it, viewed in the data.
    QByteArrayView bytes();
    // A text in UTF-8 with its length before it.
    QString text() { return QString::fromUtf8(bytes()); }
    // A count of items that take at least minBytes each: a count the rest
    // of the data cannot hold fails the reader and gives 0.
    quint32 count(qsizetype minBytes);
    // Bytes as they are: the next size bytes.
    QByteArrayView raw(qsizetype size);

private:
    bool take(qsizetype size);

    QByteArrayView m_data;
    qsizetype m_at = 0;
    bool m_ok = true;
};
