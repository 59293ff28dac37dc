/*
 * Runs the settings window and repaints the table surface when its colour changes. A click goes
 * through Command2_Click to SwitchOption, which flips the live setting in the context at once and
 * refreshes the labels. optionChanged remembers which options differ from the last accepted state,
 * so Cancel can flip just those again. The Tag of a button holds its picture state, which the
 * mouse-move handlers read to avoid loading the same picture repeatedly.
 */
#include "mainwindow/settings_window.h"

#include <QPainter>

#include "mainwindow/table_felts.h"
#include "ui/window_backgrounds.h"

namespace mainwindow {
namespace {

// Also the number of sound options: loops that stop below it cover 0..2 and leave out the colour,
// which has no hover state.
constexpr int kColourOption = 3;
constexpr std::array<int, 4> kOptionTops = {58, 98, 138, 178};
constexpr int kOptionLeft = 127;
constexpr int kButtonWidth = 67;
constexpr int kButtonHeight = 27;

// Pictures of a sound option by its Tag: 关闭, 关闭 hovered, 开启, 开启 hovered.
constexpr std::array<int, 4> kSoundOptionPictures = {1123, 1124, 1121, 1122};
// A sound option's Tag is its on or off value plus the hover mark, and indexes
// kSoundOptionPictures: on and hovered is 2 + 1 = 3, picture 1122.
constexpr int kOffTag = 0;
constexpr int kOnTag = 2;
constexpr int kHoveredTag = 1;  // added to the tag of the label shown
// OK and Cancel: normal, then hovered, two apart.
constexpr int kOkPicture = 1125;
constexpr int kOkHoverPicture = 1126;
constexpr int kBluePicture = 1129;
constexpr int kGreenPicture = 1131;

QPixmap SettingsBackground(const QString& title) {
  QPixmap panel = ui::PanelBackground(222, 285, 44, title);
  const QString labels[] = {QStringLiteral("背景音乐"), QStringLiteral("系统声音"),
                            QStringLiteral("功能声音"), QStringLiteral("牌桌颜色")};
  for (int i = 0; i < 4; ++i) ui::PaintPanelLabel(panel, 30, kOptionTops[i], kButtonHeight, labels[i]);
  return panel;
}

void ShowSettingsGif(const SettingsContext& c, forms::PictureTarget& target, int id) {
  resources::LoadResPicture(c.pictures, id, "GIF", target);
}

bool SoundSwitch(const resources::SoundState& s, int option) {
  switch (option) {
    case 0:
      return s.BackgroundMusicOn;
    case 1:
      return s.SystemSoundOn;
    default:
      return s.FunctionSoundOn;
  }
}

int TagOf(const forms::Control& button) {
  // A Tag that is not a number reads as 0, the same as off and not hovered.
  return button.Tag.value().toInt();
}

// tag must be 0..3, since it indexes the picture table unchecked.
void ShowSoundTag(const SettingsContext& c, forms::Image& button, int tag) {
  button.Tag = QString::number(tag);
  ShowSettingsGif(c, button, kSoundOptionPictures[tag]);
}

// A sound option's label names the state of its switch; a hovered button stays hovered. All three
// are shown again after any change, since a sound error also switches FunctionSoundOn off.
void ShowSoundLabels(const SettingsContext& c, SettingsForm& f) {
  for (int option = 0; option < kColourOption; ++option) {
    forms::Image& button = f.Command2[option];
    // The hover mark is taken from the old Tag before ShowSoundTag overwrites it. An option at 3
    // that was switched off becomes 0 + 1 = 1, picture 1124.
    const int hovered = TagOf(button) % 2;
    ShowSoundTag(c, button, (SoundSwitch(c.sound, option) ? kOnTag : kOffTag) + hovered);
  }
}

void ShowColourLabel(const SettingsContext& c, SettingsForm& f) {
  ShowSettingsGif(c, f.Command2[kColourOption], c.TableColorOn ? kBluePicture : kGreenPicture);
}

void ShowNormalButtons(const SettingsContext& c, SettingsForm& f) {
  for (int i = 0; i <= 1; ++i) {
    f.Command1[i].Tag = QStringLiteral("0");
    // i = 0 gives OK's picture 1125, i = 1 gives Cancel's 1127.
    ShowSettingsGif(c, f.Command1[i], kOkPicture + 2 * i);
  }
}

// One option switched, by its click or by Cancel switching it back.
void SwitchOption(const SettingsContext& c, SettingsForm& f, int option) {
  resources::SoundState& s = c.sound;
  switch (option) {
    case 0:
      s.BackgroundMusicOn = !s.BackgroundMusicOn;
      // Tests the value after the flip, so Cancel undoing a change also starts or stops the music
      // to match.
      if (s.BackgroundMusicOn) {
        resources::StartBackgroundMusic(s);
      } else {
        resources::StopWave(s);
      }
      break;
    case 1:
      s.SystemSoundOn = !s.SystemSoundOn;
      break;
    case 2:
      s.FunctionSoundOn = !s.FunctionSoundOn;
      c.functionSoundSwitched(s.SystemSoundOn);
      break;
    default:
      // The blue background exists only at full size.
      if (c.ScaleX != 1.0) return;
      c.TableColorOn = !c.TableColorOn;
      PaintTableColour(c.table(), c.TableColorOn);
      ShowColourLabel(c, f);
      return;
  }
  ShowSoundLabels(c, f);
}

}  // namespace

// Takes the size from the hidden box's widget and copies that much of the felt's top left part,
// unscaled, into a new pixmap for Pic1.
void PaintTableColour(const TableBackgrounds& table, bool blue) {
  const forms::PictureBox& source = blue ? table.pic4 : table.pic3;
  const QSize size = source.widget()->size();
  QPixmap painted(size);
  // A new QPixmap has undefined contents; any part the felt does not cover must be cleared first.
  painted.fill(Qt::transparent);
  QPainter painter(&painted);
  painter.drawPixmap(QPoint(0, 0), FullFelt(source, blue ? ui::Cloth::Blue : ui::Cloth::Green),
                     QRect(QPoint(0, 0), size));
  // The painter has to finish before the pixmap is handed to Pic1, as it must not be passed on
  // while still being drawn on.
  painter.end();
  table.Pic1.Picture = painted;
  table.Pic1.ZOrder(1);
}

SettingsForm::SettingsForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  // One name for the panel's title and the window manager's: the window holds the table colour too.
  Caption = QStringLiteral("游戏设置");
  Width = 221 * forms::kTwipsPerPixel;
  Height = 285 * forms::kTwipsPerPixel;
  Picture = SettingsBackground(Caption);
  Command1[0].Move(30, 229, kButtonWidth, kButtonHeight);
  Command1[1].Move(127, 229, kButtonWidth, kButtonHeight);
  // Elements 1..3 do not exist until Form_Load loads them, so just the first option can be placed
  // here.
  Command2[0].Move(kOptionLeft, kOptionTops[0], kButtonWidth, kButtonHeight);
}

