#pragma once
// Colour and opacity steps whose effect a later step of the history overrides or undoes: found,
// and taken out of the history. The model a replay builds stays the same; the first step of the
// history always stays.
//
// Kinds: 381 face colour, 382 fill of a curve or surface, 383 every face one colour (and opaque),
// 384 opacity toggle (of a curve or surface when its flag byte is set, else of a face), 385 pen
// colour of a curve or surface, 386 every face transparent.

#include <cstddef>
#include <deque>

#include "kernel/construction_record.h"

namespace solid {

using StepList = std::deque<kernel::ConstructionRecord>;

// Whether a later step of the history makes step `at` useless: a face colour by a later colour of
// the same face (operand 0) or of every face; a fill or pen colour by a later one of the same
// element; "every face one colour" and "every face transparent" by a later one of their kind; the
// opacity toggle of a face by a later "every face transparent". The face, fill and pen colours
// qualify only with a negative operand 0.
bool IsSupersededStep(const StepList& steps, std::size_t at);

// Takes out every superseded step after the first; the number taken out. The steps keep their
// sequence numbers (the caller renumbers).
int RemoveSupersededSteps(StepList& steps);

// Takes out pairs of equal opacity toggles after the first step (kind 384, the same operand 0 and
// flag byte), each toggle paired with the next equal one, near or far. A face's toggles are not
// paired across a step that sets the opacity of every face ("every face one colour" or "every face
// transparent"): the second toggle then decides what the face shows. The number taken out.
int RemoveTogglePairs(StepList& steps);

// A mark holding the sequence number of the last step of a block (-1 for none), moved to where
// that step, or the last kept one before it, stands once the steps still carrying their old
// sequence numbers are numbered again.
int MarkAfterRemoval(const StepList& kept, int mark);

}  // namespace solid
