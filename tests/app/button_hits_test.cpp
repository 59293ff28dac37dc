// Every button a player presses answers where it is drawn: a press sent to its window at a point,
// where Qt itself picks the control, reaches the button's handler.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/exit_form.h"
#include "app/table_windows.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/emoticon_picker.h"
#include "mainwindow/settings_window.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panels.h"
#include "match/ranking_panel.h"
#include "protocol/chat_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/match_messages.h"
#include "protocol/turn_messages.h"
#include "rewards/exchange_window.h"
#include "rewards/goods_window.h"
#include "rewards/prize_ranking_popup.h"
#include "rewards/purchase_dialog.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "support/event_helpers.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace app {
namespace {

// Counts the presses that reach a button's handlers, standing in for them while it watches, so a
// press sets nothing off and the next one finds the button as it was.
class HandlerProbe {
 public:
  HandlerProbe() = default;
  HandlerProbe(const HandlerProbe&) = delete;
  HandlerProbe& operator=(const HandlerProbe&) = delete;
  ~HandlerProbe() {
    for (auto& restore : restores_) restore();
  }

  void Watch(forms::Control& control) {
    Swap(control.Click);
    Swap(control.MouseDown);
    Swap(control.MouseUp);
  }
  template <class T>
  void Watch(forms::ControlArray<T>& array, int index) {
    SwapElement(array.Click, index);
    SwapElement(array.MouseDown, index);
    SwapElement(array.MouseUp, index);
  }

  int reached = 0;

 private:
  template <class... Args>
  void Swap(std::function<void(Args...)>& handler) {
    if (!handler) return;
    restores_.push_back([&handler, kept = handler] { handler = kept; });
    handler = [this](Args...) { ++reached; };
  }
  template <class... Args>
  void SwapElement(std::function<void(int, Args...)>& handler, int index) {
    if (!handler) return;
    restores_.push_back([&handler, kept = handler] { handler = kept; });
    handler = [this, index](int Index, Args...) { reached += Index == index ? 1 : 0; };
  }

