/*
 * Builds script expressions as trees of read-only nodes and turns them into stack code. The
 * constructors, operators and factory functions only make nodes; code appears when a TScriptBlock
 * statement hands a tree to Emit, which walks it and emits operands before the action that
 * consumes them. Statements write straight to the assembler, so the order of the C++ calls is the
 * order of the code. A tree emitted twice is compiled twice, side effects included.
 */
#include "Avm1Script.h"

namespace playergen
{

// One node of a tree. Kind decides which of the other fields mean anything, and the order within
// Parts is fixed: object then key for Member, object then arguments for CallMethod, test and then
// both outcomes for Conditional.
struct TExpr::TNode {
    enum TKind {
        Number,
        String,
        Boolean,
        NullValue,
        UndefinedValue,
        Variable,
        Member,
        CallFunc,
        CallMethod,
        NewObj,
        ArrayLit,
        ObjectLit,
        FunctionLit,
        GetTime,
        TypeOfValue,
        Binary,
        And,
        Or,
        NotValue,
        Conditional
    };
    TKind Kind;
    // Also carries a Boolean, as 0 or 1.
    double Num = 0;
    QString Text;              // string value, variable, function or class name
    TOp Op = TOp::Add2;        // Binary
    bool NegateResult = false; // Binary: apply Not after Op (for !=, <=, >=)
    bool SwapOperands = false; // Binary: b Op a
    std::vector<TExpr> Parts;  // operands, arguments, items, object values
    QStringList Names;         // object keys, function parameters
    TScriptBody Body;          // FunctionLit

    explicit TNode(TKind kind) : Kind(kind) {}
};

namespace
{

using TNode = TExpr::TNode;

// Nodes are const and shared, so copying a TExpr copies a pointer and one subtree can hang under
// several parents.
TExpr Make(TNode node)
{
    return TExpr(std::make_shared<const TNode>(std::move(node)));
}

TExpr MakeText(TNode::TKind kind, const QString &text, std::vector<TExpr> parts = {})
{
    TNode node(kind);
    node.Text = text;
    node.Parts = std::move(parts);
    return Make(std::move(node));
}

TExpr MakeBinary(TOp op, const TExpr &a, const TExpr &b, bool swap = false, bool negate = false)
{
    TNode node(TNode::Binary);
    node.Op = op;
    node.Parts = {a, b};
    node.SwapOperands = swap;
    node.NegateResult = negate;
    return Make(std::move(node));
}

TExpr MakeParts(TNode::TKind kind, std::vector<TExpr> parts)
{
    TNode node(kind);
    node.Parts = std::move(parts);
    return Make(std::move(node));
}

} // namespace

TExpr::TExpr(double number)
{
    TNode node(TNode::Number);
    node.Num = number;
    Node = std::make_shared<const TNode>(std::move(node));
}

// Without this overload a literal 0 would be ambiguous, as it converts equally well to double and
// to a null const char pointer.
TExpr::TExpr(int number) : TExpr(double(number))
{
}

TExpr::TExpr(const char *text) : TExpr(QString::fromUtf8(text))
{
}

TExpr::TExpr(const QString &text) : Node(MakeText(TNode::String, text).Node)
{
}

TExpr TExpr::operator[](const char *name) const
{
    return MakeParts(TNode::Member, {*this, TExpr(name)});
}

TExpr TExpr::At(const TExpr &key) const
{
    return MakeParts(TNode::Member, {*this, key});
}

TExpr TExpr::Call(const char *method, std::vector<TExpr> args) const
{
    // The object travels as Parts[0]; Emit separates it from the arguments again.
    args.insert(args.begin(), *this);
    return MakeText(TNode::CallMethod, QString::fromUtf8(method), std::move(args));
}

TExpr Var(const char *name)
{
    return MakeText(TNode::Variable, QString::fromUtf8(name));
}
TExpr Str(const QString &text)
{
    return TExpr(text);
}
TExpr Null()
{
    return Make(TNode(TNode::NullValue));
}
TExpr Undefined()
{
    return Make(TNode(TNode::UndefinedValue));
}
TExpr This()
{
    return Var("this");
}
TExpr Timer()
{
    return Make(TNode(TNode::GetTime));
}
TExpr TypeOf(const TExpr &value)
{
    return MakeParts(TNode::TypeOfValue, {value});
}

TExpr Bool(bool value)
{
    TNode node(TNode::Boolean);
    node.Num = value ? 1 : 0;
    return Make(std::move(node));
}

TExpr Call(const char *name, std::vector<TExpr> args)
{
    return MakeText(TNode::CallFunc, QString::fromUtf8(name), std::move(args));
}

TExpr New(const char *className, std::vector<TExpr> args)
{
    return MakeText(TNode::NewObj, QString::fromUtf8(className), std::move(args));
}

TExpr Array(std::vector<TExpr> items)
{
    return MakeParts(TNode::ArrayLit, std::move(items));
}

TExpr Object(std::vector<std::pair<QString, TExpr>> members)
{
    TNode node(TNode::ObjectLit);
    // Names and Parts grow together, since Emit pairs key i with value i.
    for (auto &[name, value] : members) {
        node.Names.append(name);
        node.Parts.push_back(value);
    }
    return Make(std::move(node));
}

// The body is only stored here and runs each time the literal is emitted, so whatever it captures
// by reference must still exist then.
TExpr Function(const QStringList &params, TScriptBody body)
{
    TNode node(TNode::FunctionLit);
    node.Names = params;
    node.Body = std::move(body);
    return Make(std::move(node));
}

TExpr Cond(const TExpr &test, const TExpr &ifTrue, const TExpr &ifFalse)
{
    return MakeParts(TNode::Conditional, {test, ifTrue, ifFalse});
}

TExpr operator+(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Add2, a, b);
}
TExpr operator-(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Subtract, a, b);
}
TExpr operator*(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Multiply, a, b);
}
TExpr operator/(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Divide, a, b);
}
TExpr operator%(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Modulo, a, b);
}
TExpr operator<(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Less2, a, b);
}
TExpr operator>(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Greater, a, b);
}
// TOp has no less-or-equal, so this becomes Not(a > b): 3 <= 3 tests 3 > 3, gets false and turns
// it into true.
TExpr operator<=(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Greater, a, b, false, true);
}
TExpr operator>=(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Less2, a, b, false, true);
}
TExpr operator==(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Equals2, a, b);
}
TExpr operator!=(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::Equals2, a, b, false, true);
}
TExpr Same(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::StrictEquals, a, b);
}
// C++ evaluates both operands here, which merely builds their trees; the short circuit lies in the
// jumps that Emit writes.
TExpr operator&&(const TExpr &a, const TExpr &b)
{
    return MakeParts(TNode::And, {a, b});
}
TExpr operator||(const TExpr &a, const TExpr &b)
{
    return MakeParts(TNode::Or, {a, b});
}
TExpr operator!(const TExpr &a)
{
    return MakeParts(TNode::NotValue, {a});
}
// TOp has no negation either, so -x becomes 0 - x.
TExpr operator-(const TExpr &a)
{
    return MakeBinary(TOp::Subtract, TExpr(0), a);
}
TExpr operator&(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::BitAnd, a, b);
}
TExpr operator|(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::BitOr, a, b);
}
TExpr operator<<(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::BitLShift, a, b);
}
TExpr operator>>(const TExpr &a, const TExpr &b)
{
    return MakeBinary(TOp::BitRShift, a, b);
}

