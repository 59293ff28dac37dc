/*
 * Shows what a hand's props won on the stage label while a box opens. ShowPropResult picks the
 * phase from progress: Prepare measures the texts and places the label, CountUp raises the amounts
 * call by call, and Finish writes the exact result. Prepare must come first, as the other two use
 * the names and amount width it stores. The amounts and texts come from the score outputs in
 * PropState, which must stay filled until Finish.
 */
#include "props/prop_result.h"

#include <algorithm>
#include <cmath>

#include "client/client.h"
#include "chat/chat_controls.h"
#include "props/prop_controls.h"
#include "props/prop_notices.h"
#include "props/props.h"
#include "resources/text_columns.h"

namespace props {
namespace {

constexpr int kColumnWidth = 14;
constexpr int kSpareColumns = 4;
constexpr int kLineHeight = 30;
constexpr int kShortHeight = 50;
constexpr int kShortLines = 2;
constexpr int kLinesPerAmount = 2;
constexpr forms::Color kYellow = 0xFFFF;
const QString kGold = QStringLiteral("金币");
const QString kNewLine = QStringLiteral("\r\n");

double Amount(const PropState& s, int p) {
  // The plug-in may give fewer amounts than positions; a missing one counts as 0.
  return p < static_cast<int>(s.Prop_ScoreInfo2.size()) ? s.Prop_ScoreInfo2[p] : 0;
}

QStringList Items(const PropState& s, int p) {
  const QString& items = s.Prop_ScoreInfo3[1][p];
  // Splitting an empty text would give one empty item, and so a blank line in the result.
  return items.isEmpty() ? QStringList() : items.split(QLatin1Char('|'));
}

QString AmountLine(const PropState& s, int p, const QString& amount) {
  return s.Prop_ResultNames[p] +
         QString::fromStdString(resources::PadRight(amount.toStdString(), s.PropAmountWidth)) + kGold;
}

void Prepare(Client& c, PropState& s) {
  s.PropResultStep = {};
  s.PropResultShown = {};
  s.PropNameWidth = 0;
  int lines = 0;
  double largest = 0;
  int widestItem = 0;
  for (int p = 0; p < kPluginPositions; ++p) {
    s.Prop_ResultNames[p] = s.Prop_ScoreInfo3[0][p];
    s.PropNameWidth = std::max(s.PropNameWidth, TextDisplayWidth(s.Prop_ResultNames[p]));
    if (Amount(s, p) > 0) {
      // Prop_EffectLimit must be set by now. An amount of 100 over 20 ticks rises by 5 a call.
      s.PropResultStep[p] = Amount(s, p) / s.Prop_EffectLimit;
      lines += kLinesPerAmount;
      largest = std::max(largest, Amount(s, p));
    }
    for (const QString& item : Items(s, p)) {
      ++lines;
      widestItem = std::max(widestItem, TextDisplayWidth(item));
    }
  }
  // Measured on the final text of the largest amount: 12500 gives 5 columns. With no amount above
  // 0 the width is 1.
  s.PropAmountWidth = largest > 0 ? static_cast<int>(QString::number(largest, 'g', 15).size()) : 1;
  // An amount counts as two lines and an item as one. Two lines or fewer get the fixed height of
  // 50; three get 90.
  const int height = lines > kShortLines ? kLineHeight * lines : kShortHeight;
  const int columns = s.PropNameWidth + s.PropAmountWidth > widestItem ? s.PropNameWidth + s.PropAmountWidth
                                                                       : widestItem;
  // With names of 8 columns, amounts of 5 and items of at most 10, columns is 13 and the width (13
  // + 4) * 14 = 238.
  const int width = (columns + kSpareColumns) * kColumnWidth;
  forms::Label& label = c.props().controls().LbProp;
  label.Caption = QString();
  label.Alignment = forms::Label::kCenter;
  const Point& centre = s.Prop_Boxes.labelCentre;
  // The layout gives the label's middle across but its top edge down, so only the left is shifted
  // by half the size.
  label.Move(centre[0] - width / 2.0, centre[1], width, height);
  label.ForeColor = kYellow;
  label.Visible = true;
}

void CountUp(Client& c, PropState& s) {
  QStringList lines;
  for (int p = 0; p < kPluginPositions; ++p) {
    if (Amount(s, p) == 0) continue;
    // Shown before the step is added, so the count starts at 0. For 100 over 20 calls the last
    // value here is 95, and Finish writes the 100.
    lines << AmountLine(s, p, QString::number(std::nearbyint(s.PropResultShown[p]), 'f', 0));
    s.PropResultShown[p] += s.PropResultStep[p];
  }
  c.props().controls().LbProp.Caption = lines.join(kNewLine);
}

void Finish(Client& c, PropState& s) {
  QStringList lines;
  const auto add = [&c, &lines](const QString& line) {
    lines << line;
    // The history gets the result line by line, while the ticker and label get it joined.
    c.systemLines().AddHistoryLines(line);
  };
  for (int p = 0; p < kPluginPositions; ++p) {
    // Taken from the plug-in's amount and not from the running sum, so rounding in the steps does
    // not reach the result.
    if (Amount(s, p) != 0) add(AmountLine(s, p, QString::number(Amount(s, p), 'g', 15)));
    for (const QString& item : Items(s, p)) add(item);
  }
  const QString text = lines.join(kNewLine);
  c.systemLines().AddTickerLine(text);
  s.PropResultStep = {};
  s.PropResultShown = {};
  c.props().controls().LbProp.Caption = text;
}

}  // namespace

void ShowPropResult(Client& c, int progress) {
  PropState& s = c.props().state;
  if (progress == kPrepareResult) {
    Prepare(c, s);
  } else if (progress >= 0 && progress < s.Prop_EffectLimit) {
    CountUp(c, s);
  } else {
    // Also reached by a progress below kPrepareResult, not just at the end of the effect.
    Finish(c, s);
  }
}

}  // namespace props
