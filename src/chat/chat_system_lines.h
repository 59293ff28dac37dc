#pragma once

#include "ui/system_lines.h"

class Client;

namespace chat {

// The system lines as chat shows them: the ticker under the table and the chat history window.
class ChatSystemLines final : public ui::SystemLines {
 public:
  explicit ChatSystemLines(Client& c) : c_(c) {}

  void ShowSysMsg(QString& text) override;
  void ShowNoticeLines(QString& text) override;
  void AddHistoryLines(const QString& text) override;
  void AddTickerLine(const QString& line) override;
  void SetTickerRow(int row, const QString& line) override;
  void ClearTickerRow(int row) override;

 private:
  Client& c_;
};

}  // namespace chat