// Arguments go on the stack last first, then their count.
void TScriptBlock::EmitArgs(const std::vector<TExpr> &args)
{
    // Call("f", {1, 2}) pushes 2, then 1, then the count 2, so the first argument lies nearest the
    // count. The code of the last argument therefore runs first, which matters when arguments have
    // side effects.
    for (auto it = args.rbegin(); it != args.rend(); ++it)
        Emit(*it);
    Asm.PushNumber(double(args.size()));
}

// Each case leaves exactly one value on the stack, whatever it used on the way. Statements and
// enclosing expressions count on that.
void TScriptBlock::Emit(const TExpr &value)
{
    const TNode &n = value.Get();
    switch (n.Kind) {
    case TNode::Number:
        Asm.PushNumber(n.Num);
        break;
    case TNode::String:
        Asm.PushString(n.Text);
        break;
    case TNode::Boolean:
        Asm.PushBool(n.Num != 0);
        break;
    case TNode::NullValue:
        Asm.PushNull();
        break;
    case TNode::UndefinedValue:
        Asm.PushUndefined();
        break;
    case TNode::Variable:
        Asm.PushString(n.Text);
        Asm.Emit(TOp::GetVariable);
        break;
    case TNode::Member:
        Emit(n.Parts[0]);
        Emit(n.Parts[1]);
        Asm.Emit(TOp::GetMember);
        break;
    case TNode::CallFunc:
        EmitArgs(n.Parts);
        Asm.PushString(n.Text);
        Asm.Emit(TOp::CallFunction);
        break;
    case TNode::CallMethod: {
        // CallMethod expects the name on top, the object beneath it, then the count and the
        // arguments, so the arguments go first and skip Parts[0].
        EmitArgs({n.Parts.begin() + 1, n.Parts.end()});
        Emit(n.Parts[0]);
        Asm.PushString(n.Text);
        Asm.Emit(TOp::CallMethod);
        break;
    }
    case TNode::NewObj:
        EmitArgs(n.Parts);
        Asm.PushString(n.Text);
        Asm.Emit(TOp::NewObject);
        break;
    case TNode::ArrayLit:
        EmitArgs(n.Parts);
        Asm.Emit(TOp::InitArray);
        break;
    case TNode::ObjectLit:
        for (size_t i = 0; i < n.Parts.size(); ++i) {
            Asm.PushString(n.Names[qsizetype(i)]);
            Emit(n.Parts[i]);
        }
        Asm.PushNumber(double(n.Parts.size()));
        Asm.Emit(TOp::InitObject);
        break;
    case TNode::FunctionLit: {
        Asm.BeginFunction(QString(), n.Names);
        // Shares the assembler, so whatever the body emits lands between BeginFunction and
        // EndFunction, which measures it.
        TScriptBlock body(Asm);
        n.Body(body);
        Asm.EndFunction();
        break;
    }
    case TNode::GetTime:
        Asm.Emit(TOp::GetTime);
        break;
    case TNode::TypeOfValue:
        Emit(n.Parts[0]);
        Asm.Emit(TOp::TypeOf);
        break;
    // The left operand goes first and lies beneath the right one: 5 - 3 pushes 5, then 3, and
    // Subtract takes the top value from the one below.
    case TNode::Binary:
        Emit(n.Parts[n.SwapOperands ? 1 : 0]);
        Emit(n.Parts[n.SwapOperands ? 0 : 1]);
        Asm.Emit(n.Op);
        if (n.NegateResult)
            Asm.Emit(TOp::Not);
        break;
    case TNode::And:
    case TNode::Or: {
        // Keep the left value when it decides the result; else drop it and
        // take the right one.
        const auto done = Asm.NewLabel();
        Emit(n.Parts[0]);
        // JumpIfTrue consumes what it tests, so it gets a copy. For 0 && x, Not turns the copy of
        // 0 into true and the jump keeps the 0; for 5 && x there is no jump, Pop removes the 5 and
        // x remains.
        Asm.Emit(TOp::PushDuplicate);
        if (n.Kind == TNode::And)
            Asm.Emit(TOp::Not);
        Asm.JumpIfTrue(done);
        Asm.Emit(TOp::Pop);
        Emit(n.Parts[1]);
        Asm.Bind(done);
        break;
    }
    case TNode::NotValue:
        Emit(n.Parts[0]);
        Asm.Emit(TOp::Not);
        break;
    case TNode::Conditional: {
        const auto otherwise = Asm.NewLabel();
        const auto done = Asm.NewLabel();
        Emit(n.Parts[0]);
        // The conditional branch jumps on true, so the test is inverted to skip the first outcome.
        // Just one outcome runs, which leaves one value.
        Asm.Emit(TOp::Not);
        Asm.JumpIfTrue(otherwise);
        Emit(n.Parts[1]);
        Asm.Jump(done);
        Asm.Bind(otherwise);
        Emit(n.Parts[2]);
        Asm.Bind(done);
        break;
    }
    }
}

