/*
 * Shows the owner's colours as a palette in a window cut into 8 by 14 cells, and lets a click set
 * the colour index of one role. EditRole points the window at a role's index and at its opener.
 * DrawPalette draws into the first off-screen buffer, then only blits it until Redraw or EditRole
 * marks it stale. It also records the cell size that OnMouseDown uses to turn a click into Pick's
 * column and row. An accepted pick writes the index through the stored pointer, tells the owner
 * through ColorChanged, and shows or hides the RGB editor made in SetupWindow.
 */
#include "shell/col_win.h"

#include "shell/edit_rgb_dlg.h"
#include "platform/dc.h"
#include "resources/resource_library.h"

namespace shell {

namespace {
constexpr int kCellColumns = 8;
constexpr int kCellRows = 14;
constexpr int kGridTopRow = 2;  // grid row r lies at cell row r + 2
// The caption of the role edited: its string, or the text given for a role without one.
std::string RoleCaption(int captionId, const std::string& text) {
  return captionId >= 0 ? resources::LoadString(captionId, 255) : text;
}

}  // namespace

TColWin::TColWin(TPreWin* owner, std::string_view title) : TPreWin(owner, title), owner_(owner) {
  const int w = fileMsg.defaultSize;
  // 72/108 is two thirds: a default size of 540 gives the arguments 270, top + 40, 180 and 360.
  kernel::SetWinRect(fileMsg.placement, w / 2, fileMsg.defaultTop + 40, w / 3, w * 72 / 108, 0);
  preWin.roles[0] = kLightGreyIndex;
  fileMsg.defaultExtension = "COL";
  fileMsg.fileName.clear();
}

TColWin::~TColWin() = default;

void TColWin::SetupWindow() {
  TPreWin::SetupWindow();
  const kernel::WinPlacement& p = fileMsg.placement;
  MoveTo({p.x, p.y, p.width, p.height});
  SetMenu("COLWMENU");
  // The editor has to exist before TakeOwnerColors, which refreshes it only once it is created.
  rgbDialog_ = std::make_unique<TEditRGBDlg>(this);
  rgbDialog_->Create();
  TakeOwnerColors();
}

void TColWin::EditRole(int captionId, std::uint16_t* index, int roleKind, std::string_view title,
                       platform::Dialog* opener) {
  roleKind_ = roleKind;
  currentIndex_ = index;
  opener_ = opener;
  TakeOwnerColors();
  captionId_ = captionId;
  captionText_ = std::string(title.substr(0, 255));
  SetCaption(RoleCaption(captionId_, captionText_));
  // Asked again while open, perhaps behind another window, it comes to the front.
  if (opener != nullptr) {
    ShowForDialog(*opener);
  } else {
    Show();
    Raise();
  }
  fileMsg.hidden = 0;
  preWin.bufferValid[0] = kLevelStale;
  Invalidate();
}

void TColWin::TakeOwnerColors() {
  if (owner_) preWin.colors = owner_->preWin.colors;
  if (rgbDialog_ && rgbDialog_->IsCreated()) rgbDialog_->ShowRGB();
}

void TColWin::Paint(platform::DC& dc) { DrawPalette(dc); }

void TColWin::DrawPalette(platform::DC& dc) {
  if (UpdateClientSize() || !preWin.buffers[0]) RebuildBitmaps(0);
  if (preWin.bufferValid[0] == kLevelKept) {
    BlitBuffer(0, dc);
    return;
  }
  {
    std::unique_ptr<platform::DC> memory = preWin.buffers[0]->CreateDC();
    TPreWin::Paint(*memory);
    const int w = preWin.width / kCellColumns;
    const int h = preWin.height / kCellRows;
    cellWidth_ = w;
    cellHeight_ = h;
    // Grid row r lies at cell row r + 2 and column c at cell column c, and it holds colour (r - 1)
    // * 6 + c: r = 2 with c = 3 is colour 9.
    for (int c = 1; c <= kPaletteColumns; ++c)
      for (int r = 1; r <= kPaletteRows; ++r)
        FillRectangle(*memory, c * w, (r + kGridTopRow) * h, (c + 1) * w + 1, (r + kGridTopRow + 1) * h + 1,
                      (r - 1) * kPaletteColumns + c, false);
    // Colour 0 sits alone at cell column 1 of cell row 2, and the swatch of the current index
    // spans cell columns 3 and 4 of cell row 1.
    FillRectangle(*memory, w, 2 * h, 2 * w + 1, 3 * h + 1, 0, false);
    if (currentIndex_) FillRectangle(*memory, 3 * w, h, 5 * w, 2 * h, *currentIndex_, true);
  }
  BlitBuffer(0, dc);
  preWin.bufferValid[0] = kLevelKept;
  SetCaption(RoleCaption(captionId_, captionText_));
}

void TColWin::OnMouseDown(const platform::MouseEvent& e) {
  // Before the palette is drawn there are no cells to hit.
  if (!CellsKnown()) return;
  const int column = e.x / cellWidth_;
  const int row = e.y / cellHeight_;
  if (e.button == platform::MouseButton::Left) {
    Pick(column, row - kGridTopRow);
    return;
  }
  if (e.button != platform::MouseButton::Right || !currentIndex_) return;
  // The right button in cell row 1, cell columns 1 to 5, opens the editor, but never for colours 0
  // and 1.
  if (column > 0 && column < 6 && row == 1 && *currentIndex_ != 0 && *currentIndex_ != 1) {
    rgbDialog_->Show();
    rgbDialog_->closed = 0;
    rgbDialog_->ShowRGB();
  }
}

void TColWin::Pick(int column, int row) {
  // Columns 1 to 6 and rows 0 to 10 are accepted, and in row 0 only column 1 (colour 0). A click
  // in cell (4, 5) is grid row 3, so it gives index 2 * 6 + 4 = 16.
  if (!currentIndex_ || column <= 0 || column >= 7 || row < 0 || row >= 11) return;
  int index = 0;
  if (row == 0) {
    if (column != 1) return;
  } else {
    index = (row - 1) * kPaletteColumns + column;
  }
  *currentIndex_ = static_cast<std::uint16_t>(index);
  Redraw();
  if (owner_) owner_->ColorChanged(roleKind_);
  if (!rgbDialog_) return;
  // Colours 0 and 1 have no RGB editor, so it is hidden for them; any other index refreshes it.
  if (index == 0 || index == 1) {
    rgbDialog_->TDlg::Hide();
  } else {
    rgbDialog_->ShowRGB();
  }
}

void TColWin::CommitColor() {
  if (!currentIndex_ || !owner_) return;
  const int index = *currentIndex_;
  // Only an index inside the colour table is copied, yet the owner is told in every case.
  if (index < kernel::kColorCount) owner_->preWin.colors[index] = preWin.colors[index];
  owner_->ColorChanged(roleKind_);
}

void TColWin::Redraw() {
  preWin.bufferValid[0] = kLevelStale;
  Invalidate();
}

void TColWin::Hide() {
  if (rgbDialog_ && rgbDialog_->IsCreated()) rgbDialog_->TDlg::Hide();
  TPreWin::Hide();
}

void TColWin::OnOpenerClosed(const platform::Dialog& opener) {
  // A different dialog closing leaves the edit running.
  if (&opener != opener_) return;
  opener_ = nullptr;
  currentIndex_ = nullptr;
  Hide();
}

void TColWin::OnDestroy() {
  rgbDialog_.reset();
  TPreWin::OnDestroy();
}

}  // namespace shell
