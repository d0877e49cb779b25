// The movie's bytes from the generator's writers: each case is the value
// written and the exact bytes expected.

#include "Avm1Assembler.h"
#include "Avm1Script.h"
#include "SwfTagWriter.h"

#include <gtest/gtest.h>

using namespace playergen;

namespace
{

// The code between the constant pool and ActionEnd.
QByteArray CodeOf(TAvm1Assembler &assembler, QByteArray *pool = nullptr)
{
    // Finish() puts the constant pool first: an action byte, a 16-bit little-endian length, then
    // the pool. Without the quint8 casts a length byte of 0x80 or more could be sign-extended.
    const QByteArray all = assembler.Finish();
    const int poolSize = quint8(all[1]) | quint8(all[2]) << 8;
    if (pool)
        *pool = all.mid(3, poolSize);
    EXPECT_EQ(all.back(), '\0');
    return all.mid(3 + poolSize, all.size() - 3 - poolSize - 1);
}

struct TRectCase {
    int Width, Height;
    const char *Bytes;
};

class StageRect : public testing::TestWithParam<TRectCase>
{
};

// Sizes go in as twips, 20 to a pixel. A width of 120 gives 2400, which needs 12 bits and a sign
// bit, so the first five bits hold 13 (0x68 is 01101 000); 5 + 4 * 13 = 57 bits are padded to 8
// bytes.
TEST_P(StageRect, UsesTheSmallestSignedFieldWidth)
{
    const TRectCase c = GetParam();
    EXPECT_EQ(TSwfTagWriter::EncodeRect(0, c.Width * 20, 0, c.Height * 20).toHex(' ').toStdString(),
              c.Bytes);
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, StageRect,
                         testing::Values(TRectCase{120, 40, "68 00 12 c0 00 01 90 00"},
                                         TRectCase{40, 40, "58 00 64 00 01 90 00"},
                                         TRectCase{100, 40, "60 00 3e 80 00 19 00"},
                                         TRectCase{110, 40, "68 00 11 30 00 01 90 00"},
                                         TRectCase{0, 0, "10 00"}));

TEST(SwfTagWriter, ShortAndLongTagHeaders)
{
    TSwfTagWriter swf({7, 0, 0, 25, 1});
    swf.Tag(TSwfTagWriter::ShowFrame, {});
    // 63 is the first length that needs the long header: in the short one's six-bit length field,
    // 63 means that a 32-bit length follows.
    swf.Tag(TSwfTagWriter::DoAction, QByteArray(63, 'x'));
    const QByteArray movie = swf.FinishCompressed();
    EXPECT_EQ(movie.left(4), QByteArray("CWS\x07"));
    // The first 8 bytes of the movie are not compressed. qUncompress() wants a four-byte length
    // before the zlib data, so zeros stand in for it.
    const QByteArray body = qUncompress(QByteArray::fromHex("00000000") + movie.mid(8));
    ASSERT_FALSE(body.isEmpty());
    // RECT (2 bytes), rate, count; ShowFrame 40 00; DoAction long: 3f 03 + length 63.
    EXPECT_EQ(body.mid(2, 4).toHex(' '), "00 19 01 00");
    EXPECT_EQ(body.mid(6, 2).toHex(' '), "40 00");
    EXPECT_EQ(body.mid(8, 6).toHex(' '), "3f 03 3f 00 00 00");
    EXPECT_EQ(body.right(2).toHex(' '), "00 00");
}

// All six pushes share one action of 0x19 = 25 bytes (2 + 5 + 5 + 9 + 2 + 2), which Pop ends. Both
// "x" use pool entry 0, and 0.5 is stored with its high 32-bit word first.
TEST(Avm1Assembler, PushesMergeAndUseTheConstantPool)
{
    TAvm1Assembler a;
    a.PushString("x");
    a.PushNumber(5);
    a.PushNumber(-1);
    a.PushNumber(0.5);
    a.PushBool(true);
    a.PushString("x");
    a.Emit(TOp::Pop);
    QByteArray pool;
    const QByteArray code = CodeOf(a, &pool);
    EXPECT_EQ(pool.toHex(' ').toStdString(), "01 00 78 00");
    EXPECT_EQ(code.toHex(' ').toStdString(), "96 19 00 "
                                             "08 00 "
                                             "07 05 00 00 00 "
                                             "07 ff ff ff ff "
                                             "06 00 00 e0 3f 00 00 00 00 "
                                             "05 01 "
                                             "08 00 "
                                             "17");
}

// `done` is used before it is bound, so its offset is filled in later: +5 skips the Jump. Going
// back to `top` crosses both branches, hence -10 (f6 ff).
TEST(Avm1Assembler, BranchesCountFromTheEndOfTheBranch)
{
    TAvm1Assembler a;
    const auto top = a.NewLabel();
    const auto done = a.NewLabel();
    a.Bind(top);
    a.JumpIfTrue(done); // 5 bytes, then Jump (5 bytes) to top
    a.Jump(top);
    a.Bind(done);
    a.Emit(TOp::Stop);
    EXPECT_EQ(CodeOf(a).toHex(' ').toStdString(), "9d 02 00 05 00 99 02 00 f6 ff 07");
}

// The action's length, 8, covers only the header: "f", the count, "a" and the body size, 2 bytes
// each. The body follows outside it.
TEST(Avm1Assembler, FunctionBodySizeIsPatched)
{
    TAvm1Assembler a;
    a.BeginFunction("f", {"a"});
    a.PushUndefined();
    a.Emit(TOp::Return);
    a.EndFunction();
    // DefineFunction: name "f", 1 parameter "a", a body of 5 bytes (push, return).
    EXPECT_EQ(CodeOf(a).toHex(' ').toStdString(),
              "9b 08 00 66 00 01 00 61 00 05 00 96 01 00 03 3e");
}

// A false p jumps with its own value still on the stack; a true p is popped and replaced by q.
// Either way one value is left for the final pop.
TEST(Avm1Script, ShortCircuitAndKeepsTheDecidingValue)
{
    TAvm1Assembler a;
    TScriptBlock b(a);
    b.Do(Var("p") && Var("q"));
    QByteArray pool;
    const QByteArray code = CodeOf(a, &pool);
    EXPECT_EQ(pool.toHex(' ').toStdString(), "02 00 70 00 71 00");
    // p; dup; not; if +7 (over pop and q); pop; q; pop
    EXPECT_EQ(code.toHex(' ').toStdString(),
              "96 02 00 08 00 1c 4c 12 9d 02 00 07 00 17 96 02 00 08 01 1c 17");
}

} // namespace
