#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/hall/hall_link.h"

// Hall link without sockets. The test says which windows exist and how they answer sends, reads
// what the client posted and sent to each title, and delivers messages to the client's listener.
class FakeHallLink final : public platform::HallLink {
 public:
  bool FindWindow(const std::string& title) override;
  bool PostMessage(const std::string& title, const platform::WindowMessage& message) override;
  std::optional<int32_t> SendSysCommand(const std::string& title, uint32_t command) override;
  bool Listen(const std::string& title, platform::WindowProc proc) override;
  void StopListening() override;

  // A window exists from now on; sends to it get sendResult, or no answer when it is empty.
  void AddWindow(const std::string& title, std::optional<int32_t> sendResult = 0);
  void RemoveWindow(const std::string& title);

  // Called with each message as the client posts it, so a test can see the state of that moment.
  std::function<void(const platform::WindowMessage&)> onPost;

  // Messages the client posted or sent to the title, oldest first.
  std::vector<platform::WindowMessage> Posted(const std::string& title) const;
  std::vector<platform::WindowMessage> Sent(const std::string& title) const;

  // Hands the message to the client's window procedure: its result, or nothing while the client
  // does not listen.
  std::optional<int32_t> Deliver(const platform::WindowMessage& message);
  const std::optional<std::string>& ListeningTitle() const { return listeningTitle_; }

 private:
  std::map<std::string, std::optional<int32_t>> windows_;
  std::map<std::string, std::vector<platform::WindowMessage>> posted_;
  std::map<std::string, std::vector<platform::WindowMessage>> sent_;
  std::optional<std::string> listeningTitle_;
  platform::WindowProc proc_;
};
