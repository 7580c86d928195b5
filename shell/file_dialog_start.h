#pragma once
// Where the file dialogs start. A figure with a file starts beside its file; an unnamed figure in
// the folder of the last figure saved or export written in this run (while that folder exists),
// else in the home folder: never in the folder the program happened to be started from.

#include <string>
#include <string_view>

namespace shell {

// Remembers the folder of a file the program has just written.
void RememberWrittenFile(std::string_view path);

// The folder a window's dialogs start in (without a closing '/'): that of a named figure's file,
// made absolute; for an unnamed figure the folder of the last file written while it exists, else
// the home folder.
std::string FileDialogFolder(std::string_view fileName, bool named);

// The path a dialog about the window's file offers: its name (for an unnamed figure its title) in
// FileDialogFolder.
std::string FileDialogStart(std::string_view fileName, bool named);

}  // namespace shell
