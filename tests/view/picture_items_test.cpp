// Pasted pictures: the figure-file piece, the size a pasted picture takes, pasting, the picture
// dialog's actions, ties, dragging, and drawing from the played bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture_window.h"
#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "support/isolated_folders.h"
#include "view/meta_dlg.h"
#include "view/picture_item.h"

using namespace view;
using kernel::Real;
using platform::IDCANCEL;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {

// The colour the pictures' own drawing is expected to show in the pixel checks below.
constexpr platform::Color kBlue{0, 0, 255};
// Fills the target bitmaps before drawing, so any pixel still red was left untouched by the draw.
constexpr platform::Color kRed{255, 0, 0};

// The result of MakePicture is dereferenced straight away, so a metafile it refuses would end the
// test at once. The world rectangle is x1..x2 across and y1..y2 up, and tie defaults to -1, the
// value the untied pictures in these tests carry.
PictureItem Picture(int w, int h, Real x1, Real x2, Real y1, Real y2, std::int32_t tie = -1) {
  PictureItem p = *MakePicture(BlueMetafile(w, h));
  p.x1 = x1;
  p.x2 = x2;
  p.y1 = y1;
  p.y2 = y2;
  p.tie = tie;
  return p;
}

// The bytes WritePictures gives for a list: the reference that both round trips and unchanged
// lists are compared against.
kernel::Bytes Piece(const std::vector<PictureItem>& pictures) {
  kernel::ByteWriter out;
  WritePictures(out, pictures);
  return out.Take();
}

// Messages are string resources counted from 400: Message(5) answers a paste with no picture on
// the clipboard, and Message(6) answers a refused size.
std::string Message(int n) { return resources::LoadString(400 + n); }

class Pictures : public IsolatedFolders {};

}  // namespace

TEST(PicturePiece, RoundTripsWithTheMetafileBytesIdentical) {
  std::vector<PictureItem> written{Picture(40, 20, -1, 1, -0.5L, 0.5L), Picture(30, 30, 0.25L, 2, 1, 3, 7)};
  written[1].transparent = 0;
  const kernel::Bytes piece = Piece(written);
  // Two count bytes, then for each picture four 10-byte reals (40), one byte, a 40-byte tie block
  // and a 4-byte metafile size, then the metafile itself.
  ASSERT_EQ(piece.size(), 2 + 2 * (40 + 1 + 40 + 4) + written[0].metafile->bytes().size() +
                              written[1].metafile->bytes().size());
  EXPECT_EQ(piece[0], 0xFE);  // minus the count
  EXPECT_EQ(piece[1], 0xFF);

  // Reading must use up exactly the bytes written; AtEnd catches a reader that stops short.
  kernel::ByteReader in(piece);
  std::vector<PictureItem> read;
  ASSERT_TRUE(ReadPictures(in, read));
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Ids are not in the piece: the reader numbers the pictures by their position, 0 and 1 here.
    EXPECT_EQ(read[i].id, static_cast<int>(i));
    EXPECT_EQ(read[i].metafile->bytes(), written[i].metafile->bytes());
    EXPECT_EQ(read[i].x1, written[i].x1);
    EXPECT_EQ(read[i].x2, written[i].x2);
    EXPECT_EQ(read[i].y1, written[i].y1);
    EXPECT_EQ(read[i].y2, written[i].y2);
    EXPECT_EQ(read[i].tie, written[i].tie);
    EXPECT_EQ(read[i].transparent, written[i].transparent);
  }
  // Written again, the piece is the same bytes.
  EXPECT_EQ(Piece(read), piece);
  // No pictures: just the count.
  EXPECT_EQ(Piece({}), (kernel::Bytes{0, 0}));
}

