/*
 * Builds the table of pictures once, on first use, and hands out the same sorted list afterwards.
 * Small helpers fill in one entry or a run of consecutive IDs, and the group functions call them
 * with fixed numbers, sizes and captions. The groups append in no particular ID order and
 * interleave their ranges, so the filler for free numbers has to run after them and the sort after
 * that. The adders do not check whether an ID is already present, so a new entry needs a number no
 * other group uses.
 */
#include "picture_catalog.h"

#include <algorithm>
#include <initializer_list>

namespace art {
namespace {

using Catalog = std::vector<PictureEntry>;
// Short names for the state lists below, where the position of a state decides its ID.
constexpr State N = State::Normal;
constexpr State H = State::Hover;
constexpr State P = State::Pressed;
constexpr State G = State::Grey;

// Theme, state, caption and format keep the defaults of PictureEntry: Slate, Normal, empty and
// Gif. Callers that need something else change the returned entry before adding it.
PictureEntry Gif(int id, int w, int h, Look look, int code = 0) {
  PictureEntry e;
  e.id = id;
  e.width = w;
  e.height = h;
  e.look = look;
  e.code = code;
  return e;
}

// Consecutive IDs from firstId, one per state, all showing the same caption.
void AddButton(Catalog& c, int firstId, int w, int h, Theme theme, const char* caption,
               std::initializer_list<State> states) {
  // IDs follow the order of the list: first ID 71 with {N, H, G} gives 71 normal, 72 hover and 73
  // grey. Reordering a list therefore changes which picture a number shows.
  int id = firstId;
  for (State s : states) {
    PictureEntry e = Gif(id++, w, h, Look::Button);
    e.theme = theme;
    e.state = s;
    // Only the pointer is kept, so the text must live as long as the catalogue; string literals
    // do.
    e.caption = caption;
    c.push_back(e);
  }
}

// Numbers its states as AddButton does, but stores the glyph in code and leaves the caption empty.
void AddIconButton(Catalog& c, int firstId, int w, int h, Theme theme, Glyph glyph,
                   std::initializer_list<State> states) {
  int id = firstId;
  for (State s : states) {
    PictureEntry e = Gif(id++, w, h, Look::IconButton, static_cast<int>(glyph));
    e.theme = theme;
    e.state = s;
    c.push_back(e);
  }
}

// Adds a single entry, so the states of a tab need one call each. An empty caption leaves the
// plate free for text written by the control.
void AddTab(Catalog& c, int id, int w, int h, State s, const char* caption = "") {
  PictureEntry e = Gif(id, w, h, Look::Tab);
  e.theme = Theme::Wood;
  e.state = s;
  e.caption = caption;
  c.push_back(e);
}

void AddStamp(Catalog& c, int id, int w, int h, const char* caption) {
  PictureEntry e = Gif(id, w, h, Look::Stamp);
  e.theme = Theme::Crimson;
  e.caption = caption;
  c.push_back(e);
}

// Card faces: large (ID = index), medium (A and 2 first in each row of 13) and small (600 + index).
void AddCards(Catalog& c) {
  for (int row = 0; row < 4; ++row) {
    // Only row 0 goes on to ranks 16 and 17. Their indices 16 and 17 do not clash with row 1,
    // which starts at 16 + 3 = 19.
    const int lastRank = row == 0 ? 17 : 15;
    for (int rank = 3; rank <= lastRank; ++rank) {
      const int index = 16 * row + rank;
      c.push_back(Gif(index, 92, 122, Look::CardFace, index));
      c.push_back(Gif(600 + index, 48, 62, Look::CardFace, index));
      if (rank <= 15) {
        // Ranks 14 and 15 move to the front of their row. Row 1 has rank 14 at 314, rank 15 at 315
        // and rank 3 at 316, and ends with rank 13 at 326; row 2 starts at 327.
        const int medium = rank == 14 ? 301 + 13 * row : rank == 15 ? 302 + 13 * row : 300 + 13 * row + rank;
        c.push_back(Gif(medium, 72, 95, Look::CardFace, index));
      }
    }
  }
  // The medium pictures of ranks 16 and 17 follow row 3, whose last number is 300 + 39 + 13 = 352.
  c.push_back(Gif(353, 72, 95, Look::CardFace, 16));
  c.push_back(Gif(354, 72, 95, Look::CardFace, 17));
  // These take numbers the card indices leave free: 18 lies between ranks 17 and 19 of the index,
  // and 64 follows the last one, 16 * 3 + 15 = 63. The small special card keeps the 600 offset.
  c.push_back(Gif(18, 78, 103, Look::CardBack));
  c.push_back(Gif(64, 92, 122, Look::SpecialCard));
  c.push_back(Gif(65, 72, 95, Look::SpecialCard));
  c.push_back(Gif(664, 48, 62, Look::SpecialCard));
}

void AddTableButtons(Catalog& c) {
  AddButton(c, 71, 66, 38, Theme::Amber, "摊牌", {N, H, G});
  AddButton(c, 150, 48, 30, Theme::Wood, "发送", {N, H});
  const char* const captions[] = {"聊天", "开始", "继续", "设置", "隐藏", "战绩", "历史", "规则", "退出"};
  // Each caption takes two numbers in both sizes. The last one, i = 8, ends at 169 and at 300,
  // just below the next button at 170 and the medium cards at 301, so a tenth caption would
  // collide.
  for (int i = 0; i < 9; ++i) {
    AddButton(c, 152 + 2 * i, 55, 31, Theme::Wood, captions[i], {N, H});
    AddButton(c, 283 + 2 * i, 43, 24, Theme::Wood, captions[i], {N, H});
  }
  AddButton(c, 170, 70, 29, Theme::Azure, "重连", {N, H});
  AddButton(c, 172, 70, 29, Theme::Azure, "取消", {N, H});
  AddButton(c, 174, 64, 26, Theme::Azure, "重连", {N, H});
  AddButton(c, 176, 64, 26, Theme::Azure, "取消", {N, H});
  AddButton(c, 178, 66, 38, Theme::Amber, "出牌", {N, H, G});
  AddButton(c, 181, 66, 38, Theme::Amber, "提示", {N, H, G});
  AddButton(c, 184, 66, 38, Theme::Amber, "过", {N, H, G});
  // With no hover state in the list, the grey picture is the second number: 187 normal, 188 grey.
  AddButton(c, 187, 62, 25, Theme::Wood, "排序", {N, G});
  AddButton(c, 189, 62, 25, Theme::Wood, "上一轮", {N, G});
  AddButton(c, 191, 62, 25, Theme::Wood, "恢复", {N, G});
  AddButton(c, 212, 66, 38, Theme::Amber, "叫", {N, G});
  AddButton(c, 450, 55, 31, Theme::Wood, "道具", {N, H});
}

void AddSeatPictures(Catalog& c) {
  struct Bubble {
    int id, w, h;
    BubbleTail tail;
    const char* text;
  };
  const Bubble bubbles[] = {
      {219, 135, 81, BubbleTail::Left, "炸弹！"},  {223, 115, 83, BubbleTail::UpLeft, "炸弹！"},
      {227, 135, 81, BubbleTail::Right, "炸弹！"}, {232, 135, 81, BubbleTail::Left, "过"},
      {235, 115, 83, BubbleTail::Up, "过"},        {238, 135, 81, BubbleTail::Right, "过"},
      {239, 135, 81, BubbleTail::UpLeft, "过"}};
  for (const Bubble& b : bubbles) {
    // The tail direction travels as an integer in code, so the order of the BubbleTail values
    // matters to whoever reads it back.
    PictureEntry e = Gif(b.id, b.w, b.h, Look::Bubble, static_cast<int>(b.tail));
    e.caption = b.text;
    c.push_back(e);
  }
  for (int i = 0; i < 20; ++i) {
    // Avatar 1 is two pixels larger each way than the others. IDs run from 240 to 259.
    c.push_back(i == 1 ? Gif(241, 87, 92, Look::Avatar, 1) : Gif(240 + i, 85, 90, Look::Avatar, i));
  }
  for (int tier = 0; tier < 3; ++tier) {
    PictureEntry e = Gif(280 + tier, 70, 29, Look::ReadyMark, tier);
    e.caption = "准备";
    c.push_back(e);
  }
  // Codes start at 1 while the IDs start at 516, so 516 has code 1 and 519 has code 4.
  for (int i = 0; i < 4; ++i) c.push_back(Gif(516 + i, 57, 13, Look::SmallStrip, i + 1));
}

void AddVideoPictures(Catalog& c) {
  const Glyph icons[] = {Glyph::Camera, Glyph::Magnifier, Glyph::Snapshot, Glyph::Notes};
  // The four normal pictures come first and their hover pictures four numbers later: the magnifier
  // is 851 and 855. A single {N, H} call would number them wrongly, hence the two calls.
  for (int i = 0; i < 4; ++i) {
    AddIconButton(c, 850 + i, 16, 14, Theme::Slate, icons[i], {N});
    AddIconButton(c, 854 + i, 16, 14, Theme::Slate, icons[i], {H});
  }
  AddIconButton(c, 858, 16, 14, Theme::Slate, Glyph::PersonPlus, {N, H});
  AddIconButton(c, 860, 17, 16, Theme::Slate, Glyph::FrameMinimise, {N});
  AddIconButton(c, 861, 17, 16, Theme::Slate, Glyph::FrameRestore, {N});
  AddIconButton(c, 862, 17, 16, Theme::Slate, Glyph::FrameClose, {N});
  AddIconButton(c, 863, 16, 14, Theme::Slate, Glyph::Speaker, {N});
  AddIconButton(c, 864, 16, 14, Theme::Slate, Glyph::Microphone, {N});
  // Two groups of three sizes. The remainder gives both groups codes 0 to 2, so 870 and 873 share
  // code 0 at different sizes.
  const int sizes[6][2] = {{175, 138}, {276, 215}, {434, 341}, {137, 108}, {216, 168}, {339, 266}};
  for (int i = 0; i < 6; ++i) {
    PictureEntry e = Gif(870 + i, sizes[i][0], sizes[i][1], Look::VideoBackground, i % 3);
    e.format = PictureFormat::Jpeg;
    c.push_back(e);
  }
}

// Tournament list and ranking panels.
void AddTournamentPictures(Catalog& c) {
  AddTab(c, 914, 95, 36, N);
  AddTab(c, 915, 95, 36, H);
  // The ranking button prints a blank caption, so its pictures carry the text.
  AddTab(c, 916, 95, 36, N, "比赛排名");
  AddTab(c, 917, 95, 36, H, "比赛排名");
  AddIconButton(c, 918, 21, 21, Theme::Crimson, Glyph::Close, {N, H});
  AddTab(c, 920, 85, 32, N);
  PictureEntry row = Gif(921, 324, 52, Look::ListRow);
  c.push_back(row);
  // push_back stored a copy, so changing row here does not affect entry 921.
  row.id = 922;
  row.state = H;
  c.push_back(row);
  AddStamp(c, 925, 128, 101, "已报名");
  AddButton(c, 926, 113, 33, Theme::Jade, "报名比赛", {N, H});
  AddIconButton(c, 928, 13, 13, Theme::Wood, Glyph::ArrowLeft, {N, H, G});
  AddIconButton(c, 931, 13, 13, Theme::Wood, Glyph::ArrowRight, {N, H, G});
  AddButton(c, 934, 46, 24, Theme::Wood, "上页", {N, H, G});
  AddButton(c, 937, 46, 24, Theme::Wood, "下页", {N, H, G});
  AddStamp(c, 940, 129, 102, "进行中");
  AddStamp(c, 941, 129, 102, "已结束");
  // The grey picture of the button at 926 and 927, with the same size and caption but a number
  // apart from them.
  AddButton(c, 942, 113, 33, Theme::Jade, "报名比赛", {G});
  AddButton(c, 945, 47, 23, Theme::Azure, "刷新", {N, H, G});
  AddIconButton(c, 950, 16, 36, Theme::Wood, Glyph::DoubleRight, {N, H});
  AddIconButton(c, 952, 16, 36, Theme::Wood, Glyph::DoubleLeft, {N, H});
}

// Stake, prize, goods, membership and exchange pictures.
void AddShopPictures(Catalog& c) {
  AddButton(c, 910, 100, 30, Theme::Violet, "开通会员", {N, H});
  AddButton(c, 912, 84, 26, Theme::Violet, "开通会员", {N, H});
  AddIconButton(c, 943, 18, 18, Theme::Crimson, Glyph::Close, {N, H});
  AddButton(c, 948, 93, 29, Theme::Jade, "翡翠兑换", {N, H});
  // Hover comes first here: 962 is the hover picture and 963 the normal one.
  AddIconButton(c, 962, 28, 28, Theme::Amber, Glyph::Cigarette, {H, N});
  AddButton(c, 964, 96, 30, Theme::Amber, "中奖排名", {N, H});
  // Level 1 is 966 and level 6 is 971, right before the button at 972.
  for (int level = 1; level <= 6; ++level) c.push_back(Gif(965 + level, 260, 160, Look::VipCard, level));
  AddButton(c, 972, 40, 18, Theme::Wood, "上页", {N, H});
  AddButton(c, 974, 40, 18, Theme::Wood, "下页", {N, H});
  AddButton(c, 976, 47, 25, Theme::Jade, "购买", {N, H});
  AddIconButton(c, 980, 17, 17, Theme::Amber, Glyph::Plus, {N, H});
  AddIconButton(c, 982, 17, 17, Theme::Amber, Glyph::Minus, {N, H});
  AddButton(c, 984, 47, 25, Theme::Amber, "下注", {N, H, G});
  AddButton(c, 988, 70, 26, Theme::Jade, "购买", {N, H});
  // The third picture of these two buttons is the pressed one, where most three-state buttons have
  // grey.
  AddButton(c, 1018, 80, 24, Theme::Azure, "网银充值", {N, H, P});
  AddButton(c, 1021, 80, 24, Theme::Azure, "支付宝", {N, H, P});
  AddButton(c, 1030, 100, 30, Theme::Jade, "兑换", {N, H});
  // Codes 0 to 3 are the frames of level 0. AddAnimations continues the series from code 4 with
  // the same rule, ID = 1032 + code.
  for (int frame = 0; frame < 4; ++frame) c.push_back(Gif(1032 + frame, 31, 31, Look::Badge, frame));
  for (int page = 0; page < 3; ++page) c.push_back(Gif(1100 + page, 140, 32, Look::PageBar, page));
  AddIconButton(c, 1103, 20, 20, Theme::Jade, Glyph::Minus, {N, H});
  AddIconButton(c, 1105, 20, 20, Theme::Jade, Glyph::Plus, {N, H});
  AddIconButton(c, 1107, 16, 16, Theme::Crimson, Glyph::Close, {N, H});
  AddButton(c, 1117, 56, 22, Theme::Jade, "兑换", {N, H});
}

void AddChatAndWindowPictures(Catalog& c) {
  AddIconButton(c, 992, 21, 22, Theme::Amber, Glyph::Smiley, {N, H});
  AddIconButton(c, 996, 27, 24, Theme::Azure, Glyph::Speech, {N, H});
  AddTab(c, 1067, 65, 17, N, "动态表情");
  AddTab(c, 1068, 65, 17, P, "动态表情");
  // Pressed comes before hover in these lists: 1092 normal, 1093 pressed, 1094 hover, 1095 grey.
  AddButton(c, 1092, 33, 20, Theme::Wood, "上页", {N, P, H, G});
  AddButton(c, 1096, 33, 20, Theme::Wood, "下页", {N, P, H, G});
  AddIconButton(c, 1119, 21, 21, Theme::Crimson, Glyph::Close, {N, H});
  AddButton(c, 1121, 67, 27, Theme::Azure, "开启", {N, H});
  AddButton(c, 1123, 67, 27, Theme::Azure, "关闭", {N, H});
  AddButton(c, 1125, 67, 27, Theme::Azure, "确定", {N, H});
  AddButton(c, 1127, 67, 27, Theme::Azure, "取消", {N, H});
  AddButton(c, 1129, 67, 27, Theme::Azure, "蓝底", {N, H});
  AddButton(c, 1131, 67, 27, Theme::Azure, "绿底", {N, H});
}

void AddAnimations(Catalog& c) {
  for (int n = 1; n <= 18; ++n) c.push_back(Gif(999 + n, 85, 85, Look::Emoticon, n));
  // Each level has four consecutive codes, so codes 4 to 15 (levels 1 to 3) are 38 wide and 16 to
  // 27 are 31 wide. Code 28, ID 1060, stands alone with its own size.
  for (int code = 4; code <= 28; ++code) {
    const int id = 1032 + code;
    const int level = code / 4;
    if (id == 1060) {
      c.push_back(Gif(id, 47, 43, Look::Badge, code));
    } else {
      c.push_back(Gif(id, level <= 3 ? 38 : 31, 31, Look::Badge, code));
    }
  }
  for (int i = 0; i < 20; ++i) c.push_back(Gif(1072 + i, 100, 100, Look::ExchangeItem, i));
  struct Sheet {
    int id, w, h;
    Look look;
  };
  // Sheet sizes are whole multiples of their frames: the ten digits of 1025 are 530 / 10 = 53
  // high, those of 1028 are 29, and the 4 x 4 jade frames are 350 square.
  const Sheet sheets[] = {{1025, 38, 530, Look::DigitSheet},
                          {1026, 603, 345, Look::PrizeSheet},
                          {1027, 1400, 1400, Look::JadeSheet},
                          {1028, 22, 290, Look::DigitSheet},
                          {1029, 418, 83, Look::JadeFrame}};
  for (const Sheet& s : sheets) {
    PictureEntry e = Gif(s.id, s.w, s.h, s.look);
    e.format = PictureFormat::Png;
    c.push_back(e);
  }
}

// The button and panel ranges hold numbers no window uses; they get plain plates.
void FillUnusedPanelNumbers(Catalog& c) {
  // Both ends are included. Numbers outside these ranges, such as 66, get no entry when no group
  // adds them.
  const int ranges[][2] = {{910, 999}, {1018, 1024}, {1030, 1035}, {1061, 1071}, {1092, 1132}};
  for (const auto& r : ranges) {
    for (int id = r[0]; id <= r[1]; ++id) {
      // Looks through everything added so far, so pictures with real content win: 922 is a list
      // row and stays, 923 is free and becomes a plate.
      const bool taken = std::any_of(c.begin(), c.end(), [id](const PictureEntry& e) { return e.id == id; });
      if (!taken) c.push_back(Gif(id, 60, 24, Look::Plate));
    }
  }
}

Catalog BuildCatalog() {
  Catalog c;
  AddCards(c);
  AddTableButtons(c);
  AddSeatPictures(c);
  AddVideoPictures(c);
  AddTournamentPictures(c);
  AddShopPictures(c);
  AddChatAndWindowPictures(c);
  AddAnimations(c);
  FillUnusedPanelNumbers(c);
  std::sort(c.begin(), c.end(), [](const PictureEntry& a, const PictureEntry& b) { return a.id < b.id; });
  return c;
}

}  // namespace

const std::vector<PictureEntry>& PictureCatalog() {
  // Built on the first call, which C++ makes thread-safe for a local static. The returned
  // reference stays valid until the program's static objects are destroyed.
  static const Catalog catalog = BuildCatalog();
  return catalog;
}

}  // namespace art
