/*
 * Encodes actions into Code one after another, while pushed values gather in PendingPush until
 * another action, a label or the size limit sends them out as one Push. Branches and function
 * headers first carry zeros where a distance or size is not yet known; EndFunction fills in the
 * size, Finish the branch offsets. Finish comes last, once functions are closed and the labels in
 * use are bound, and puts the constant pool in front of the code.
 */
#include "Avm1Assembler.h"

#include "ByteWriter.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace playergen
{

namespace
{

constexpr quint8 ActionEnd = 0x00;
constexpr quint8 ActionPush = 0x96;
constexpr quint8 ActionJump = 0x99;
constexpr quint8 ActionIf = 0x9D;
constexpr quint8 ActionGetUrl2 = 0x9A;
constexpr quint8 ActionDefineFunction = 0x9B;
constexpr quint8 ActionConstantPool = 0x88;

// Push value types.
constexpr quint8 PushString_ = 0, PushNull_ = 2, PushUndefined_ = 3, PushBool_ = 5, PushDouble = 6,
                 PushInt = 7, PushConst8 = 8, PushConst16 = 9;

// One push can hold at most 65535 bytes; flush well before that.
constexpr int MaxPushBytes = 60000;

} // namespace

// An action without data is its code byte alone. Pending pushes go out first, since they hold the
// operands it takes from the stack.
void TAvm1Assembler::Emit(TOp op)
{
    FlushPushes();
    Code.append(char(op));
}

void TAvm1Assembler::EmitWithData(quint8 code, const QByteArray &data)
{
    FlushPushes();
    if (data.size() > 0xFFFF)
        throw std::length_error("AVM1 action data over 65535 bytes");
    TByteWriter w(Code);
    w.U8(code);
    w.U16(quint16(data.size()));
    Code.append(data);
}

void TAvm1Assembler::FlushPushes()
{
    if (PendingPush.isEmpty())
        return;
    QByteArray data;
    // Empties PendingPush before EmitWithData, which calls FlushPushes again; the inner call must
    // find nothing pending, or the two would recurse without end.
    data.swap(PendingPush);
    EmitWithData(ActionPush, data);
}

void TAvm1Assembler::PushString(const QString &text)
{
    auto found = PoolIndex.constFind(text);
    int index = found != PoolIndex.cend() ? *found : -1;
    if (index < 0) {
        index = int(Pool.size());
        Pool.append(text);
        PoolIndex.insert(text, index);
    }
    TByteWriter w(PendingPush);
    if (index < 256) {
        w.U8(PushConst8);
        w.U8(quint8(index));
    } else {
        w.U8(PushConst16);
        w.U16(quint16(index));
    }
    if (PendingPush.size() > MaxPushBytes)
        FlushPushes();
}

void TAvm1Assembler::PushNumber(double value)
{
    TByteWriter w(PendingPush);
    // Whole numbers in int range take 5 bytes instead of 9. Negative zero stays a double because
    // an int would lose its sign; NaN fails the first comparison and infinity the second, so both
    // are doubles too.
    const bool isInt = value == std::trunc(value) && std::abs(value) < 2147483648.0 &&
                       !(value == 0.0 && std::signbit(value));
    if (isInt) {
        w.U8(PushInt);
        w.U32(quint32(qint32(value)));
    } else {
        // AVM1 stores a double as its two 32-bit halves, the high half first.
        quint64 bits;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        w.U8(PushDouble);
        w.U32(quint32(bits >> 32));
        w.U32(quint32(bits));
    }
    if (PendingPush.size() > MaxPushBytes)
        FlushPushes();
}

void TAvm1Assembler::PushBool(bool value)
{
    TByteWriter w(PendingPush);
    w.U8(PushBool_);
    w.U8(value ? 1 : 0);
}

void TAvm1Assembler::PushNull()
{
    PendingPush.append(char(PushNull_));
}

void TAvm1Assembler::PushUndefined()
{
    PendingPush.append(char(PushUndefined_));
}

TAvm1Assembler::TLabel TAvm1Assembler::NewLabel()
{
    // -1 marks a label not yet bound, which Finish checks for.
    LabelPos.push_back(-1);
    return TLabel(LabelPos.size() - 1);
}

void TAvm1Assembler::Bind(TLabel label)
{
    // Values pushed before the label belong before it. Left pending, they would land after it, and
    // a jump to the label would push them as well.
    FlushPushes();
    LabelPos.at(size_t(label)) = int(Code.size());
}

int TAvm1Assembler::BranchTo(quint8 code)
{
    // Two zero bytes hold the offset's place until Finish; the result is their position in Code.
    EmitWithData(code, QByteArray(2, '\0'));
    return int(Code.size()) - 2;
}

void TAvm1Assembler::Jump(TLabel target)
{
    Fixups.push_back({BranchTo(ActionJump), target});
}

void TAvm1Assembler::JumpIfTrue(TLabel target)
{
    Fixups.push_back({BranchTo(ActionIf), target});
}

void TAvm1Assembler::GetUrl2()
{
    // Method 0 (send no variables), a URL rather than a target to load into.
    EmitWithData(ActionGetUrl2, QByteArray(1, '\0'));
}

void TAvm1Assembler::BeginFunction(const QString &name, const QStringList &params)
{
    QByteArray data;
    TByteWriter w(data);
    w.CString(name);
    w.U16(quint16(params.size()));
    for (const QString &param : params)
        w.CString(param);
    w.U16(0); // body size, patched by EndFunction
    EmitWithData(ActionDefineFunction, data);
    // The size field ends the header, so it is the last two bytes of Code. Functions can nest,
    // hence a stack of positions.
    OpenFunctions.push_back(int(Code.size()) - 2);
}

void TAvm1Assembler::EndFunction()
{
    FlushPushes();
    const int sizePos = OpenFunctions.back();
    OpenFunctions.pop_back();
    // The body starts right after the two-byte field: with the field at 20 and Code 32 bytes long,
    // it is 32 - 22 = 10 bytes.
    const int bodySize = int(Code.size()) - (sizePos + 2);
    if (bodySize > 0xFFFF)
        throw std::length_error("AVM1 function body over 65535 bytes");
    TByteWriter::PatchU16(Code, sizePos, quint16(bodySize));
}

QByteArray TAvm1Assembler::Finish()
{
    FlushPushes();
    if (!OpenFunctions.empty())
        throw std::logic_error("AVM1 function left open");
    // Offsets are relative, so the pool put in front later does not upset them. A Jump at position
    // 0 to a label at 0 has its field at 3 and gets 0 - 5 = -5.
    for (const TFixup &fixup : Fixups) {
        const int target = LabelPos.at(size_t(fixup.Target));
        if (target < 0)
            throw std::logic_error("AVM1 branch to a label never bound");
        // Branch offsets count from the end of the branch action.
        const int offset = target - (fixup.OffsetPos + 2);
        if (offset < -32768 || offset > 32767)
            throw std::length_error("AVM1 branch out of range");
        TByteWriter::PatchU16(Code, fixup.OffsetPos, quint16(qint16(offset)));
    }
    QByteArray pool;
    TByteWriter w(pool);
    w.U16(quint16(Pool.size()));
    for (const QString &entry : Pool)
        w.CString(entry);

    QByteArray out;
    TByteWriter o(out);
    o.U8(ActionConstantPool);
    o.U16(quint16(pool.size()));
    out.append(pool);
    out.append(Code);
    o.U8(ActionEnd);
    return out;
}

} // namespace playergen
