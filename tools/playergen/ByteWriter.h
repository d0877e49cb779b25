#pragma once

// Little-endian writing into a QByteArray, as SWF and AVM1 store numbers.

#include <QByteArray>
#include <QString>

namespace playergen
{

class TByteWriter
{
  public:
    explicit TByteWriter(QByteArray &out) : Out(out) {}

    void U8(quint8 v) { Out.append(char(v)); }
    void U16(quint16 v)
    {
        U8(quint8(v));
        U8(quint8(v >> 8));
    }
    void U32(quint32 v)
    {
        U16(quint16(v));
        U16(quint16(v >> 16));
    }
    // A zero-terminated UTF-8 string (SWF 6 and later).
    void CString(const QString &text)
    {
        Out.append(text.toUtf8());
        U8(0);
    }

    static void PatchU16(QByteArray &out, int pos, quint16 v)
    {
        out[pos] = char(v);
        out[pos + 1] = char(v >> 8);
    }

  private:
    QByteArray &Out;
};

} // namespace playergen