  std::vector<std::function<void()>> restores_;
};

// The control's rectangle in pixels of its window.
QRect InWindow(const forms::Control& control) {
  const QWidget* w = control.widget();
  return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// A button a player presses: its control, how a probe watches its handlers, and where it is drawn
// (its control's rectangle, unless a picture beneath draws it).
struct Button {
  std::string name;
  forms::Control* control;
  std::function<void(HandlerProbe&)> watch;
  std::function<QRect()> drawn = [control = control] { return InWindow(*control); };
};
using Buttons = std::vector<Button>;

template <class T>
Button Element(std::string name, forms::ControlArray<T>& array, int index) {
  forms::Control& control = array[index];
  return {std::move(name), &control, [&array, index](HandlerProbe& p) { p.Watch(array, index); },
          [&control] { return InWindow(control); }};
}
Button Single(std::string name, forms::Control& control) {
  return {std::move(name), &control, [&control](HandlerProbe& p) { p.Watch(control); },
          [&control] { return InWindow(control); }};
}

// The jade window's page buttons are bare areas over the ends of its page bar, whose picture draws
// them: a plate of 33 by 24 pixels at each end.
Button OverPageBarEnd(std::string name, forms::Image& button, const forms::Image& bar) {
  Button b = Single(std::move(name), button);
  b.drawn = [&button, &bar] {
    const QRect r = InWindow(bar);
    const QRect plate = button.Left < bar.Left + bar.Width / 2 ? QRect(r.left() + 1, r.top() + 4, 33, r.height() - 8)
                                                                 : QRect(r.right() - 33, r.top() + 4, 33, r.height() - 8);
    return plate & InWindow(button);
  };
  return b;
}

// The centre and three pixels inside each corner, in pixels of the button's window.
std::vector<QPoint> PressPoints(const QRect& r) {
  return {r.center(), r.topLeft() + QPoint(3, 3), r.topRight() + QPoint(-3, 3), r.bottomLeft() + QPoint(3, -3),
          r.bottomRight() + QPoint(-3, -3)};
}

protocol::CommandFrame TurnFrame(std::uint8_t trick) {
  protocol::Turn turn;
  turn.actedSeatBit = 8;
  turn.optcheck = 9;
  turn.turnSeatBit = Scene::kOwnSeatBit;
  turn.trickState = trick;
  turn.turnSeconds = 15;
  return protocol::MakeTurnFrame(turn);
}

// Six tournaments, more than a page of the list; the first runs with the player signed up, so both
// panels open.
constexpr std::uint32_t kMatches = 6;
QByteArray SixMatches() {
  QByteArray file = "<cfg><matchinfo n=\"6\">";
  for (std::uint32_t i = 1; i <= kMatches; ++i) {
    const QByteArray n = QByteArray::number(i);
    file += "<m" + n + " id=\"" + n + "\" na=\"cup" + n +
            "\" rm=\"r\" mtype=\"1\" ex=\"g:100\" ut=\"50\" utl=\"10\" des=\"note\" rl=\"rules\" pz=\"1;g:100\"/>";
  }
  return file + "</matchinfo></cfg>";
}
constexpr std::uint32_t kTen = 36000;  // 10:00:00 in server seconds

// The table a hand is played at, its window shown: five seats, the landlord's deal done, the stake panels and
// the tournaments set up, and every seat's emoticon still playing or played out, as the table leaves them.
class HitScene : public Scene {
 public:
  HitScene(float scale, bool emoticonsPlaying) : Scene(scale) {
    c.programFolder = folder.path().toStdString();
    SeatFiveAtLaidOutTable();
    c.data.loggedIn = true;
    Connect();
    StartLoop();
    c.table().state.Detail[0].gold = 100000;
    rewards::GoodsState& goods = c.rewards().state.goods;
    goods.Goods = {{.id = 3, .na = "香烟", .des = "下注用", .sid = "3", .price = 200},
                   {.id = 4, .na = "参赛券", .des = "比赛入场券", .sid = "4", .exchange = 1}};
    c.rewards().MyGoodsShow = {{.id = 3, .count = 10, .catIndex = 1}, {.id = 4, .count = 2, .catIndex = 2}};
    rewards::InitStakeAndPrizePanels(c);
    // The landlord's hand of 38 cards, the widest.
    table::HandleHandStart(c, protocol::ReadHandStart(DealFrame(kOwnSeatBit, kOwnSeatBit)));
    using cards::MakeCard;
    table::HandleHandStart(c, protocol::ReadHandStart(ExtraCardsFrame(
                                  kOwnSeatBit, Values({MakeCard(60, 15, 8), MakeCard(61, 14, 8), MakeCard(62, 8, 8),
                                                       MakeCard(63, 4, 2), MakeCard(64, 6, 2), MakeCard(65, 7, 2),
                                                       MakeCard(66, 10, 2)}))));
    AnnounceTournaments();
    c.mainForm().Show();
    PlayEmoticons(emoticonsPlaying);
  }

  void Dispatch(const protocol::CommandFrame& frame) { c.commandRoutes().Dispatch(c, frame); }

  QTemporaryDir folder;

 private:
  void AnnounceTournaments() {
    const QByteArray file = SixMatches();
    QDir(folder.path()).mkpath("match");
    QFile out(folder.filePath("match/m.xml"));
    out.open(QIODevice::WriteOnly);
    out.write(file);
    out.close();
    const std::string md5 = QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString();
    Dispatch(protocol::MakeMatchConfigAnnounceFrame({.md5Gbk = md5, .addressGbk = "http://host/m.xml"}));
    protocol::MatchCurrentList list;
    for (std::uint32_t id = 1; id <= kMatches; ++id) list.entries.push_back({.matchId = id, .startTime = kTen + 60 * id, .duration = 600});
    Dispatch(protocol::MakeMatchCurrentListFrame(list));
    Dispatch(protocol::MakeMatchOwnSignUpsFrame(
        {.entries = {{.matchId = 1, .startTime = kTen + 60, .state = protocol::kOwnSignUpRunning}}}));
  }
  // The own emoticon sent and one of every other seat received; once their time runs out the players
  // stay on the table, empty.
  void PlayEmoticons(bool stillPlaying) {
    chat::frmBiaoqing::ucAni_DBQ_Click(c, 0);
    for (const std::uint8_t seat : {8, 16, 1, 2}) {
      Dispatch(protocol::MakeChatMessageFrame({.seatBit = seat, .kind = protocol::kChatEmoticon, .number = 1}));
    }
    Tick(stillPlaying ? 2 : 80);
  }
};

struct Layout {
  const char* name;
  std::function<Buttons(HitScene&)> open;
  bool emoticonsPlaying = false;
};

Buttons TurnButtons(HitScene& s, std::uint8_t trick) {
  s.Dispatch(TurnFrame(trick));
  auto& op = s.c.table().play().Operation;
  Buttons buttons = {Element("出牌", op, 0), Element("提示", op, 1)};
  if (trick == protocol::kTrickFollow) buttons.push_back(Element("过", op, 2));
  return buttons;
}

Buttons ShowHandButtons(HitScene& s) {
  s.Dispatch(protocol::MakeShowHandFrame({.step = protocol::kShowHandQuestion}));
  auto& answers = s.c.table().play().tanpai_Image;
  return {Element("摊牌", answers, 0), Element("不摊", answers, 1)};
}

Buttons CallButton(HitScene& s) {
  s.Dispatch(protocol::MakeCallCardFrame({.form = protocol::CallCardForm::Request, .seatBit = Scene::kOwnSeatBit}));
  return {Single("叫", s.c.table().play().btnJiaofen)};
}

// The nine table buttons (start or continue among them), the stake strip and the buttons that open
// the goods, jade, tournament and prize-ranking windows.
Buttons TableButtons(HitScene& s) {
  Buttons buttons;
  auto& row = s.c.table().play().AnNiu;
  for (int i = 0; i <= 8; ++i) buttons.push_back(Element("AnNiu " + std::to_string(i), row, i));
  rewards::RewardControls& r = s.c.rewards().controls();
  match::MatchControls& m = s.c.match().controls();
  for (auto [name, control] : std::initializer_list<std::pair<const char*, forms::Control*>>{
           {"stake −", &r.Img_reduce_bt},
           {"stake +", &r.Img_add_bt},
           {"下注", &r.Img_chip_bt},
           {"购买", &r.Img_buy_bt},
           {"goods", &r.Bank},
           {"jade", &r.ImgJadeExch},
           {"prize ranking", &r.bt_prizesort},
           {"emoticons", &s.c.chat().controls().imgword1},
           {"quick phrases", &s.c.chat().controls().imgword2},
           {"tournament list", &m.ImgOpenMatchBtn},
           {"tournaments", &m.ImgShowMatch},
           {"tournament ranking", &m.ImgShowSort}}) {
    buttons.push_back(Single(name, *control));
  }
  return buttons;
}

Buttons PurchaseDialog(HitScene& s) {
  rewards::Img_buy_bt_Click(s.c);
  rewards::RewardControls& r = s.c.rewards().controls();
  return {Single("purchase −", r.Img_buy_reduce_bt), Single("purchase +", r.Img_buy_add_bt),
          Single("purchase submit", r.Img_buy_buy_bt), Single("purchase cancel", r.Img_buy_close_bt),
          Element("recharge 1", r.img_chzhi, 1), Element("recharge 2", r.img_chzhi, 2)};
}

Buttons ExitQuestion(HitScene& s) {
  OpenExitDialog(s.c);
  ExitForm& f = s.c.frmExit().Get();
  return {Single("确定", f.pbCloseMe), Single("取消", f.pbCancel)};
}

Buttons Settings(HitScene& s) {
  ToggleSettings(s.c);
  mainwindow::SettingsForm& f = s.c.VosSet().Get();
  Buttons buttons = {Element("OK", f.Command1, 0), Element("cancel", f.Command1, 1)};
  for (int i = 0; i <= 3; ++i) buttons.push_back(Element("option " + std::to_string(i), f.Command2, i));
  return buttons;
}

Buttons GoodsWindow(HitScene& s) {
  rewards::Bank_Click(s.c);
  rewards::FrmGoods::selectOneGoods(s.c, 2);
  rewards::GoodsForm& f = s.c.rewards().FrmGoods().Get();
  return {Element("goods 1", f.iPic1, 1), Element("goods 2", f.iPic1, 2),       Element("page back", f.ImgPage, 0),
          Element("page on", f.ImgPage, 1), Single("exchange", f.ImageExchange), Single("close", f.ImgClose)};
}

Buttons JadeWindow(HitScene& s) {
  rewards::ImgJadeExch_MouseUp(s.c);
  rewards::ExchangeForm& f = s.c.rewards().exchangeFrm().Get();
  return {OverPageBarEnd("page up", f.pageUp, f.scroll), OverPageBarEnd("page down", f.pageDown, f.scroll),
          Single("membership", f.img_buyvip),
          Single("exchange", f.exchange), Single("close", f.Image_close),  Single("close text", f.Label_close)};
}

// A row of the list opens its detail wherever it is pressed: on its background or its labels.
Button ListRow(match::MatchPanels& p, int row) {
  Button b = Element("row " + std::to_string(row), p.ImgMatch, row);
  b.watch = [&p, row](HandlerProbe& probe) {
    probe.Watch(p.ImgMatch, row);
    for (auto* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum}) probe.Watch(*labels, row);
  };
  return b;
}

Buttons TournamentList(HitScene& s) {
  match::ImgShowMatch_MouseDown(s.c);
  match::LblMathStart_Click(s.c, 1);  // the detail of the second, which takes sign-ups
  match::MatchControls& m = s.c.match().controls();
  match::MatchPanels& p = *s.c.match().panels;
  return {Element("close", m.ImgCloseList, 1), Element("page up", m.ImgUppage, 0),
          Element("page down", m.ImgDownpage, 0), ListRow(p, 0), ListRow(p, 4), Single("sign up", p.ImgSign)};
}

Buttons TournamentRanking(HitScene& s) {
  match::ImgShowSort_MouseDown(s.c);
  // Eleven places, more than a page.
  for (const std::uint16_t first : {1, 7}) {
    protocol::MatchRanking ranking{.matchId = 1, .startTime = kTen + 60, .firstPlace = first};
    for (int place = first; place < first + 6 && place <= 11; ++place) {
      ranking.lines.push_back({"p" + std::to_string(place), 1000u - static_cast<std::uint32_t>(place)});
    }
    s.Dispatch(protocol::MakeMatchRankingFrame(ranking));
  }
  // The refresh waits a while after each request; the main loop's next step after it enables it.
  s.Dispatch(protocol::MakeServerTimeFrame(kTen));
  s.c.mainForm().TimerBong.Enabled = false;
  s.Tick(320);
  s.StartLoop();
  s.Tick();
  match::MatchControls& m = s.c.match().controls();
  return {Element("close", m.ImgCloseList, 0), Element("page up", m.ImgUppage, 1),
          Element("page down", m.ImgDownpage, 1), Single("refresh", m.ImgRefresh)};
}

TEST(ButtonHitsTest, APressAtTheCentreAndInsideEachCornerReachesTheButtonsHandler) {
  const Layout kLayouts[] = {
      {"lead", [](HitScene& s) { return TurnButtons(s, protocol::kTrickLead); }},
      {"follow", [](HitScene& s) { return TurnButtons(s, protocol::kTrickFollow); }},
      {"show hand", ShowHandButtons},
      {"call", CallButton},
      {"lead under playing emoticons", [](HitScene& s) { return TurnButtons(s, protocol::kTrickLead); }, true},
      {"call under playing emoticons", CallButton, true},
      {"table", TableButtons},
      {"purchase", PurchaseDialog},
      {"purchase under playing emoticons", PurchaseDialog, true},
      {"exit", ExitQuestion},
      {"settings", Settings},
      {"goods", GoodsWindow},
      {"jade", JadeWindow},
      {"tournament list", TournamentList},
      {"tournament ranking", TournamentRanking},
  };
  for (const float scale : {1.0f, 0.78125f}) {
    for (const Layout& layout : kLayouts) {
      HitScene s(scale, layout.emoticonsPlaying);
      const Buttons buttons = layout.open(s);
      // First as the buttons lie, then with each showing the picture the pointer over it gives.
      for (const bool hovered : {false, true}) {
        for (const Button& button : buttons) {
          const std::string where = std::string(layout.name) + " " + button.name + (hovered ? " hovered" : "") +
                                    " scale " + std::to_string(scale);
          QWidget* window = button.control->widget()->window();
          ASSERT_TRUE(button.control->widget()->isVisibleTo(window)) << where;
          if (hovered) SendMouseToWindow(window, QEvent::MouseMove, button.drawn().center(), Qt::NoButton);
          for (const QPoint at : PressPoints(button.drawn())) {
            HandlerProbe probe;
            button.watch(probe);
            ClickInWindow(window, at);
            EXPECT_GE(probe.reached, 1) << where << " at " << at.x() << "," << at.y();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace app
