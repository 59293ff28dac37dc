/*
 * Carries a settled hand between the Score window and the record file. Saving takes the names and
 * avatar numbers from the table state but the lines and text colours from the window's own lists,
 * so the sheet must be shown before a hand is saved. Loading overwrites the same window and
 * changes less of it when the record holds less. One writer serves all saves, while each load
 * reads the file with a new reader.
 */
#include "table/settlement/round_record_file.h"

#include "client/client.h"
#include "platform/text/gbk_text.h"
#include "table/settlement/result_window_parts.h"
#include "table/settlement/round_record.h"
#include "table/settlement/score_window.h"
#include "table/table.h"

namespace table {
namespace {

std::filesystem::path RecordPath(const Client& c) {
  return std::filesystem::path(c.programFolder) / kRoundRecordFile;
}

// What the writer keeps is about the file, which it checks before each write: a second client, or
// a file changed or removed meanwhile, costs one more reading of the file and nothing else.
resources::IniSectionAppender& RecordWriter() {
  static resources::IniSectionAppender writer(kRoundRecordMostBytes);
  return writer;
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
  for (int i = 0; i < 2 * kSeatCount; ++i) {
    for (int j = 0; j < f.State[i].ListCount(); ++j) record.lists[i].append(f.State[i].List(j));
  }
  WriteRoundRecord(RecordWriter(), RecordPath(c), hand, record);
}

void LoadRoundRecord(Client& c, int hand) {
  resources::classIniFile file(kRoundRecordMostBytes);
  file.INIFileName(RecordPath(c));
  const std::optional<StoredRound> round = ReadRoundRecord(file, hand);
  if (!round) return;
  ScoreForm& f = c.table().Score().Get();
  for (int i = 0; i < kSeatCount; ++i) {
    f.ID[i].Caption = round->names[i];
    // Without a stored number the picture already shown stays.
    if (!round->picIndexes[i].isEmpty()) ShowAvatar(c, f.Tou[i], round->picIndexes[i].toStdString());
  }
  // Only lists that were read back are replaced; those after a missing count keep their lines.
  for (std::size_t i = 0; i < round->lists.size(); ++i) {
    forms::ListBox& list = f.State[static_cast<int>(i)];
    list.Clear();
    for (const QString& line : round->lists[i]) list.AddItem(line);
  }
  if (!round->colors) return;
  // The name colours are not in the file: they come from the round marks in the table state, and a
  // hand outside this range leaves them as they are.
  if (hand > 0 && hand < kMaxMarkedRounds) {
    for (int i = 0; i < kSeatCount; ++i)
      f.ID[i].ForeColor = c.table().state.RoundMarks[i][hand] ? kMarkedNameColor : kNameColor;
  }
  for (int i = 0; i < kSeatCount; ++i) f.State[i].ForeColor = (*round->colors)[i];
}

}  // namespace table
