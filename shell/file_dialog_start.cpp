#include "shell/file_dialog_start.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace shell {

namespace {

// The folder of the last file written; empty until one is.
std::string& LastWrittenFolder() {
  static std::string folder;
  return folder;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

// The path made absolute against the current folder (where a relative name given to the program
// really lies); the path as it is when that fails.
std::filesystem::path Absolute(std::string_view path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  return error ? std::filesystem::path(path) : absolute.lexically_normal();
}

}  // namespace

void RememberWrittenFile(std::string_view path) {
  if (path.empty()) return;
  LastWrittenFolder() = Absolute(path).parent_path().string();
}

std::string FileDialogFolder(std::string_view fileName, bool named) {
  if (named) return Absolute(fileName).parent_path().string();
  const std::string& last = LastWrittenFolder();
  std::error_code error;
  if (!last.empty() && std::filesystem::is_directory(last, error)) return last;
  return HomeFolder();
}

std::string FileDialogStart(std::string_view fileName, bool named) {
  const std::string folder = FileDialogFolder(fileName, named);
  const std::string name = std::filesystem::path(fileName).filename().string();
  return folder == "/" ? folder + name : folder + "/" + name;
}

}  // namespace shell
