#pragma once
// The history piece of a figure file: a signed 16-bit count, then each step as its 278-byte
// record image.
//
// Every figure file this program writes keeps, besides, the revision of the program that wrote it
// in a header word the files of the original layout hold 0 in and their readers skip (word 5 of
// the 2-D, 3-D and spherical files). It is read with the head, before the history: a file without
// it (0) was written before steps kept their revision in their records, whose link bytes may hold
// anything, and every step read from it is unrevised; in a file with it, each step's own revision
// stands. A file or a step of a revision past this program's was written by a later program, whose
// rules this one does not know: it is not read, so that a save can never write this program's
// revision over steps it would replay by other rules. A step of a revision past its file's is in no
// file a program wrote.

#include <cstdint>
#include <deque>

#include "engine/step_kinds.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"

namespace engine {

// The header word of the file revision in each figure file that holds a history, and the word a
// file written now keeps there.
inline constexpr int kFileRevisionWord = 5;
inline constexpr std::uint16_t kNoFileRevision = 0;
inline constexpr std::uint16_t kFileRevision = kernel::kCurrentStepRevision;

void WriteHistory(kernel::ByteWriter& writer, const std::deque<kernel::ConstructionRecord>& steps);

// Reads the piece into steps (which the caller passes empty and swaps in on success), numbering
// the steps 0, 1, 2 ... in file order. 0 when read; 6 ("inconsistent data") when the piece ends
// early or a step's revision is past the file's; 1 ("cannot understand") when a step's operands do
// not fit its kind; 8 ("incompatible versions!") when the file's revision or a step's is past
// kernel::kCurrentStepRevision. A count of 0 or below is an empty history. The steps are checked
// against the layouts of the window kind. In a file whose revision word is kNoFileRevision every
// step is kernel::kUnrevisedStep.
int ReadHistory(kernel::ByteReader& reader, std::deque<kernel::ConstructionRecord>& steps, std::uint16_t fileRevision,
                StepLayouts layouts = StepLayouts::kPlane);

// Whether a file's revision word names a revision past this program's.
inline bool PastProgramRevision(std::uint16_t fileRevision) { return fileRevision > kernel::kCurrentStepRevision; }

// What a figure reader answers for ReadHistory's result: 0, 8 ("incompatible versions!") as it
// stands, and 11 ("cannot open file") for any fault of the piece.
int HistoryReadResult(int code);

// Numbers the steps 0, 1, 2 ... in order.
void RenumberHistory(std::deque<kernel::ConstructionRecord>& steps);

}  // namespace engine
