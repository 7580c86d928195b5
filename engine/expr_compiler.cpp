/*
 * Compiles an expression text into a value through a fixed order of passes. The text loses its
 * spaces, is uppercased and rewritten, then cut into one token per character; later passes fold
 * parameters, constants, point labels and numbers into value tokens, check the syntax, turn commas
 * into function separators, and bind operators into a tree that is evaluated. Tokens live in
 * tokens_ and nodes in nodes_, whose capacity is reserved once so node pointers stay valid while
 * the tree grows. Results are 0 or negative ValueKind codes for values, and positive expr_error
 * codes for failures.
 */
#include "engine/expr_compiler.h"

#include <algorithm>
#include <array>

#include "engine/expr_evaluator.h"
#include "kernel/constants.h"
#include "kernel/label_parsing.h"
#include "kernel/number_text.h"

namespace engine {

namespace {

// The pi/180 of [RAD]: the double-precision value widened.
constexpr Real kRadValue = static_cast<Real>(0.017453292519943295);
// Room for the point indices of one run of labels.
constexpr std::size_t kLabelIndexRoom = 255;

bool IsCapital(std::uint16_t c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(std::uint16_t c) { return c >= '0' && c <= '9'; }
bool IsLabelContinuation(std::uint16_t c) {
  return IsCapital(c) || IsDigit(c) || c == '\'' || c == '"' || c == '_';
}
bool IsValueOrClose(std::uint16_t c) { return c == code::kValue || c == code::kCloseParen; }
// The code 0 counts as an end alongside a close paren or a binary operator.
bool EndsOperand(std::uint16_t c) { return c == 0 || c == code::kCloseParen || IsBinaryOperator(c); }

// The separator a comma becomes inside the parentheses of a function with several arguments, 0
// for other functions.
std::uint16_t SeparatorOf(std::uint16_t function) {
  switch (function) {
    case code::kSlope: return code::kSlopeSeparator;
    case code::kEqn: return code::kEqnSeparator;
    case code::kMax: return code::kMaxSeparator;
    case code::kMin: return code::kMinSeparator;
    default: return 0;
  }
}

// The operators each binding level takes, tightest first.
bool InLevel(int level, std::uint16_t c) {
  // Level 1 takes every prefix operator except unary minus, which shares level 2 with power.
  switch (level) {
    case 1: return IsPrefixOperator(c) && c != code::kUnaryMinus;
    case 2: return c == code::kUnaryMinus || c == code::kPower;
    case 3: return c == code::kTimes || c == code::kDivide || c == code::kColonDivide;
    case 4: return c == code::kPlus || c == code::kMinus;
    default: return c == code::kMaxSeparator || c == code::kMinSeparator;
  }
}
constexpr int kBindingLevels = 5;
// Level 2 binds right to left, so 2^3^2 is 2^(3^2) = 512, and -2^2 binds the power first to give
// -4.
bool ScansRightToLeft(int level) { return level == 2; }

void ToUpperAscii(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

}  // namespace

// Maps the six parameter characters and the time code to slots 0 to 6 of settings.parameters.
int AnimationParameterIndex(std::uint16_t c) {
  switch (c) {
    case '#': return 0;
    case '$': return 1;
    case '@': return 2;
    case '&': return 3;
    case '%': return 4;
    case '?': return 5;
    case code::kTime: return 6;
    default: return -1;
  }
}

// Defaults: slot 0 is 2/3, slot 1 is 1/3, slots 2 to 5 are 0.5, and the time slot is 0.
std::array<AnimationParameter, kAnimationParameterCount> ExpressionSettings::DefaultParameters() {
  std::array<AnimationParameter, kAnimationParameterCount> p{};
  p[0].value = static_cast<Real>(2) / 3;
  p[1].value = static_cast<Real>(1) / 3;
  for (int i = 2; i < 6; ++i) p[static_cast<std::size_t>(i)].value = static_cast<Real>(0.5);
  p[6].value = 0;
  return p;
}

ExpressionCompiler::ExpressionCompiler(ExpressionContext& context) : context_(context) {
  // Reserving one node per token up front keeps the node pointers held by tokens and by parent
  // nodes valid, because NewNode never grows nodes_ beyond this.
  nodes_.reserve(ExprTokenArray::kCapacity);
}

int ExpressionCompiler::ParseNumber(std::string& text, Real& out) {
  ExprValue value;
  const int result = CompileExpression(text, value);
  // A field left empty or holding no number is not understood, whatever path the compiler found
  // that out on ("cannot save file" for an empty text means nothing in a dialog).
  if (result == expr_error::kEmptyText || result == expr_error::kNothingToDo) return expr_error::kCannotUnderstand;
  // Positive results are errors and are passed through; 0 or below is a value kind.
  if (result > 0) return result;
  // A point, vector or line has no one number to give.
  switch (static_cast<ValueKind>(-result)) {
    case ValueKind::kPoint:
    case ValueKind::kVector:
    case ValueKind::kLine:
    case ValueKind::kVerticalLine:
    case ValueKind::kUndefinedSlope:
      return expr_error::kCannotUnderstand;
    default:
      break;
  }
  out = value.x;
  return 0;
}

int ExpressionCompiler::CompileExpression(std::string& text, ExprValue& value) {
  value = {};
  if (text.empty()) return expr_error::kEmptyText;
  // The caller's text loses its spaces as well; every later pass works on the copy.
  std::erase(text, ' ');
  // '|' is refused in a non-Euclidean model before any other pass runs.
  if (text.find('|') != std::string::npos && context_.InNonEuclideanModel()) return expr_error::kCannotUnderstand;

  std::string work = text;
  ToUpperAscii(work);
  kernel::InsertSubscriptMarks(work);
  root_ = nullptr;
  if (const int e = ExpandUserFunctions(work, settings.user_functions)) return e;
  ReplaceMeasuringKeywords(work);
  StripOuterParens(work);
  if (const int e = RewriteSquares(work)) return e;
  if (const int e = Tokenize(work)) return e;
  if (const int e = CheckParens()) return e;
  ResolveParameters();
  ResolveConstants();
  if (const int e = ResolveLabels()) return e;
  if (const int e = ResolveNumbers()) return e;

  // Each hook or pass runs only when the one before it returned 0.
  int result = context_.CompileHook117(tokens_);
  if (result == 0) result = context_.CompileHook116(tokens_);
  if (result == 0) result = CheckSyntax();
  if (result == 0) result = ResolveCommas();
  if (result == 0) result = BuildTree();
  if (result == 0) {
    if (Evaluate(root_, context_.PixelsPerUnitX())) {
      value = root_->value;
      // A value's result is its kind negated.
      result = -static_cast<int>(root_->kind);
    } else {
      result = expr_error::kEvaluationFailed;
    }
  }
  FreeTree();
  return result;
}

int ExpressionCompiler::Tokenize(const std::string& text) {
  tokens_.Clear();
  if (text.size() > kMaxExpressionLength) return expr_error::kTooLong;
  if (text.empty()) return expr_error::kEmptyText;
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    // On a refused character the tokens are cleared, so no partial list is left behind.
    if (!IsAllowedCharacter(c)) {
      tokens_.Clear();
      return expr_error::kCannotUnderstand;
    }
    tokens_.PushBack(MakeToken(c));  // fits: the text is shorter than the array
  }
  return 0;
}

int ExpressionCompiler::CheckParens() const {
  int depth = 0;
  for (int i = 0; i < tokens_.size(); ++i) {
    if (tokens_[i].code == code::kOpenParen) ++depth;
    // Depth dropping below zero means a close comes before its open, as in ")(".
    if (tokens_[i].code == code::kCloseParen && --depth < 0) return expr_error::kMismatch;
  }
  return depth == 0 ? 0 : expr_error::kMismatch;
}

void ExpressionCompiler::ResolveParameters() {
  for (int i = 0; i < tokens_.size(); ++i) {
    const int p = AnimationParameterIndex(tokens_[i].code);
    if (p < 0) continue;
    // Each parameter character becomes a number token holding the parameter's current value.
    tokens_[i] = MakeValueToken({settings.parameters[static_cast<std::size_t>(p)].value, 0, 0}, ValueKind::kNumber);
  }
}

void ExpressionCompiler::ResolveConstants() {
  for (int i = 0; i < tokens_.size(); ++i) {
    Real constant;
    switch (tokens_[i].code) {
      case code::kPi: constant = kernel::Pi; break;
      case code::kPhi: constant = kernel::GoldenRatio; break;
      case code::kRad: constant = kRadValue; break;
      default: continue;
    }
    tokens_[i] = MakeValueToken({constant, 0, 0}, ValueKind::kNumber);
  }
}

int ExpressionCompiler::ResolveLabels() {
  std::array<std::uint16_t, kLabelIndexRoom> indices{};
  for (int i = 0; i < tokens_.size(); ++i) {
    if (!IsCapital(tokens_[i].code)) continue;
    int end = i + 1;
    while (end < tokens_.size() && IsLabelContinuation(tokens_[end].code)) ++end;
    std::string run;
    for (int k = i; k < end; ++k) run += static_cast<char>(tokens_[k].code);
    // LabelToIndex fills indices with point indices for the run and returns the last slot filled,
    // or a negative value when the run names no label.
    const int last = kernel::LabelToIndex(run, indices);
    // A run that names no label is refused rather than dropped: "1E200" would otherwise read as 1.
    if (last < 0) return expr_error::kCannotUnderstand;
    // count is capped at the run length, so no token past end is rewritten.
    const int count = std::min(last + 1, end - i);
    for (int k = 0; k < count; ++k) {
      tokens_[i + k].code = static_cast<std::uint16_t>(code::kLabelBase + indices[static_cast<std::size_t>(k)]);
    }
    // The first count tokens of the run become label codes, and the rest of the run is erased.
    tokens_.Erase(i + count, end);
    // i lands on the last label token, so the loop resumes just after the run.
    i += count - 1;
  }
  return 0;
}

int ExpressionCompiler::ResolveNumbers() {
  const auto in_number = [](std::uint16_t c) { return IsDigit(c) || c == '.'; };
  for (int i = 0; i < tokens_.size(); ++i) {
    if (!in_number(tokens_[i].code)) continue;
    int end = i + 1;
    while (end < tokens_.size() && in_number(tokens_[end].code)) ++end;
    std::string run;
    for (int k = i; k < end; ++k) run += static_cast<char>(tokens_[k].code);
    // The number is read whole or not at all: "1.2.3" and a lone "." are no numbers.
    if (std::count(run.begin(), run.end(), '.') > 1 || run == ".") return expr_error::kCannotUnderstand;
    // The run's first token carries the whole value and the rest are erased, so "12.5" becomes one
    // value token and i moves straight to the next token.
    tokens_[i] = MakeValueToken({kernel::StrToLD(run), 0, 0}, ValueKind::kNumber);
    tokens_.Erase(i + 1, end);
  }
  return 0;
}

int ExpressionCompiler::CheckSyntax() {
  if (tokens_.empty()) return expr_error::kNothingToDo;
  for (int i = 0; i < tokens_.size(); ++i) {
    const std::uint16_t c = tokens_[i].code;
    const std::uint16_t p = tokens_.CodeAt(i - 1);
    std::uint16_t n = tokens_.CodeAt(i + 1);
    // For example, "2PI" and "3(4)" become 2*PI and 3*(4). n is updated so that the current token
    // is checked against the inserted operator.
    if (IsValueOrClose(c) && (n == code::kValue || n == code::kOpenParen || IsFunctionCode(n))) {
      // A value directly before another operand multiplies it.
      if (!tokens_.Insert(i + 1, MakeToken(code::kTimes))) return expr_error::kTooLong;
      n = code::kTimes;
    }
    // A token is accepted when its class fits one of these neighbour patterns; any other
    // arrangement, such as two binary operators in a row, is refused.
    const bool accepted =
        (c == code::kOpenParen && IsOperandStarter(n) && (IsFunctionCode(p) || IsOperandPredecessor(p))) ||
        (c == code::kCloseParen && IsValueOrClose(p) && EndsOperand(n)) ||
        (c == code::kValue && IsOperandPredecessor(p) && EndsOperand(n)) ||
        (IsBinaryOperator(c) && IsValueOrClose(p) && IsOperandStarter(n)) ||
        (IsFunctionCode(c) && (p == code::kValue || IsOperandPredecessor(p)) && IsOperandStarter(n));
    if (!accepted) return expr_error::kInconsistentData;
  }
  return 0;
}

int ExpressionCompiler::ResolveCommas() {
  if (tokens_.empty()) return expr_error::kNothingToDo;
  for (int i = 0; i < tokens_.size(); ++i) {
    if (tokens_[i].code != code::kComma) continue;
    int depth = 0;
    // Walks back to the comma's unmatched open paren, skipping over nested pairs.
    int open = i - 1;
    for (; open >= 0; --open) {
      const std::uint16_t c = tokens_[open].code;
      if (c == code::kCloseParen) ++depth;
      if (c == code::kOpenParen && depth-- == 0) break;
    }
    // open < 1 covers both a comma outside any parentheses (-1) and a paren with no token before
    // it (0).
    if (open < 1) return expr_error::kCannotUnderstand;
    ExprToken& function = tokens_[open - 1];
    const std::uint16_t separator = SeparatorOf(function.code);
    if (separator == 0) return expr_error::kCannotUnderstand;
    tokens_[i].code = separator;
    // The function token counts its commas for the check below.
    ++function.commas;
  }
  // Each function of several arguments must have seen a comma, and exactly one for slope and eqn.
  // Its own token is then erased, so "MAX(2,3)" becomes "(2 separator 3)".
  for (int i = 0; i < tokens_.size(); ++i) {
    const std::uint16_t c = tokens_[i].code;
    if (SeparatorOf(c) == 0) continue;
    const bool one_comma_only = c == code::kSlope || c == code::kEqn;
    if (tokens_[i].commas == 0 || (one_comma_only && tokens_[i].commas != 1)) return expr_error::kCannotUnderstand;
    tokens_.Erase(i, i + 1);
    --i;
  }
  return 0;
}

ExprNode* ExpressionCompiler::NewNode(std::uint16_t c, const ExprValue& value, ValueKind kind) {
  if (nodes_.size() >= nodes_.capacity()) return nullptr;  // never: one node per token at most
  ExprNode& node = nodes_.emplace_back();
  node.code = c;
  node.value = value;
  node.kind = kind;
  return &node;
}

int ExpressionCompiler::BuildTree() {
  // First every value token gets a leaf node; root_ ends on the last leaf, which is the result
  // when the expression is a single value.
  for (int i = 0; i < tokens_.size(); ++i) {
    ExprToken& token = tokens_[i];
    if (token.code != code::kValue) continue;
    token.node = NewNode(token.code, token.value, token.kind);
    if (token.node == nullptr) return expr_error::kInconsistentData;
    root_ = token.node;
  }
  if (root_ == nullptr) return expr_error::kInconsistentData;

  // The first close paren and the nearest open before it enclose no other parentheses. Once bound,
  // the group's contents are one value token, and both parens are erased, innermost groups first.
  for (;;) {
    int close = 0;
    while (close < tokens_.size() && tokens_[close].code != code::kCloseParen) ++close;
    if (close == tokens_.size()) break;
    int open = close - 1;
    while (open >= 0 && tokens_[open].code != code::kOpenParen) --open;
    if (open < 0) return expr_error::kInconsistentData;
    int last = close - 1;
    // last is passed by reference and shrinks as BindGroup erases tokens, so the close paren sits
    // at last + 1 afterwards.
    if (const int e = BindGroup(open + 1, last)) return e;
    tokens_.Erase(last + 1, last + 2);
    tokens_.Erase(open, open + 1);
  }
  int last = tokens_.size() - 1;
  // The outermost level is bound last, over whatever tokens remain.
  if (const int e = BindGroup(0, last)) return e;
  // Anything left beside the one result has no place in the expression.
  return tokens_.size() == 1 && tokens_[0].node == root_ ? 0 : expr_error::kInconsistentData;
}

// Each level binds all of its operators before the next, looser level starts, so in 1+2*3 the
// product is bound first. BindOperator returns 0 after binding one operator, -1 when the level has
// none left, and a positive error otherwise.
int ExpressionCompiler::BindGroup(int first, int& last) {
  for (int level = 1; level <= kBindingLevels; ++level) {
    int result;
    while ((result = BindOperator(level, first, last)) == 0) {
    }
    if (result > 0) return result;
  }
  return 0;
}

int ExpressionCompiler::BindOperator(int level, int first, int& last) {
  int k = -1;
  if (ScansRightToLeft(level)) {
    for (int i = last; i >= first && k < 0; --i) {
      if (InLevel(level, tokens_[i].code)) k = i;
    }
  } else {
    for (int i = first; i <= last && k < 0; ++i) {
      if (InLevel(level, tokens_[i].code)) k = i;
    }
  }
  if (k < 0) return -1;

  // The operator token is copied because the erasures below shift tokens_.
  const ExprToken op = tokens_[k];
  ExprNode* node = NewNode(op.code, {}, op.kind);
  if (node == nullptr) return expr_error::kInconsistentData;
  // Every operator takes the operand on its right; a prefix operator takes only that one.
  if (k + 1 >= tokens_.size() || tokens_[k + 1].node == nullptr) return expr_error::kInconsistentData;
  node->right = tokens_[k + 1].node;
  tokens_.Erase(k + 1, k + 2);
  --last;
  if (IsBinaryOperator(op.code)) {
    if (k < 1 || tokens_[k - 1].node == nullptr) return expr_error::kInconsistentData;
    node->left = tokens_[k - 1].node;
    tokens_.Erase(k - 1, k);
    --last;
    // With the left operand erased, the operator has moved down to k - 1.
    --k;
  }
  // The operator's slot becomes a value token holding the new node, so looser operators see it as
  // an operand; root_ follows the latest node.
  tokens_[k].code = code::kValue;
  tokens_[k].node = node;
  root_ = node;
  return 0;
}

void ExpressionCompiler::FreeTree() {
  // Only node pointers and nodes are dropped; the tokens themselves remain until the next
  // Tokenize.
  for (int i = 0; i < tokens_.size(); ++i) tokens_[i].node = nullptr;
  nodes_.clear();
  root_ = nullptr;
}

}  // namespace engine
