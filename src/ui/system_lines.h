#pragma once

#include <QString>

namespace ui {

// The system's lines to the player: the two-line ticker under the table and the chat history. The
// owners write them through this and never reach the window that shows them.
class SystemLines {
 public:
  virtual ~SystemLines() = default;

  // A notice: nothing for a text of blanks only; otherwise ShowNoticeLines.
  virtual void ShowSysMsg(QString& text) = 0;
  // The text goes whole, wrapped at 44 columns, into the chat history, and cut to its first 45
  // characters (the caller's text too) into the ticker.
  virtual void ShowNoticeLines(QString& text) = 0;
  // The text, wrapped at 44 columns, at the end of the chat history, scrolled to its last line.
  virtual void AddHistoryLines(const QString& text) = 0;
  // The line, whole, into the ticker: the first empty row takes it; when both hold a line, the lower
  // one moves up and the new line takes its place. Nothing goes to the history.
  virtual void AddTickerLine(const QString& line) = 0;
  // The ticker's row 0 or 1 holds only this line.
  virtual void SetTickerRow(int row, const QString& line) = 0;
  virtual void ClearTickerRow(int row) = 0;
};

}  // namespace ui
