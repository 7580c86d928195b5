// The open and save dialog as the program shows it, with a name typed that holds double quotes:
// it names one file, whole, opening as saving.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/whole_name_file_dialog.h"

namespace {

using platform::WholeNameFileDialog;

// The name Save As now saves whole: quotes, apostrophes and letters beyond ASCII (UTF-8).
const std::string kQuotedName = "W\xC3\xBCrfel \"x\" 'y' \xCF\x80.kv3";

class WholeNameDialog : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("kvdlg" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / kQuotedName) << "figure";
    std::ofstream(folder_ / "x.kv3") << "another";
    // A message box the dialog opens is read and closed, as a user would.
    closer_.setInterval(20);
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages_.push_back(box->text().toStdString());
        box->close();
      }
    });
    closer_.start();
  }
  void TearDown() override {
    closer_.stop();
    std::filesystem::remove_all(folder_);
  }

  // The dialog in the folder with the name typed, accepted as its button accepts it.
  std::optional<std::string> Accept(bool save, const std::string& typed) {
    WholeNameFileDialog dialog(nullptr, save ? "Save as" : "Open", "kv3");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDirectory(QString::fromStdString(folder_.string()));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(edit, nullptr);
    if (edit == nullptr) return std::nullopt;
    edit->setText(QString::fromUtf8(typed.c_str()));
    dialog.accept();
    return dialog.Chosen();
  }

  std::filesystem::path folder_;
  QTimer closer_;
  std::vector<std::string> messages_;
};

TEST_F(WholeNameDialog, ANameTypedWithDoubleQuotesOpensTheFileSavedUnderIt) {
  const std::string whole = (folder_ / kQuotedName).string();
  EXPECT_EQ(Accept(false, kQuotedName), whole);
  EXPECT_EQ(Accept(true, kQuotedName), whole);
  // Without its extension the name gets the dialog's own, as any typed name does.
  EXPECT_EQ(Accept(false, kQuotedName.substr(0, kQuotedName.size() - 4)), whole);
  EXPECT_TRUE(messages_.empty());
  // A plain name is the dialog's as ever.
  EXPECT_EQ(Accept(false, "x.kv3"), (folder_ / "x.kv3").string());
}

TEST_F(WholeNameDialog, AQuotedNameOfNoFileIsSaidMissingByItsWholeName) {
  // "x.kv3" exists: the dialog's own reading of the name would open that file instead.
  EXPECT_EQ(Accept(false, "Kugel \"x\".kv3"), std::nullopt);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Kugel \"x\".kv3"), std::string::npos) << messages_[0];
}

}  // namespace
