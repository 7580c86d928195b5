#pragma once
// Relabelling a point and swapping the labels of two points as steps of the history (kinds 120
// and 123), and the figure's texts that follow them. The commands only begin the step; the caller
// runs and commits it as every new step is (ExecuteNewStep), and the window renames the texts when
// the step is committed, whichever path made it (LabelRenamesOfStep), and notes them in the step.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/relabel_texts.h"
#include "engine/step_engine.h"

namespace engine {

// Begins the step that gives point a new label typed by the user: 0 when begun; 1 when the text
// is no label, 118 when another point carries it, -2 (silent) when it is the point's own label,
// with no step begun then.
int BeginRelabelPointTo(StepEngine& engine, int point, std::string typed);

// Begins the relabel-or-swap step of the label dialog: t1 names a point, t2 another point (the
// two labels are swapped) or a free label (the point is relabelled). 0 when begun; 2 when neither
// names a point, 9 when both name the same one, 1 when t2 is no label, with no step begun then.
int BeginRelabelOrSwap(StepEngine& engine, std::string t1, std::string t2);

// What a relabel or swap renames in texts, once the tables stand as it leaves them: a relabel its
// old label into its new one, a swap each of its two points' labels into the other's.
struct StepLabelRenames {
  std::string first;  // a relabel's old label; a swap's first point's label
  std::string second;
  bool swap = false;
  // The renames, viewing the labels above.
  std::vector<LabelRename> Pairs() const;
};
// None for a step of another kind, or one the tables do not stand as it leaves them (it was
// refused).
std::optional<StepLabelRenames> LabelRenamesOfStep(const ConstructionRecord& step, const FigureTables& tables);

// A relabel or swap made now keeps in its record which of the figure's texts it renamed and where,
// so that its Undo renames back exactly those, also in a figure saved and opened again: its flag
// byte says so, and its operands from 3 on hold three words for each text (its place among the
// figure's texts, RenamedTextCheck of the text as the step left it, and the mask of the labels it
// wrote there, RenameLabelsMarking), ended by a place that is none. A step of an earlier build
// keeps none: its Undo leaves the texts as they are.
inline constexpr std::uint8_t kKeepsRenamedTexts = 1;
struct RenamedText {
  std::uint16_t place = 0;
  std::uint16_t check = 0;
  std::uint16_t mask = 0;
};
// The texts a step can keep (a text past them is not kept, and stays as it is at such an Undo).
inline constexpr std::size_t kKeptRenamedTexts = 12;
std::uint16_t RenamedTextCheck(std::string_view text);
// Writes the first kKeptRenamedTexts of texts into the step, and its flag.
void KeepRenamedTexts(ConstructionRecord& step, std::span<const RenamedText> texts);
// What the step keeps; nothing for a step without the flag.
std::vector<RenamedText> KeptRenamedTexts(const ConstructionRecord& step);

}  // namespace engine
