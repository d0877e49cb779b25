#pragma once

// Small SWF movies made by the tests themselves: a RECT, frame rate and count,
// tags with short or long headers, stored plain or compressed, with a
// FileLength and trailing bytes that the test may falsify.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <optional>
#include <ostream>
#include <zlib.h>

// A failed comparison of messages shows their text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

inline QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A tag with a short header (content below 63 bytes).
inline QByteArray ShortTag(int code, const QByteArray &content)
{
    return Le16(static_cast<quint16>((code << 6) | content.size())) + content;
}

// A tag with a long header: length field 63, then the 32-bit length.
inline QByteArray LongTag(int code, const QByteArray &content)
{
    return Le16(static_cast<quint16>((code << 6) | 63)) + Le32(content.size()) + content;
}

inline QByteArray EndTag()
{
    return QByteArray(2, '\0');
}

inline QByteArray ZlibLevel9(const QByteArray &data)
{
    uLongf size = compressBound(data.size());
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
              reinterpret_cast<const Bytef *>(data.constData()), data.size(), 9);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

inline QByteArray ZlibInflate(const QByteArray &data, qsizetype expected)
{
    QByteArray out(expected + 1, '\0');
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                   reinterpret_cast<const Bytef *>(data.constData()), data.size()) != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// The stage of the program's player movie: 120 x 40 pixels, (0, 2400, 0, 800)
// twips with Nbits 13.
inline const char *kPlayerRect = "680012c000019000";

struct TTestMovie {
    bool Compressed = false;
    quint8 Version = 7;
    QByteArray Rect = Hex(kPlayerRect);
    QByteArray FrameRate = Hex("0019"); // 25.0, fraction byte first
    quint16 FrameCount = 13;
    QByteArray Tags = ShortTag(9, Hex("ffffff")) + EndTag();
    std::optional<QByteArray> RawContent; // replaces the fields above when set
    QByteArray Signature;                 // "CWS" or "FWS" by Compressed when empty
    std::optional<quint32> FileLength;    // the true length when unset
    QByteArray Trailing;                  // bytes behind the stored content

    QByteArray Content() const
    {
        return RawContent.value_or(Rect + FrameRate + Le16(FrameCount) + Tags);
    }

    QByteArray Bytes() const
    {
        const QByteArray content = Content();
        const QByteArray signature = Signature.isEmpty() ? (Compressed ? "CWS" : "FWS") : Signature;
        return signature + char(Version) + Le32(FileLength.value_or(8 + content.size())) +
               (Compressed ? ZlibLevel9(content) : content) + Trailing;
    }

    QString WriteTo(const QString &path) const
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Bytes());
        return path;
    }
};

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