// A count of +2 marks the older layout with no tie blocks: each picture is four reals, a byte, a
// 4-byte size and the metafile. The reals are v + i, so picture 1 gets x1 = -1 + 1 = 0, x2 = 2, y1
// = -1 and y2 = 2 + 1 = 3.
TEST(PicturePiece, APositiveCountReadsUntiedPicturesWithoutTieBlocks) {
  const kernel::Bytes metafile = BlueMetafile(10, 10);
  kernel::ByteWriter out;
  out.I16(2);
  for (int i = 0; i < 2; ++i) {
    for (Real v : {Real(-1), Real(1), Real(-2), Real(2)}) out.Real80(v + i);
    out.U8(0);
    out.U32(static_cast<std::uint32_t>(metafile.size()));
    out.Raw(metafile);
  }
  const kernel::Bytes piece = out.Take();
  kernel::ByteReader in(piece);
  std::vector<PictureItem> read;
  ASSERT_TRUE(ReadPictures(in, read));
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].id, 1);
  EXPECT_EQ(read[1].tie, kPictureUntied);
  EXPECT_EQ(read[1].x1, 0);
  EXPECT_EQ(read[1].y2, 3);
  EXPECT_EQ(read[1].metafile->bytes(), metafile);
}

// sizeAt = 2 + 40 + 1 + 40 = 83 is where the first picture's 4-byte metafile size starts, after
// the count, the reals, the byte and the tie block.
TEST(PicturePiece, DamagedPiecesAreRefusedAndTheListStays) {
  const kernel::Bytes good = Piece({Picture(10, 10, 0, 1, 0, 1)});
  const std::size_t sizeAt = 2 + 40 + 1 + 40;
  struct Case {
    const char* what;
    kernel::Bytes piece;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  // 50 bytes end inside the 83 bytes that come before the size.
  cases.push_back({"cut in the fixed part", kernel::Bytes(good.begin(), good.begin() + 50)});
  cases.push_back({"cut in the metafile", kernel::Bytes(good.begin(), good.end() - 1)});
  kernel::Bytes beyond = good;
  beyond[sizeAt + 3] = 0x7F;  // a size far beyond the bytes left
  cases.push_back({"size beyond the data", beyond});
  kernel::Bytes huge = good;
  for (int i = 0; i < 4; ++i) huge[sizeAt + i] = 0xFF;
  cases.push_back({"size 2^32 - 1", huge});
  kernel::Bytes notMetafile = good;
  notMetafile[sizeAt + 4] ^= 0xFF;  // the header record's type
  cases.push_back({"data not a metafile", notMetafile});

  // For each damaged piece, the failed read must leave the window's one existing picture byte for
  // byte as it was, so a read that fails part way must not touch the list.
  for (const Case& c : cases) {
    PictureWindow w;
    w.pictures.push_back(Picture(20, 20, -1, 0, -1, 0));
    const kernel::Bytes before = Piece(w.pictures);
    kernel::ByteReader in(c.piece);
    EXPECT_FALSE(w.ReadPictures(in)) << c.what;
    kernel::ByteWriter after;
    w.WritePictures(after);
    EXPECT_EQ(after.bytes(), before) << c.what;
    w.Destroy();
  }
}

// The room left is the client size minus the click point. From (301, 10) only 401 - 301 = 100
// pixels remain across, so 200 x 100 becomes 100 x 50. From (351, 281) the room is 50 x 20, and
// the height is the tighter limit, giving 40 x 20.
TEST(PastedPictureSize, KeepsItsSizeOrShrinksInProportionToFitFromTheClickPoint) {
  // 960 pixels over 254 mm: the frame 5292 x 2646 (0.01 mm) is 200 x 100 pixels.
  platform::DeviceCaps screen;
  screen.widthPixels = screen.heightPixels = 960;
  screen.widthMm = screen.heightMm = 254;
  const platform::Rect frame{0, 0, 5292, 2646};
  const platform::SizeI client{401, 301};
  struct Case {
    platform::PointI at;
    platform::SizeI size;
  };
  const Case cases[] = {
      {{10, 10}, {200, 100}},    // fits
      {{301, 10}, {100, 50}},    // too wide
      {{10, 251}, {100, 50}},    // too high
      {{351, 281}, {40, 20}},    // both, near the lower right
      {{400, 300}, {1, 1}},      // at the last pixel
  };
  for (const Case& c : cases) {
    const platform::SizeI size = PastedPictureSize(frame, screen, c.at, client);
    EXPECT_EQ(size, c.size) << c.at.x << "," << c.at.y;
  }
}

// Text alone on the clipboard is not a picture: the message is shown and the list stays empty.
TEST_F(Pictures, PastingNearTheLowerRightFitsTheClientAreaAndAnEmptyClipboardSaysSo) {
  PictureWindow w;
  {
    ScriptedResponder script;
    script.AnswerMessage(IDOK);
    platform::CopyTextToClipboard("no picture");
    w.PastePicture(100, 100);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{Message(5)});
    EXPECT_TRUE(w.pictures.empty());
  }
  const kernel::Bytes metafile = BlueMetafile(400, 200);
  ASSERT_TRUE(platform::CopyMetafileToClipboard(metafile));
  // Cleared here so that the check below shows the paste itself marks the figure as modified.
  w.fileMsg.modified = 0;
  // The 400 x 200 metafile pasted at (300, 250) is too big for the room left and must shrink,
  // keeping its 2:1 shape; the second paste at (10, 10) gets the next id.
  w.PastePicture(300, 250);
  w.PastePicture(10, 10);
  ASSERT_EQ(w.pictures.size(), 2u);
  const PictureItem& p = w.pictures[0];
  EXPECT_EQ(p.id, 0);
  EXPECT_EQ(w.pictures[1].id, 1);
  EXPECT_EQ(p.tie, kPictureUntied);
  EXPECT_EQ(p.transparent, 1);
  EXPECT_EQ(p.metafile->bytes(), metafile);
  EXPECT_EQ(w.fileMsg.modified, 1);
  // Its upper left corner is the click point; it ends inside the client area, two to one.
  EXPECT_EQ(w.XToScreen(p.x1), 300);
  // y2 is the top edge, because world y grows upward while screen y grows downward.
  EXPECT_EQ(w.YToScreen(p.y2), 250);
  const int right = w.XToScreen(p.x2);
  const int bottom = w.YToScreen(p.y1);
  EXPECT_LE(right, w.mapping.width);
  EXPECT_LE(bottom, w.mapping.height);
  EXPECT_NEAR(right - 300, 2 * (bottom - 250), 1);
  w.Destroy();
}

