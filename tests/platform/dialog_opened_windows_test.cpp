// A window a dialog opens while the dialog waits for its answer (a colour or help window): it
// takes the clicks the window system delivers, and hears when the dialog has gone.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/frame_window_impl.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"

namespace {

using namespace platform;

constexpr int kOpenButton = 300;

const char* kOpenerScript = R"(DIALOG OPENERTEST 120 40 "opener"
  BUTTON 300 5 5 40 14 "open"
  DEFBUTTON 1 50 5 30 14 "OK"
  BUTTON 2 85 5 30 14 "Cancel"
END
)";

class ClickedWindow : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  int presses = 0;
  int openerClosed = 0;

 protected:
  void OnMouseDown(const MouseEvent&) override { ++presses; }
  void OnOpenerClosed(const Dialog&) override { ++openerClosed; }
};

// Its button "open" shows the window, for the dialog or plainly.
class OpeningDialog : public Dialog {
 public:
  OpeningDialog(FrameWindow* owner, FrameWindow& window, bool forDialog)
      : Dialog(owner, "OPENERTEST"), window_(window), forDialog_(forDialog) {}

 protected:
  bool OnCommand(int id) override {
    if (id != kOpenButton) return Dialog::OnCommand(id);
    if (forDialog_) {
      window_.ShowForDialog(*this);
    } else {
      window_.Show();
    }
    return true;
  }

 private:
  FrameWindow& window_;
  bool forDialog_;
};

TEST(DialogOpenedWindows, AWindowShownForAWaitingDialogTakesClicksAndHearsTheDialogGo) {
  ASSERT_FALSE(resources::AddResourceScriptForTesting(kOpenerScript));
  ASSERT_EQ(CurrentModalResponder(), nullptr);
  struct Case {
    bool forDialog;
    int presses;  // the click reaches the window
    int openerClosed;
  };
  // Shown plainly, the window is held back by the waiting dialog like every other window.
  for (const Case& c : {Case{true, 1, 1}, Case{false, 0, 0}}) {
    FrameWindow figure(nullptr, "figure");
    figure.MoveTo({100, 100, 300, 200});
    figure.Show();
    auto* window = new ClickedWindow(&figure, "colours");
    window->MoveTo({450, 100, 160, 160});
    OpeningDialog dialog(&figure, *window, c.forDialog);
    QTimer::singleShot(0, [&] {
      dialog.PressButton(kOpenButton);
      EXPECT_TRUE(window->IsVisible());
      QTest::mouseClick(NativeWidget(window)->windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
      dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(window->presses, c.presses) << c.forDialog;
    EXPECT_EQ(window->openerClosed, c.openerClosed) << c.forDialog;
    // Standing on its own again, the window takes clicks once the dialog is gone.
    QTest::mouseClick(NativeWidget(window)->windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(window->presses, c.presses + 1) << c.forDialog;
    figure.Destroy();
  }
}

}  // namespace
