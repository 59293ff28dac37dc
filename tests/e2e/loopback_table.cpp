/*
 * Brings up one table step by step, each step fed by what the last one produced. The server's
 * first output line is its port, which goes into the hall's arguments; the hall launches a small
 * script that saves its argument to a file; the text of that file starts the client inside the
 * test process. Start waits between the steps through WaitFor, which also stops at an illegal
 * frame reported by the server.
 */
#include "loopback_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <fstream>
#include <iterator>

#include "hall/hall_folder.h"
#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"
#include "table/table.h"

namespace {

constexpr int kQuitWaitMs = 60000;

QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TOLVEK_PASSWORD", "pw");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

}  // namespace

LoopbackTable::LoopbackTable() : hall_(ProgramEnvironment()) {
  // The client plays in this process, so the variable is set here; hall_ copied its environment
  // earlier, in the initializer list.
  qputenv("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG);
}

LoopbackTable::~LoopbackTable() {
  // The client was built on platform_->platform, so it goes first. The server gets no quit line:
  // ~ProgramLines ends it.
  client_.reset();
  platform_.reset();
  hall_.Write("quit");
  hall_.Finish(kQuitWaitMs);
}

bool LoopbackTable::Start(const QStringList& serverOptions, const QStringList& hallOptions) {
  EXPECT_TRUE(runtime_.Valid() && folder_.isValid());
  server_.Start(TOLVEK_SERVER_PROGRAM, serverOptions);
  if (!WaitFor([this] { return !server_.lines().empty(); }, "the server's port")) return false;

  // The hall's table program records the one argument it was given, then stays until the hall ends.
  const QString table = folder_.filePath("table");
  // The script writes to a .part file and then renames it, so the .line file is complete once it
  // exists; the wait below checks only that it exists. The temporary stream closes at the end of
  // this statement, before the hall can run the script.
  std::ofstream(table.toStdString()) << "#!/bin/sh\n"
                                        "printf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.line\"\n"
                                        "exec sleep 600\n";
  QFile::setPermissions(table, QFile::ReadOwner | QFile::ExeOwner);
  QStringList hallArguments{"--table", table, "--user", "e2e", "--server-port", serverPort(), "--site", "2"};
  std::string recorded = folder_.filePath("table.line").toStdString();
  if (goodsPictures.isEmpty()) {
    hallArguments << "--base-folder" << QString::fromStdString(GoodsCatalogFolder(2));
  } else {
    // The hall starts its copy of the table program, which records beside itself.
    const QString hallFolder = folder_.filePath("hall");
    hallArguments << "--lay-out" << hallFolder;
    recorded = (hallFolder + "/" + hall::kGameFolderName + "/table.line").toStdString();
    hall_.SetVariable("TOLVEK_GOODS_PICTURES", goodsPictures);
  }
  hall_.Start(TOLVEK_HALL_PROGRAM, hallArguments << hallOptions);
  if (!WaitFor([&] { return QFile::exists(QString::fromStdString(recorded)); }, "the hall's table start"))
    return false;
  std::ifstream in(recorded, std::ios::binary);
  const std::string commandLine{std::istreambuf_iterator<char>(in), {}};

  platform_ = std::make_unique<LoopbackPlatform>();
  client_ = std::make_unique<app::Program>(platform_->platform);
  if (!programFolder.empty()) client_->programFolder = programFolder;
  try {
    client_->Start(commandLine);
  } catch (const ProcessEnded&) {
    ADD_FAILURE() << "the client ended at its start"
                  << (platform_->messageBox.shown.empty()
                          ? std::string()
                          : ": " + platform_->messageBox.shown.back().text.toStdString());
    return false;
  }
  return WaitFor([this] { return client_->data.loggedIn && client_->table().state.Seats[0].SeatBit != 0; },
                 "the login and the own seat");
}

bool LoopbackTable::WaitFor(const std::function<bool()>& done, const std::string& what) {
  // An illegal frame ends the wait early. The server's lines are kept, so one such frame also
  // fails each later wait, even when done holds.
  const bool came = RunEventsUntil([&] { return done() || !IllegalFrames().empty(); }, kWaitMs);
  if (!IllegalFrames().empty()) {
    ADD_FAILURE() << "waiting for " << what << ", the server reported: " << IllegalFrames().front();
    return false;
  }
  if (!came || !done()) ADD_FAILURE() << "waited in vain for " << what;
  return came && done();
}
