#pragma once

// A small structured layer over the AVM1 assembler, so that the player reads
// like the script it is: expressions are trees built with C++ operators and
// compiled onto the stack machine; statements are emitted in order into a
// TScriptBlock.
//
//   b.Local("r", (Var("c") >> 16) & 255);
//   b.If(Var("r") > 128, [&](TScriptBlock &then) { then.Return(Str("light")); });
//
// A plain C string is a string literal; variables are Var("name"). Numbers
// convert implicitly.

#include "Avm1Assembler.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace playergen
{

class TScriptBlock;
using TScriptBody = std::function<void(TScriptBlock &)>;

class TExpr
{
  public:
    TExpr(double number);
    TExpr(int number);
    TExpr(const char *text);
    TExpr(const QString &text);

    // obj["name"] and obj.At(index): member access.
    TExpr operator[](const char *name) const;
    TExpr At(const TExpr &key) const;
    // obj.Call("method", {args}): a method call with obj as `this`.
    TExpr Call(const char *method, std::vector<TExpr> args = {}) const;

    struct TNode;
    explicit TExpr(std::shared_ptr<const TNode> node) : Node(std::move(node)) {}
    const TNode &Get() const { return *Node; }

  private:
    std::shared_ptr<const TNode> Node;
};

TExpr Var(const char *name);
TExpr Str(const QString &text);
TExpr Bool(bool value);
TExpr Null();
TExpr Undefined();
TExpr This();
// A call of the function stored in the variable `name`.
TExpr Call(const char *name, std::vector<TExpr> args = {});
TExpr New(const char *className, std::vector<TExpr> args = {});
TExpr Array(std::vector<TExpr> items);
TExpr Object(std::vector<std::pair<QString, TExpr>> members);
TExpr Function(const QStringList &params, TScriptBody body);
TExpr Timer(); // getTimer(): milliseconds since the movie started
TExpr TypeOf(const TExpr &value);
TExpr Cond(const TExpr &test, const TExpr &ifTrue, const TExpr &ifFalse);

TExpr operator+(const TExpr &a, const TExpr &b);
TExpr operator-(const TExpr &a, const TExpr &b);
TExpr operator*(const TExpr &a, const TExpr &b);
TExpr operator/(const TExpr &a, const TExpr &b);
TExpr operator%(const TExpr &a, const TExpr &b);
TExpr operator<(const TExpr &a, const TExpr &b);
TExpr operator>(const TExpr &a, const TExpr &b);
TExpr operator<=(const TExpr &a, const TExpr &b);
TExpr operator>=(const TExpr &a, const TExpr &b);
TExpr operator==(const TExpr &a, const TExpr &b); // ==, with conversions
TExpr operator!=(const TExpr &a, const TExpr &b);
TExpr Same(const TExpr &a, const TExpr &b);       // ===
TExpr operator&&(const TExpr &a, const TExpr &b); // short-circuit
TExpr operator||(const TExpr &a, const TExpr &b);
TExpr operator!(const TExpr &a);
TExpr operator-(const TExpr &a);
TExpr operator&(const TExpr &a, const TExpr &b);
TExpr operator|(const TExpr &a, const TExpr &b);
TExpr operator<<(const TExpr &a, const TExpr &b);
TExpr operator>>(const TExpr &a, const TExpr &b);

class TScriptBlock
{
  public:
    explicit TScriptBlock(TAvm1Assembler &assembler) : Asm(assembler) {}

    // Sets a variable through the scope chain (a timeline variable at the top).
    void Set(const char *name, const TExpr &value);
    // Declares a variable local to the function being defined.
    void Local(const char *name, const TExpr &value);
    // obj[name] = value.
    void SetMember(const TExpr &object, const QString &name, const TExpr &value);
    void SetMemberAt(const TExpr &object, const TExpr &key, const TExpr &value);
    // Evaluates for its effect and drops the result.
    void Do(const TExpr &value);
    void If(const TExpr &test, const TScriptBody &then, const TScriptBody &otherwise = {});
    void While(const TExpr &test, const TScriptBody &body);
    void Return(const TExpr &value);
    void Return();
    // getURL(url, window).
    void GetUrl(const TExpr &url, const TExpr &window);
    void StopTimeline();

    // Compiles an expression, leaving its value on the stack.
    void Emit(const TExpr &value);

  private:
    void EmitArgs(const std::vector<TExpr> &args);

    TAvm1Assembler &Asm;
};

} // namespace playergen
