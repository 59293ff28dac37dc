/*
 * Copies the contents of the Score window to and from the round record file, one record per hand.
 * Saving takes names and avatar indexes from the table state but lines and colours from the
 * window, so the window must be filled first.
 */
#include "table/round_record_file.h"

#include "app/client.h"
#include "platform/text/gbk_text.h"
#include "table/result_window_parts.h"
#include "table/round_record.h"
#include "table/score_window.h"
#include "table/table.h"

namespace table {
namespace {

resources::classIniFile RecordFile(const Client& c) {
  resources::classIniFile file;
  file.INIFileName(std::filesystem::path(c.programFolder) / kRoundRecordFile);
  return file;
}

}  // namespace

void SaveRoundRecord(Client& c, int hand) {
  ScoreForm& f = c.table().Score().Get();
  RoundRecord record;
  for (int i = 0; i < kSeatCount; ++i) {
    const ScoreSeat& seat = c.table().state.ScoreSeats[i];
    record.names[i] = platform::text::GbkText(seat.name);
    record.picIndexes[i] = QString::fromStdString(seat.PicIndex);
    record.colors[i] = f.State[i].ForeColor;
  }
  // Each seat has two lists, ten in all, while the stored colours come from the first five alone.
  for (int i = 0; i < 2 * kSeatCount; ++i) {
    for (int j = 0; j < f.State[i].ListCount(); ++j) record.lists[i].append(f.State[i].List(j));
  }
  resources::classIniFile file = RecordFile(c);
  WriteRoundRecord(file, hand, record);
}

void LoadRoundRecord(Client& c, int hand) {
  const std::optional<StoredRound> round = ReadRoundRecord(RecordFile(c), hand);
  // Without a stored round the Score window keeps what it shows.
  if (!round) return;
  ScoreForm& f = c.table().Score().Get();
  for (int i = 0; i < kSeatCount; ++i) {
    f.ID[i].Caption = round->names[i];
    if (!round->picIndexes[i].isEmpty()) ShowAvatar(c, f.Tou[i], round->picIndexes[i].toStdString());
  }
  for (std::size_t i = 0; i < round->lists.size(); ++i) {
    forms::ListBox& list = f.State[static_cast<int>(i)];
    list.Clear();
    for (const QString& line : round->lists[i]) list.AddItem(line);
  }
  // Colours are optional in a record; without them the names and lists keep their present colours.
  if (!round->colors) return;
  // The hand number itself indexes RoundMarks, so a hand outside this range gets no name colours
  // rather than a lookup out of bounds.
  if (hand > 0 && hand < kMaxMarkedRounds) {
    for (int i = 0; i < kSeatCount; ++i)
      f.ID[i].ForeColor = c.table().state.RoundMarks[i][hand] ? kMarkedNameColor : kNameColor;
  }
  for (int i = 0; i < kSeatCount; ++i) f.State[i].ForeColor = (*round->colors)[i];
}

}  // namespace table