void TScriptBlock::Set(const char *name, const TExpr &value)
{
    Asm.PushString(QString::fromUtf8(name));
    Emit(value);
    Asm.Emit(TOp::SetVariable);
}

void TScriptBlock::Local(const char *name, const TExpr &value)
{
    Asm.PushString(QString::fromUtf8(name));
    Emit(value);
    Asm.Emit(TOp::DefineLocal);
}

void TScriptBlock::SetMember(const TExpr &object, const QString &name, const TExpr &value)
{
    SetMemberAt(object, TExpr(name), value);
}

void TScriptBlock::SetMemberAt(const TExpr &object, const TExpr &key, const TExpr &value)
{
    Emit(object);
    Emit(key);
    Emit(value);
    Asm.Emit(TOp::SetMember);
}

void TScriptBlock::Do(const TExpr &value)
{
    Emit(value);
    // Emit left a value that nothing takes. Without Pop the stack would grow with each such
    // statement, and in a loop with each pass.
    Asm.Emit(TOp::Pop);
}

void TScriptBlock::If(const TExpr &test, const TScriptBody &then, const TScriptBody &otherwise)
{
    const auto elseLabel = Asm.NewLabel();
    const auto done = Asm.NewLabel();
    Emit(test);
    Asm.Emit(TOp::Not);
    Asm.JumpIfTrue(elseLabel);
    then(*this);
    // Without an else body no jump is needed, and both labels bind to the same position.
    if (otherwise)
        Asm.Jump(done);
    Asm.Bind(elseLabel);
    if (otherwise)
        otherwise(*this);
    Asm.Bind(done);
}

void TScriptBlock::While(const TExpr &test, const TScriptBody &body)
{
    const auto top = Asm.NewLabel();
    const auto done = Asm.NewLabel();
    // Bound before the test, so the jump back evaluates it afresh. The test also runs before the
    // first pass, so the body may not run at all.
    Asm.Bind(top);
    Emit(test);
    Asm.Emit(TOp::Not);
    Asm.JumpIfTrue(done);
    body(*this);
    Asm.Jump(top);
    Asm.Bind(done);
}

void TScriptBlock::Return(const TExpr &value)
{
    Emit(value);
    Asm.Emit(TOp::Return);
}

// The Return action takes a value from the stack, so a bare return supplies undefined.
void TScriptBlock::Return()
{
    Return(Undefined());
}

void TScriptBlock::GetUrl(const TExpr &url, const TExpr &window)
{
    // The URL goes first so that the window ends up on top, the order GetURL2 takes them in.
    Emit(url);
    Emit(window);
    Asm.GetUrl2();
}

void TScriptBlock::StopTimeline()
{
    Asm.Emit(TOp::Stop);
}

} // namespace playergen
