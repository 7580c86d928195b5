#pragma once
// The standard open and save dialogs. The save dialog does not ask about overwriting: the program
// asks its own question.

#include <optional>
#include <string>

#include "platform/modal_responder.h"

namespace platform {

class FrameWindow;

std::optional<std::string> GetOpenFileName(FrameWindow* owner, FileDialogRequest request);
std::optional<std::string> GetSaveFileName(FrameWindow* owner, FileDialogRequest request);

// "desc|*.kv2|All|*.*" as the dialog's filter list, each pattern in both letter cases
// ("desc (*.kv2 *.KV2)"). Exposed for tests.
std::string QtFilterList(const std::string& filters);

// The file a name typed into the dialog in folder names: the name whole, whatever characters it
// holds (the dialog's own reading takes a name with double quotes for a list of quoted names),
// with the default extension added when the name has none. Exposed for tests.
std::string FileNameAsTyped(const std::string& folder, const std::string& typed, const std::string& defaultExtension);

}  // namespace platform
