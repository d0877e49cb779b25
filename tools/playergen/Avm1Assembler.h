#pragma once

// AVM1 assembler: turns a sequence of actions into the bytes of a DoAction
// tag. It keeps the constant pool (every string pushed becomes a pool entry,
// so a name used a hundred times is stored once), merges consecutive pushes
// into one Push action, resolves labels for Jump and If, and patches the code
// size of function definitions once their body is complete.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace playergen
{

// The action codes the player uses (SWF 7 action model).
enum class TOp : quint8 {
    Stop = 0x07,
    Subtract = 0x0B,
    Multiply = 0x0C,
    Divide = 0x0D,
    Not = 0x12,
    Pop = 0x17,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetTime = 0x34,
    DefineLocal = 0x3C,
    CallFunction = 0x3D,
    Return = 0x3E,
    Modulo = 0x3F,
    NewObject = 0x40,
    InitArray = 0x42,
    InitObject = 0x43,
    TypeOf = 0x44,
    Add2 = 0x47,
    Less2 = 0x48,
    Equals2 = 0x49,
    PushDuplicate = 0x4C,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallMethod = 0x52,
    BitAnd = 0x60,
    BitOr = 0x61,
    BitLShift = 0x63,
    BitRShift = 0x64,
    StrictEquals = 0x66,
    Greater = 0x67,
};

class TAvm1Assembler
{
  public:
    using TLabel = int;

    void Emit(TOp op);

    void PushString(const QString &text);
    void PushNumber(double value);
    void PushBool(bool value);
    void PushNull();
    void PushUndefined();

    TLabel NewLabel();
    void Bind(TLabel label);
    void Jump(TLabel target);
    void JumpIfTrue(TLabel target);

    // GetURL2 with the target window and URL taken from the stack.
    void GetUrl2();

    // DefineFunction with the given name ("" pushes the function as a value);
    // every action until the matching EndFunction forms its body.
    void BeginFunction(const QString &name, const QStringList &params);
    void EndFunction();

    // The finished action list: the constant pool, the code, ActionEnd.
    QByteArray Finish();

  private:
    void FlushPushes();
    void EmitWithData(quint8 code, const QByteArray &data);
    int BranchTo(quint8 code);

    QByteArray Code;
    QByteArray PendingPush;
    QStringList Pool;
    QHash<QString, int> PoolIndex;
    std::vector<int> LabelPos;
    struct TFixup {
        int OffsetPos;
        TLabel Target;
    };
    std::vector<TFixup> Fixups;
    std::vector<int> OpenFunctions; // positions of their code-size fields
};

} // namespace playergen
