#pragma once
// Relabelling a point and swapping the labels of two points as steps of the history (kinds 120
// and 123), and the figure's texts that follow them. The commands only begin the step; the caller
// runs and commits it as every new step is (ExecuteNewStep), and the window renames the texts when
// the step is committed, whichever path made it (LabelRenamesOfStep), and notes them in the step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/relabel_texts.h"
#include "engine/step_engine.h"
#include "engine/step_marks.h"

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

// A relabel or swap a command makes keeps in its record which of the figure's texts it renamed and
// where, so that its Undo renames back exactly those, also in a figure saved and opened again: its
// flag byte says so (the mark kKeepsRenamedTexts, engine/step_marks.h), and its operands from 3 on
// hold three words for each text (its place among the figure's texts, RenamedTextCheck of the text
// as the step left it, and the mask of the labels it wrote there, RenameLabelsMarking), ended by a
// place that is none. A step saved without the mark keeps none: its Undo leaves the texts as they
// are.
struct RenamedText {
  std::uint16_t place = 0;
  std::uint16_t check = 0;
  std::uint16_t mask = 0;
};
// The texts a step can keep one by one (KeptRenamedTexts).
inline constexpr std::size_t kKeptRenamedTexts = 12;
std::uint16_t RenamedTextCheck(std::string_view text);
// What the step keeps one by one; nothing for a step without the flag.
std::vector<RenamedText> KeptRenamedTexts(const ConstructionRecord& step);

// The figure's texts as the step sees them: every text in the order of the window's lists of texts,
// and how many each list holds.
inline constexpr std::size_t kFigureTextLists = 3;
struct FigureTextLists {
  std::span<const std::string> texts;
  std::array<std::size_t, kFigureTextLists> sizes{};
};
// A text a relabel or swap renamed: its place among the figure's texts, and how it read before and
// after the step.
struct TextRename {
  std::size_t place = 0;
  std::string before;
  std::string after;
  // Which of its labels the rename wrote (RenameLabelsMarking); none when that cannot be told.
  std::optional<std::uint16_t> mask;
};
// Renames the labels of the step in the figure's texts as they stand now: every text it changed.
// A text the new label would make too long stays as it is, counted in tooLong.
std::vector<TextRename> RenameStepLabels(const StepLabelRenames& renames, std::span<const std::string> texts,
                                         int& tooLong);
// Notes in the new step the texts it renamed. Besides the texts it keeps one by one, the step keeps
// (its parameters, flagged by parameter 0) how many texts it renamed, how many each list of texts
// held and a check of where the renamed ones stand and how they read: at its Undo it finds every one
// of them again, those it does not keep one by one as the texts that read as its rename of the text
// with each of its new labels put back. The texts that do not read so are kept one by one first; a
// step that renamed more of them than it can keep keeps only those.
void KeepRenamedTexts(ConstructionRecord& step, const StepLabelRenames& renames, std::span<const TextRename> renamed,
                      const FigureTextLists& lists);
// The texts a step read from a figure file renamed, as they read now (lists), with how they read
// before it: all of them when the step found them again (the figure's texts are still as it left
// them), else those it keeps one by one that still read as it left them.
std::vector<TextRename> TextsRenamedByReadStep(const ConstructionRecord& step, const StepLabelRenames& renames,
                                               const FigureTextLists& lists);

}  // namespace engine