// The dialog's size is taken in centimetres: 0.09 cm is below a millimetre. 0.3937007874 turns
// centimetres into inches, and dpi turns those into pixels.
TEST_F(Pictures, TheDialogRefusesASizeBelowAMillimetreAndResizesAboutTheUpperLeftCorner) {
  PictureWindow w;
  w.pictures.push_back(Picture(20, 20, -2, 0, -1, 1));
  const int dpi = w.GetDC()->GetDeviceCaps().dpiX;
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      d.CheckItem(kPictureSizeCheck, true);
      d.SetItemText(kPictureWidthEdit, "0.09");
      d.SetItemText(kPictureHeightEdit, "2");
      d.PressButton(IDOK);  // refused: the dialog stays
      d.PressButton(IDCANCEL);
    });
    script.AnswerMessage(IDOK);
    // The click falls inside the picture at -2..0 by -1..1, so the picture's dialog opens and
    // nothing is pasted.
    w.PastePicture(w.XToScreen(-1), w.YToScreen(0));
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_EQ(script.Messages(), std::vector<std::string>{Message(6)});
    // The refused size leaves the right edge where it was.
    EXPECT_EQ(w.pictures[0].x2, 0);
  }
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      d.CheckItem(kPictureSizeCheck, true);
      d.CheckItem(kPictureTransparentCheck, false);
      d.SetItemText(kPictureWidthEdit, "1");
      d.SetItemText(kPictureHeightEdit, "0.5");
      d.PressButton(IDOK);
    });
    // The new size is accepted and is measured from the upper left corner (x1, y2), which stays
    // put. At 96 dpi, 1 cm is about 37.8 pixels, which at 0.02 units per pixel gives x2 of about
    // -2 + 0.756.
    w.PastePicture(w.XToScreen(-1), w.YToScreen(0));
    EXPECT_TRUE(script.Unexpected().empty());
  }
  const PictureItem& p = w.pictures[0];
  EXPECT_EQ(p.x1, -2);
  EXPECT_EQ(p.y2, 1);
  EXPECT_NEAR(static_cast<double>(p.x2), -2 + 0.3937007874 * dpi * 1 * 0.02, 1e-9);
  EXPECT_NEAR(static_cast<double>(p.y1), 1 - 0.3937007874 * dpi * 0.5 * static_cast<double>(w.mapping.unitsPerPixelY),
              1e-9);
  EXPECT_EQ(p.transparent, 0);
  // A size that would reach beyond the view is refused too.
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      d.CheckItem(kPictureSizeCheck, true);
      d.SetItemText(kPictureWidthEdit, "100");
      d.SetItemText(kPictureHeightEdit, "1");
      d.PressButton(IDOK);
      d.PressButton(IDCANCEL);
    });
    script.AnswerMessage(IDOK);
    w.PastePicture(w.XToScreen(-1.9L), w.YToScreen(0.9L));
    EXPECT_EQ(script.Messages(), std::vector<std::string>{Message(6)});
  }
  w.Destroy();
}

