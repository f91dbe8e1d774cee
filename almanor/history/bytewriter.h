#pragma once
// Numbers, texts and byte strings written one after another, little-endian:
// the records of a database's history as its file keeps them (read back by
// ByteReader).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>

class ByteWriter {
public:
    void u8(quint8 value) { m_data.append(static_cast<char>(value)); }
    void u32(quint32 value);
    void u64(quint64 value);
    void i64(qint64 value) { u64(static_cast<quint64>(value)); }
    // A byte string with its length before it.
    void bytes(QByteArrayView value);
    // A text in UTF-8, with its length before it.
    void text(const QString& value) { bytes(value.toUtf8()); }
    // Bytes as they are, without a length.
    void raw(QByteArrayView value) { m_data.append(value); }

    qsizetype size() const { return m_data.size(); }
    const QByteArray& data() const { return m_data; }
    QByteArray take() { return std::exchange(m_data, QByteArray()); }
    void reserve(qsizetype bytes) { m_data.reserve(bytes); }

private:
    QByteArray m_data;
};
