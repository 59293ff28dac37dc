/*
 * Builds the rules window: a painted panel, a label filled from the rules file at load, and a
 * close picture with a normal and a hovered look. CreateRulesForm binds the form's events to the
 * handlers in namespace rule. Those handlers share the close picture's Tag as hover state, so a
 * picture is loaded when that state changes rather than at each mouse move. Closing hides the form
 * and does not destroy it.
 */
#include "mainwindow/rules_window.h"

#include <cstdint>
#include <string>

#include "platform/forms/caption_drag.h"
#include "platform/forms/input_codes.h"
#include "platform/text/gbk_text.h"
#include "resources/file_lookup.h"
#include "resources/ini_file.h"
#include "ui/window_backgrounds.h"

namespace mainwindow {
namespace {

constexpr int kClosePicture = 918;
constexpr int kCloseHoverPicture = 919;
using forms::kLeftButton;
constexpr char kRulesFile[] = "rule.ini";
// Pages of rules take a few KiB; a file far larger is none the site supplied.
constexpr std::int64_t kMostRulesBytes = 1024 * 1024;

QPixmap RulesBackground() {
  QPixmap panel = ui::PanelBackground(345, 537, 44, QStringLiteral("规则"));
  ui::PaintTextArea(panel, 10, 50, 325, 478);
  return panel;
}

void ShowRulesGif(const RulesContext& c, forms::PictureTarget& target, int id) {
  resources::LoadResPicture(c.pictures, id, "GIF", target);
}

// The whole file as text; empty when it cannot be read.
QString ReadRulesText(const std::filesystem::path& file) {
  QString text = platform::text::GbkText(resources::ReadIniText(file, kMostRulesBytes).value_or(""));
  // The file keeps the old platform's line ends; a label breaks lines at "\n" alone.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

RulesForm::RulesForm(platform::Clock& clock) : Form(clock) {
  Caption = QStringLiteral("规则");
  Width = 5175;
  Height = 8055;
  Picture = RulesBackground();
  // In pixels, at 15 twips each, the label is 310 x 468 at 16, 56, which keeps it inside the 325 x
  // 478 text area painted at 10, 50.
  Label2.Move(240, 840, 4650, 7020);
  Label2.SetFont(QStringLiteral("宋体"), 12);
  Image_close.Move(4660, 170, 315, 315);
}

std::unique_ptr<RulesForm> CreateRulesForm(const RulesContext& c) {
  auto form = std::make_unique<RulesForm>(c.clock);
  RulesForm& f = *form;
  // The handlers capture the form itself, not the local unique_ptr: the form keeps its address
  // when ownership passes to the caller.
  f.Load = [&c, &f] { rule::Form_Load(c, f); };
  f.MouseDown = [&f](int Button, int, double X, double Y) { rule::Form_MouseDown(f, Button, X, Y); };
  f.MouseMove = [&c, &f](int, int, double, double) { rule::Form_MouseMove(c, f); };
  f.Image_close.Click = [&f] { rule::Image_close_Click(f); };
  f.Image_close.MouseMove = [&c, &f](int, int, double, double) { rule::Image_close_MouseMove(c, f); };
  return form;
}

namespace rule {

void Form_Load(const RulesContext& c, RulesForm& f) {
  f.WindowState = forms::WindowState::Normal;
  // Without the file the label keeps its caption and the window still loads with its close
  // picture.
  if (resources::FileExistsByDir(c.programFolder, kRulesFile)) {
    f.Label2.Caption = ReadRulesText(c.programFolder / kRulesFile);
  }
  ShowRulesGif(c, f.Image_close, kClosePicture);
  // The hover handlers compare the Tag with exactly "0" and "1"; with an empty Tag neither would
  // ever swap the picture.
  f.Image_close.Tag = QStringLiteral("0");
}

void Form_MouseDown(RulesForm& f, int Button, double X, double Y) {
  if (Button == kLeftButton) forms::DragByCaption(f, X, Y);
}

void Form_MouseMove(const RulesContext& c, RulesForm& f) {
  if (f.Image_close.Tag.value() != u"1") return;
  f.Image_close.Tag = QStringLiteral("0");
  ShowRulesGif(c, f.Image_close, kClosePicture);
}

void Image_close_Click(RulesForm& f) {
  f.Visible = false;
}

void Image_close_MouseMove(const RulesContext& c, RulesForm& f) {
  if (f.Image_close.Tag.value() != u"0") return;
  f.Image_close.Tag = QStringLiteral("1");
  ShowRulesGif(c, f.Image_close, kCloseHoverPicture);
}

}  // namespace rule
}  // namespace mainwindow