// With objectsAvailable set, the dialog can offer ties to the objects in w.objects.
TEST_F(Pictures, FillCoversTheViewUntiedAndCutCopyClearReachTheClipboardAndTheList) {
  PictureWindow w;
  w.objects[4] = {"A", {1, 1}};
  w.textItems.objectsAvailable = 1;
  w.pictures.push_back(Picture(20, 20, -1, 0, -1, 0, 4));  // absolute (0..1, 0..1)
  w.pictures.push_back(Picture(30, 10, -3, -2, -3, -2));
  const kernel::Bytes second = w.pictures[1].metafile->bytes();
  const int inFirst = w.XToScreen(0.5L);
  const int inSecond = w.XToScreen(-2.5L);
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      // The picture tied to object 4 opens with the tie checked, and that object is the first
      // entry in the list.
      EXPECT_TRUE(d.IsChecked(kPictureAnchorCheck));
      EXPECT_EQ(d.ListSelection(kPictureObjectList), 0);
      d.PressButton(kPictureFillButton);
    });
    w.PastePicture(inFirst, w.YToScreen(0.5L));
    EXPECT_TRUE(script.Unexpected().empty());
  }
  const PictureItem& filled = w.pictures[0];
  EXPECT_EQ(filled.tie, kPictureUntied);
  // Fill drops the tie and sets the rectangle to the view's box.
  EXPECT_EQ(filled.x1, w.mapping.box.xmin);
  EXPECT_EQ(filled.x2, w.mapping.box.xmax);
  EXPECT_EQ(filled.y1, w.mapping.box.ymin);
  EXPECT_EQ(filled.y2, w.mapping.box.ymax);

  // The second picture comes first in the list no more; the filled one is hit first everywhere.
  std::swap(w.pictures[0], w.pictures[1]);
  // Each press opens the dialog at (-2.5, -2.5). That point lies inside both pictures, and the
  // picture earlier in the list is the one hit.
  const auto press = [&](int button) {
    ScriptedResponder script;
    script.OnDialog("METADLG", [button](platform::Dialog& d) { d.PressButton(button); });
    w.PastePicture(inSecond, w.YToScreen(-2.5L));
    EXPECT_TRUE(script.Unexpected().empty());
  };
  // The clipboard is emptied before each action, so the metafile found there afterwards can only
  // have come from that action.
  platform::CopyTextToClipboard("");
  press(kPictureActionCopy);
  EXPECT_EQ(platform::ClipboardMetafile(), second);
  EXPECT_EQ(w.pictures.size(), 2u);
  // Cancel leaves both the list and the clipboard as they were.
  press(IDCANCEL);
  EXPECT_EQ(w.pictures.size(), 2u);
  platform::CopyTextToClipboard("");
  press(kPictureActionCut);
  EXPECT_EQ(platform::ClipboardMetafile(), second);
  ASSERT_EQ(w.pictures.size(), 1u);
  // With the small picture cut, the same point now hits the filled one.
  press(kPictureActionClear);  // now the filled picture
  EXPECT_TRUE(w.pictures.empty());
  w.Destroy();
}