std::unique_ptr<SettingsForm> CreateSettingsForm(const SettingsContext& c) {
  auto form = std::make_unique<SettingsForm>(c.clock);
  SettingsForm& f = *form;
  f.Load = [&c, &f] { VosSet::Form_Load(c, f); };
  f.MouseMove = [&c, &f](int, int, double, double) { VosSet::Form_MouseMove(c, f); };
  f.Command1.Click = [&c, &f](int Index) { VosSet::Command1_Click(c, f, Index); };
  f.Command2.Click = [&c, &f](int Index) { VosSet::Command2_Click(c, f, Index); };
  f.Command1.MouseMove = [&c, &f](int Index, int, int, double, double) {
    VosSet::Command1_MouseMove(c, f, Index);
  };
  f.Command2.MouseMove = [&c, &f](int Index, int, int, double, double) {
    VosSet::Command2_MouseMove(c, f, Index);
  };
  return form;
}

namespace VosSet {

// The labels show the settings in force, which outlive the window.
void Form_Load(const SettingsContext& c, SettingsForm& f) {
  ShowNormalButtons(c, f);
  f.Command2[0].Visible = true;
  // The options must be loaded before the loops below touch them by index.
  for (int i = 1; i <= kColourOption; ++i) f.Command2.Load(i).Visible = true;
  for (int i = 0; i <= kColourOption; ++i) {
    f.optionChanged[i] = false;
    f.Command2[i].Left = kOptionLeft;
    f.Command2[i].Top = kOptionTops[i];
  }
  // Clears the hover marks first, because ShowSoundLabels carries over the mark it finds in each
  // Tag.
  for (int i = 0; i < kColourOption; ++i) f.Command2[i].Tag = QStringLiteral("0");
  ShowSoundLabels(c, f);
  ShowColourLabel(c, f);
}

void Command2_Click(const SettingsContext& c, SettingsForm& f, int Index) {
  // A second click on the same option clears the mark again, as the setting is then back where it
  // began and Cancel must leave it alone.
  f.optionChanged[Index] = !f.optionChanged[Index];
  SwitchOption(c, f, Index);
}

void Command1_Click(const SettingsContext& c, SettingsForm& f, int Index) {
  ShowNormalButtons(c, f);
  f.Visible = false;
  // Every option has two states, so switching a marked one once more restores it.
  if (Index == 1) {
    for (int i = 0; i <= kColourOption; ++i) {
      if (f.optionChanged[i]) SwitchOption(c, f, i);
    }
  }
  // After OK the present settings become the new starting point; after Cancel, a mark left behind
  // would make the next Cancel flip the option again.
  f.optionChanged.fill(false);
}

void Command2_MouseMove(const SettingsContext& c, SettingsForm& f, int Index) {
  if (Index == kColourOption) return;
  forms::Image& button = f.Command2[Index];
  const int tag = TagOf(button);
  // The mark is added to an even Tag alone: 2 becomes 3, while adding it to 3 would index past the
  // four pictures.
  if (tag == kOffTag || tag == kOnTag) ShowSoundTag(c, button, tag + kHoveredTag);
}

void Command1_MouseMove(const SettingsContext& c, SettingsForm& f, int Index) {
  forms::Image& button = f.Command1[Index];
  if (button.Tag.value() == u"1") return;
  button.Tag = QStringLiteral("1");
  ShowSettingsGif(c, button, kOkHoverPicture + 2 * Index);
}

void Form_MouseMove(const SettingsContext& c, SettingsForm& f) {
  for (int i = 0; i <= 1; ++i) {
    if (f.Command1[i].Tag.value() == u"0") continue;
    f.Command1[i].Tag = QStringLiteral("0");
    ShowSettingsGif(c, f.Command1[i], kOkPicture + 2 * i);
  }
  for (int i = 0; i < kColourOption; ++i) {
    const int tag = TagOf(f.Command2[i]);
    // Taking the mark off keeps the on or off part: 3 goes back to 2, 1 to 0.
    if (tag % 2 == kHoveredTag) ShowSoundTag(c, f.Command2[i], tag - kHoveredTag);
  }
}

}  // namespace VosSet
}  // namespace mainwindow
