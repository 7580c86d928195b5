#pragma once
// Kind 312, the parallelepiped spanned at the corner point O (operand 0) by the three edges
// a (Q1 - P1), b (Q2 - P2) and c (Q3 - P3): P1 to Q3 are operands 1 to 6, the factors a, b and c
// texts 1 to 3, the face colour operand 7 (negative: 1). Its seven new vertices follow the eight
// points on every run. Messages, each with seven placeholders: 2 when a point does not exist, 1
// when a factor is no number (1 wins).

#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

int DoParallelepiped(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