TEST_F(Pictures, ATiedPictureMovesWithItsObjectAndTheDialogTiesAndUnties) {
  PictureWindow w;
  w.objects[2] = {"B", {0, 0}};
  w.objects[9] = {"C", {2, -1}};
  w.textItems.objectsAvailable = 1;
  w.pictures.push_back(Picture(20, 20, -1, 0, -1, 0));
  // Tied to C in the dialog: it stays where it is and is kept relative to C.
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      EXPECT_FALSE(d.IsChecked(kPictureAnchorCheck));
      d.CheckItem(kPictureAnchorCheck, true);
      // Entry 1 is C (id 9), after B (id 2).
      d.ListSelect(kPictureObjectList, 1);
      d.PressButton(IDOK);
    });
    w.PastePicture(w.XToScreen(-0.5L), w.YToScreen(-0.5L));
    EXPECT_TRUE(script.Unexpected().empty());
  }
  // A tied picture keeps coordinates relative to its object: x1 = -1 - 2 = -3 and y2 = 0 - (-1) =
  // 1, so on screen it does not move.
  ASSERT_EQ(w.pictures[0].tie, 9);
  EXPECT_EQ(w.pictures[0].x1, -3);
  EXPECT_EQ(w.pictures[0].y2, 1);
  // C moves by (1, 1): so does the picture.
  w.objects[9].at = {3, 0};
  EXPECT_FALSE(w.HitPicture({w.XToScreen(-0.5L), w.YToScreen(-0.5L)}));
  const std::optional<PictureHit> hit = w.HitPicture({w.XToScreen(0.5L), w.YToScreen(0.5L)});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->size, (platform::SizeI{50, 50}));
  // Untied again, it stays where it was shown.
  {
    ScriptedResponder script;
    script.OnDialog("METADLG", [](platform::Dialog& d) {
      d.CheckItem(kPictureAnchorCheck, false);
      d.PressButton(IDOK);
    });
    // Untying turns the relative coordinates back into the absolute ones it was shown at: x1 = -3
    // + 3 = 0 and y2 = 1 + 0 = 1.
    w.PastePicture(w.XToScreen(0.5L), w.YToScreen(0.5L));
  }
  EXPECT_EQ(w.pictures[0].tie, kPictureUntied);
  EXPECT_EQ(w.pictures[0].x1, 0);
  EXPECT_EQ(w.pictures[0].y2, 1);
  w.Destroy();
}

TEST_F(Pictures, DraggingMovesThePictureKeepingItsSizeAndADropOutsideLeavesIt) {
  PictureWindow w;
  w.pictures.push_back(Picture(20, 20, -1, 0, -1, 0));
  // The scripted loop moves the mouse with the button down to 5 pixels short of the target, then
  // onto it, then releases it there.
  const auto drag = [&](platform::PointI from, platform::PointI to) {
    ScriptedResponder script;
    script.OnLoop([to](platform::ModalLoop& loop) {
      platform::MouseEvent e;
      e.x = to.x - 5;
      e.y = to.y;
      e.leftDown = true;
      loop.FeedMouseMove(e);
      e.x = to.x;
      loop.FeedMouseMove(e);
      e.leftDown = false;
      loop.FeedMouseUp(e);
    });
    const bool hit = w.DragPicture(from.x, from.y);
    EXPECT_TRUE(script.Unexpected().empty());
    return hit;
  };
  // A press that hits no picture returns false at once and starts no loop.
  EXPECT_FALSE(w.DragPicture(w.XToScreen(2), w.YToScreen(2)));
  w.fileMsg.modified = 0;
  const platform::PointI grab{w.XToScreen(-0.5L), w.YToScreen(-0.5L)};
  // Dragging by +100, -50 pixels moves the upper left corner by the same number of pixels, and x2
  // and y1 follow so the picture stays one unit square.
  ASSERT_TRUE(drag(grab, {grab.x + 100, grab.y - 50}));
  const PictureItem& p = w.pictures[0];
  const Real x1 = w.XToWorld(w.XToScreen(-1) + 100);
  const Real y2 = w.YToWorld(w.YToScreen(0) - 50);
  EXPECT_EQ(p.x1, x1);
  EXPECT_EQ(p.y2, y2);
  EXPECT_EQ(p.x2, x1 + 1);
  EXPECT_EQ(p.y1, y2 - 1);
  EXPECT_EQ(w.fileMsg.modified, 1);
  // The drop lands 20 pixels right of the client area. The picture was hit, so the call returns
  // true, but it stays where the first drag left it.
  ASSERT_TRUE(drag({w.XToScreen(x1 + 0.5L), w.YToScreen(y2 - 0.5L)}, {w.mapping.width + 20, 10}));
  EXPECT_EQ(p.x1, x1);
  EXPECT_EQ(p.y2, y2);
  w.Destroy();
}

