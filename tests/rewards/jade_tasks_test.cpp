/*
 * Hands ReadJadeTasks short XML texts and compares the levels and tasks it returns. The first test
 * reads a well-formed file, the second counts what survives from empty, broken or incomplete ones.
 */
#include "rewards/jade_tasks.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

TEST(JadeTasks, ReadsLevelsAndTasksWithTheirPrizes) {
  const JadeTasks read = ReadJadeTasks(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><jade>"
      "<task n=\"3\"><task_1 id=\"11\" des=\"赢三局\" des2=\"d\" prize=\"3:10;4:1\"/>"
      "<task_3 id=\"13\" des=\"a\" des2=\"b\" prize=\"\"/></task>"
      "<rank n=\"2\"><lvl2 color=\"#ff0000\" mutiple=\"2\"/><lvl1 color=\"green\" mutiple=\"1\"/></rank></jade>");
  // Levels come back ordered by the number in their tag, not by place in the file: lvl2 stands
  // first in the text, yet level 1 leads the result.
  EXPECT_EQ(read.levels, (std::vector<JadeLevel>{{1, "green", "1"}, {2, "#ff0000", "2"}}));
  EXPECT_EQ(read.tasks, (std::vector<JadeTask>{{1, 11, "赢三局", "d", {{3, 10}, {4, 1}}}, {3, 13, "a", "b", {}}}))
      << "the missing task_2 is skipped";
}

TEST(JadeTasks, SkipsWhatItCannotRead) {
  struct Case {
    const char* name;
    std::string file;
    std::size_t levels;
    std::size_t tasks;
  };
  // Readable on its own, so the two count cases can fail only through the missing or negative n.
  const std::string good = "<task_1 id=\"1\" des=\"a\" des2=\"b\" prize=\"3:1\"/>";
  // One bad entry does not end the reading. In the last case task_1 is dropped for its count "x",
  // while task_2 is kept although its prize list ends in a semicolon.
  const Case kCases[] = {
      {"no file content", "", 0, 0},
      {"not XML", "<jade><rank", 0, 0},
      {"no sections", "<jade/>", 0, 0},
      {"count missing", "<j><task>" + good + "</task></j>", 0, 0},
      {"negative count", "<j><task n=\"-1\">" + good + "</task></j>", 0, 0},
      {"level without mutiple", "<j><rank n=\"1\"><lvl1 color=\"c\"/></rank></j>", 0, 0},
      {"task without des2", "<j><task n=\"1\"><task_1 id=\"1\" des=\"a\" prize=\"\"/></task></j>", 0, 0},
      {"id not a number", "<j><task n=\"1\"><task_1 id=\"x\" des=\"a\" des2=\"b\" prize=\"\"/></task></j>", 0, 0},
      {"prize pair without count", "<j><task n=\"1\"><task_1 id=\"1\" des=\"a\" des2=\"b\" prize=\"3\"/></task></j>", 0, 0},
      {"prize count not a number", "<j><task n=\"2\"><task_1 id=\"1\" des=\"a\" des2=\"b\" prize=\"3:x\"/>" +
                                       std::string("<task_2 id=\"2\" des=\"a\" des2=\"b\" prize=\"3:1;\"/></task></j>"),
       0, 1},
  };
  for (const Case& k : kCases) {
    const JadeTasks read = ReadJadeTasks(k.file);
    EXPECT_EQ(read.levels.size(), k.levels) << k.name;
    EXPECT_EQ(read.tasks.size(), k.tasks) << k.name;
  }
}

}  // namespace
}  // namespace rewards
