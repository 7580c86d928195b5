#pragma once
// The standard open and save dialog, but a name typed with double quotes in it names one file,
// whole. The dialog's own reading takes such a name for a list of quoted names ("a" "b" chooses
// a): saving, it would choose a file the user did not name, and opening, it reports the first of
// the quoted names missing while the file the whole name names is there.

#include <QFileDialog>
#include <optional>
#include <string>

namespace platform {

class WholeNameFileDialog : public QFileDialog {
 public:
  WholeNameFileDialog(QWidget* parent, const QString& title, std::string defaultExtension);

  // The file chosen: the typed name whole when it holds double quotes, else the dialog's choice;
  // none before the dialog was accepted.
  std::optional<std::string> Chosen() const;

  // A typed name with double quotes: saving, it is taken whole; opening, it is taken when it
  // names a file, and said missing by its whole name when it does not (the dialog stays open).
  void accept() override;

 private:
  // The file the typed name names when it holds double quotes.
  std::optional<std::string> QuotedName() const;

  std::string defaultExtension_;
  std::optional<std::string> whole_;
};

}  // namespace platform
