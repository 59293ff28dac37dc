#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scene.h"

// A running table whose program folder holds the test props plug-in, steered by a script (see
// test_props_plugin.cpp); every call the plug-in gets is logged.
class PropsPluginTable : public Scene {
 public:
  PropsPluginTable();
  ~PropsPluginTable();

  // Installs the plug-in with the file mode and the script; the next start loads it.
  void Install(const std::string& script, std::filesystem::perms mode = std::filesystem::perms(0755));
  // Command 20 of a player at the seat bit (8: position 1, 16: position 2), allowing props: the first
  // starts the plug-in.
  void Arrive(std::uint8_t seatBit = 8);
  // The hand's five settlement parts; the last one waits for the plug-in while it runs.
  void EndHand();
  // Command 46: the plug-in has results for the hand.
  void SendPropScores();
  // How many hands were settled.
  int Settled() const;
  // The plug-in's calls of the method, each with its first argument ("" when none).
  std::vector<std::string> Calls(const std::string& method) const;

  QTemporaryDir folder;

 private:
  std::filesystem::path log_;
};