TEST_F(Pictures, DrawingFillsOpaquePicturesLetsTransparentOnesShowThroughAndReusesThePlayedBitmap) {
  PictureWindow w;
  // Picture 0 is opaque and picture 1 is transparent, each two units wide.
  w.pictures.push_back(Picture(40, 40, -3, -1, -1, 1));  // 100 x 100 pixels
  w.pictures.push_back(Picture(40, 40, 1, 3, -1, 1));
  w.pictures[0].transparent = 0;
  platform::Bitmap screen(w.mapping.width, w.mapping.height, kRed);
  {
    std::unique_ptr<platform::DC> dc = screen.CreateDC();
    w.DrawPictures(*dc);
  }
  const platform::Color background = platform::Color::FromColorRef(w.Color(w.preWin.roles[0]));
  const int y = w.YToScreen(0);
  EXPECT_EQ(screen.GetPixel(w.XToScreen(-2.5L), y), kBlue);
  // Inside the opaque picture, where its drawing leaves no blue, the window's background colour is
  // painted. Inside the transparent picture the red beneath still shows.
  EXPECT_EQ(screen.GetPixel(w.XToScreen(-1.5L), y), background);
  EXPECT_EQ(screen.GetPixel(w.XToScreen(1.5L), y), kBlue);
  EXPECT_EQ(screen.GetPixel(w.XToScreen(2.5L), y), kRed);
  EXPECT_EQ(screen.GetPixel(w.XToScreen(0), y), kRed);
  ASSERT_TRUE(w.pictures[0].played);
  EXPECT_EQ(w.pictures[0].played->pixels.width(), 100);

  // Drawn again at the same size the played bitmap is blitted; at another size it is played anew.
  const PlayedPicture* played = w.pictures[0].played.get();
  {
    std::unique_ptr<platform::DC> dc = screen.CreateDC();
    w.DrawPictures(*dc);
  }
  // Same size, same cached bitmap: the pointer is unchanged.
  EXPECT_EQ(w.pictures[0].played.get(), played);
  // Another background colour shows under the opaque picture at once.
  w.preWin.roles[0] = static_cast<std::uint16_t>(w.preWin.roles[0] == 3 ? 4 : 3);
  const platform::Color other = platform::Color::FromColorRef(w.Color(w.preWin.roles[0]));
  ASSERT_NE(other, background);
  {
    std::unique_ptr<platform::DC> dc = screen.CreateDC();
    w.DrawPictures(*dc);
  }
  // Even though the cached bitmap is not played again, the new background colour shows under the
  // opaque picture.
  EXPECT_EQ(screen.GetPixel(w.XToScreen(-1.5L), y), other);
  EXPECT_EQ(screen.GetPixel(w.XToScreen(-2.5L), y), kBlue);
  // The new view halves the pixels per unit, so the picture's cached bitmap, at 100 pixels before,
  // is played again at 50.
  w.SetView(0, 0, 8, 6, false);
  {
    std::unique_ptr<platform::DC> dc = screen.CreateDC();
    w.DrawPictures(*dc);
  }
  EXPECT_EQ(w.pictures[0].played->pixels.width(), 50);
  w.Destroy();
}

