/*
 * Reads the file name straight from the dialog's name field when it holds a double quote, and
 * resolves it against the directory shown. accept then does one of three things with it: it moves
 * into a directory the name names, it refuses a missing file when opening, or it keeps the name in
 * whole_ for Chosen. Chosen returns that kept name ahead of the dialog's own selection. accept
 * clears whole_ first, so a name kept by an earlier acceptance never outlives a later one.
 */
#include "platform/whole_name_file_dialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/file_dialogs.h"
#include "platform/qt_text.h"

namespace platform {

WholeNameFileDialog::WholeNameFileDialog(QWidget* parent, const QString& title, std::string defaultExtension)
    : QFileDialog(parent, title), defaultExtension_(std::move(defaultExtension)) {}

std::optional<std::string> WholeNameFileDialog::QuotedName() const {
  // Found by the dialog's own object name. Where no such child exists, or its text has no quote,
  // the dialog reads the name its own way.
  const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (edit == nullptr || !edit->text().contains(QLatin1Char('"'))) return std::nullopt;
  return FileNameAsTyped(PathFromQString(directory().absolutePath()), PathFromQString(edit->text()),
                         defaultExtension_);
}

std::optional<std::string> WholeNameFileDialog::Chosen() const {
  if (result() != QDialog::Accepted) return std::nullopt;
  if (whole_) return whole_;
  if (selectedFiles().isEmpty()) return std::nullopt;
  return PathFromQString(selectedFiles().first());
}

void WholeNameFileDialog::accept() {
  whole_.reset();
  const std::optional<std::string> typed = QuotedName();
  if (!typed) {
    QFileDialog::accept();
    return;
  }
  const QFileInfo info(PathToQString(*typed));
  if (info.isDir()) {
    setDirectory(info.absoluteFilePath());
    return;
  }
  if (acceptMode() == QFileDialog::AcceptOpen && !info.isFile()) {
    // As the dialog says it of any name it cannot find, but of the name as typed.
    QMessageBox::warning(this, windowTitle(),
                         QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                             .arg(info.fileName()));
    return;
  }
  whole_ = typed;
  // QDialog::accept rather than QFileDialog::accept, so the typed name is not read again as a list
  // of quoted names.
  QDialog::accept();
}

}  // namespace platform
