/*
 * Shows the open and save dialogs for a window. GetOpenFileName and GetSaveFileName set the save
 * flag and pass the request to Run. Run lets a current modal responder answer in place of the
 * dialog. Otherwise it sets up a WholeNameFileDialog with filters from QtFilterList, the initial
 * folder and file, and the default suffix, and returns the dialog's Chosen name.
 */
#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/frame_window_impl.h"
#include "platform/keyboard_return.h"
#include "platform/qt_text.h"
#include "platform/whole_name_file_dialog.h"

namespace platform {
namespace {

// Empty parts between two separators are kept, but a trailing empty part is not: "a||b|" gives
// "a", "", "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

QString BothCases(const QString& pattern) {
  const QString lower = pattern.toLower();
  const QString upper = pattern.toUpper();
  // A pattern with no letters, such as "*", stays single instead of being repeated.
  return lower == upper ? lower : lower + " " + upper;
}

std::optional<std::string> Run(FrameWindow* owner, FileDialogRequest request) {
  if (ModalResponder* responder = CurrentModalResponder()) return responder->AnswerFileDialog(request);
  WholeNameFileDialog dialog(NativeWidget(owner), ToQString(request.title), request.defaultExtension);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QStringList filters = QString::fromStdString(QtFilterList(request.filters)).split(";;", Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1; 0, or a number past the last filter, leaves the dialog's own choice
  // in place.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.initialPath.empty()) {
    const QFileInfo info(PathToQString(request.initialPath));
    // A folder opens as it is; any other path opens in its parent folder with its name
    // preselected.
    if (info.isDir()) {
      dialog.setDirectory(info.absoluteFilePath());
    } else {
      dialog.setDirectory(info.absolutePath());
      dialog.selectFile(info.fileName());
    }
  }
  const KeyboardComesBack keyboard;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace

std::string QtFilterList(const std::string& filters) {
  const std::vector<std::string> parts = Split(filters, '|');
  QStringList list;
  // Entries come in description and pattern pairs, and a last description without patterns is
  // dropped: "desc|*.kv2|All|*.*" gives "desc (*.kv2 *.KV2);;All (*)".
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const std::string& pattern : Split(parts[i + 1], ';'))
      patterns << (pattern == "*.*" || pattern == "*" ? QString("*") : BothCases(QString::fromStdString(pattern)));
    list << QString::fromStdString(parts[i]) + " (" + patterns.join(' ') + ")";
  }
  return list.join(";;").toStdString();
}

std::string FileNameAsTyped(const std::string& folder, const std::string& typed, const std::string& defaultExtension) {
  std::string path = !typed.empty() && typed.front() == '/' ? typed : folder + "/" + typed;
  // The path always holds a slash here, so nameStart is just past the last one. A dot that is only
  // in the folder, as in "/a.b/c", or that leads the name, as in ".rc", counts as no extension.
  const std::size_t nameStart = path.rfind('/') + 1;
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > nameStart;
  if (!defaultExtension.empty() && !hasExtension) path += "." + defaultExtension;
  return path;
}

std::optional<std::string> GetOpenFileName(FrameWindow* owner, FileDialogRequest request) {
  // The save flag is set here, whatever the caller passed.
  request.save = false;
  return Run(owner, std::move(request));
}

std::optional<std::string> GetSaveFileName(FrameWindow* owner, FileDialogRequest request) {
  request.save = true;
  return Run(owner, std::move(request));
}

}  // namespace platform