TEST_F(Pictures, CopiedToTheClipboardThenPastedOntoAnotherWindowTheRecordsAreTheSame) {
  PictureWindow from;
  from.pictures.push_back(Picture(40, 40, -3, -1, -1, 1));
  // The clipboard receives the same bytes that MakeMetafile produces for the window.
  ASSERT_TRUE(from.CopyToClipboard());
  const std::optional<kernel::Bytes> copied = platform::ClipboardMetafile();
  ASSERT_TRUE(copied);
  const std::optional<kernel::Bytes> again = from.MakeMetafile();
  ASSERT_TRUE(again);
  EXPECT_EQ(*copied, *again);

  // The pasted picture keeps the copied metafile unchanged, both in memory and through the write
  // and read of the figure file's piece.
  PictureWindow to(300, 200);
  to.PastePicture(5, 5);
  ASSERT_EQ(to.pictures.size(), 1u);
  EXPECT_EQ(to.pictures[0].metafile->bytes(), *copied);
  // And it stays so through the figure file's piece.
  kernel::ByteWriter out;
  to.WritePictures(out);
  const kernel::Bytes piece = out.Take();
  kernel::ByteReader in(piece);
  std::vector<PictureItem> read;
  ASSERT_TRUE(ReadPictures(in, read));
  EXPECT_EQ(read[0].metafile->bytes(), *copied);
  from.Destroy();
  to.Destroy();
}

TEST_F(Pictures, ThePictureToolPastesWithTheRightButtonAndThePaintShowsThePicture) {
  PictureWindow w;
  ASSERT_TRUE(platform::CopyMetafileToClipboard(BlueMetafile(40, 40)));
  platform::MouseEvent right;
  right.button = platform::MouseButton::Right;
  right.x = 20;
  right.y = 30;
  // Without the picture tool chosen, a right press pastes nothing even with a metafile on the
  // clipboard.
  w.DeliverMouseDown(right);  // no tool chosen: nothing
  EXPECT_TRUE(w.pictures.empty());
  ASSERT_TRUE(w.DispatchCommand(kCmdPictureTool));
  w.DeliverMouseDown(right);
  ASSERT_EQ(w.pictures.size(), 1u);
  platform::Bitmap screen(w.mapping.width, w.mapping.height, kRed);
  {
    std::unique_ptr<platform::DC> dc = screen.CreateDC();
    w.PaintInto(*dc);
  }
  // The paste puts the upper left corner at (20, 30), so (22, 32) lies inside the picture and (10,
  // 10) lies outside it.
  EXPECT_EQ(screen.GetPixel(22, 32), kBlue);
  EXPECT_NE(screen.GetPixel(10, 10), kBlue);
  w.Destroy();
}

// A figure copied and pasted smaller onto a grey window: its text and its line lie over the grey as
// if drawn on it; the smoothed edges show the grey through them, not the white they were played on.
TEST_F(Pictures, APastedPictureLiesOverWhatIsUnderItAsIfDrawnThere) {
  PictureWindow from;
  ASSERT_TRUE(from.CopyToClipboard());
  PictureWindow to(301, 226);
  to.PastePicture(0, 0);
  ASSERT_EQ(to.pictures.size(), 1u);
  const platform::Color grey{192, 192, 192};
  // Both with and without transparency, the background role is set to the same grey as the screen,
  // so any pixel lighter than the grey can only come from the white the figure was played on.
  for (const std::uint8_t transparent : {1, 0}) {
    to.pictures[0].transparent = transparent;
    to.preWin.colors[to.preWin.roles[0]] = grey.ToColorRef();
    platform::Bitmap screen(to.mapping.width, to.mapping.height, grey);
    to.DrawPictures(*screen.CreateDC());
    int lighter = 0, dark = 0, red = 0;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        // Pixels GetPixel cannot give back are counted as grey, so they fall into none of the
        // counts.
        const platform::Color c = screen.GetPixel(x, y).value_or(grey);
        // Lighter means every channel is above 192 + 8 = 200. Dark means every channel is below
        // 100. Red means red is above 200 and green below 100.
        lighter += std::min({c.r, c.g, c.b}) > grey.r + 8;
        dark += std::max({c.r, c.g, c.b}) < 100;
        red += c.r > 200 && c.g < 100;
      }
    }
    EXPECT_EQ(lighter, 0) << int{transparent};
    EXPECT_GT(dark, 20) << int{transparent};  // the text
    EXPECT_GT(red, 100) << int{transparent};  // the segment
  }
  from.Destroy();
  to.Destroy();
}
