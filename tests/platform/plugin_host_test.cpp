/*
 * Loads real shared objects through the plug-in host and calls their methods, then does the same
 * with an in-memory fake host. Each fixture test starts from its own copy of the plug-in in a
 * temporary folder, because several tests change a copy's mode, owner or content. Open gives a
 * null pointer for a file it refuses, and Call gives an empty optional for a call that fails, so
 * the tests check return values. Arguments marked by reference are replaced after a successful
 * call and must stay untouched after a failed one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/plugin/shared_object_plugin_host.h"
#include "support/fake_plugin_host.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::plugin;

// Every kind of value, arrays of them among them.
const Array& EveryKind() {
  static const Array values{
      Empty{},
      std::int64_t{-9000000000},
      2.5,
      true,
      false,
      std::string("张三 $;\"'"),
      Bytes{0, 1, 0xFF},
      Array{Array{std::int64_t{1}, 0.25}, std::string("x"), Bytes{}, false},
      Array{},
  };
  return values;
}

// The test plug-in, copied into a fresh folder with the mode a plug-in is installed with.
class PluginHostTest : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so no test works with a copy that was
  // not made.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    plugin = Install("installed");
  }

  // A copy of a test plug-in in a folder of its own below the test's.
  fs::path Install(const std::string& name, const char* file = TEST_PLUGIN_FILE) {
    // The file name is the same for each copy and only the folder differs. A name can serve once
    // per test: copy_file throws if its target exists.
    const fs::path copy = folder / name / "props.so";
    fs::create_directory(copy.parent_path());
    fs::copy_file(file, copy);
    // Sets the mode outright instead of keeping the source's, which depends on the build. Without
    // write access for group and others, the copy passes the checks that the refusal cases below
    // trip one by one.
    fs::permissions(copy, fs::perms(0755));
    return copy;
  }

  std::unique_ptr<platform::Plugin> Load() {
    // An ASSERT cannot be used in a function that returns a value, so a failed open is only
    // recorded here and callers assert on the pointer before using it.
    auto loaded = host.Open(plugin);
    EXPECT_TRUE(loaded);
    return loaded;
  }

  // Asks the plug-in itself how many of its answers have not been handed back. A failed call gives
  // -1, which cannot pass for the expected 0.
  std::int64_t Outstanding(platform::Plugin& loaded) {
    const std::optional<Variant> n = loaded.Call("outstanding", {});
    return n ? std::get<std::int64_t>(n->value) : -1;
  }

  // Must stay above folder, whose initialiser reads its path: members are initialised in the order
  // of declaration. It is also destroyed after the host and the paths, and removes the copies with
  // it.
  QTemporaryDir folder_;
  fs::path folder{folder_.path().toStdString()};
  fs::path plugin;
  platform::SharedObjectPluginHost host;
};

TEST_F(PluginHostTest, EveryKindOfValueCrossesBothWays) {
  const auto loaded = Load();
  ASSERT_TRUE(loaded);

  std::vector<Argument> arguments;
  // Each value goes as an argument of its own, by value. The echo comes back as one array, so a
  // single comparison covers kind, content and order.
  for (const Variant& v : EveryKind()) arguments.push_back({v});
  EXPECT_EQ(loaded->Call("echo", arguments), Variant(EveryKind()));

  // Passed by reference, each value comes back as the plug-in changed it; the others stay.
  std::vector<Argument> mirrored{{std::int64_t{5}, true},
                                 {2.5, true},
                                 {true, true},
                                 {std::string("文"), true},
                                 {Bytes{1, 2, 3}, true},
                                 {Array{std::int64_t{1}, std::string("a")}, true},
                                 {Empty{}, true},
                                 {std::int64_t{5}}};
  // The result 8 equals the number of arguments, the by-value one at the end included.
  EXPECT_EQ(loaded->Call("mirror", mirrored), Variant(std::int64_t{8}));
  EXPECT_EQ(mirrored, (std::vector<Argument>{{std::int64_t{-5}, true},
                                             {-2.5, true},
                                             {false, true},
                                             {std::string("<文>"), true},
                                             {Bytes{3, 2, 1}, true},
                                             {Array{std::string("<a>"), std::int64_t{-1}}, true},
                                             {std::string("was empty"), true},
                                             {std::int64_t{5}}}));
}

TEST_F(PluginHostTest, EachFileRunsItsOwnCode) {
  const fs::path resident = Install("resident", RESIDENT_TEST_PLUGIN_FILE);
  const auto Name = [](platform::Plugin& loaded) {
    const std::optional<Variant> name = loaded.Call("name", {});
    return name ? std::get<std::string>(name->value) : std::string("(failed)");
  };

  // The second stays in the process after it is closed.
  std::unique_ptr<platform::Plugin> second = host.Open(resident);
  ASSERT_TRUE(second);
  EXPECT_EQ(Name(*second), "second");
  // Closed before the first file is opened, so that the first is loaded while the code of the
  // second is still in the process. If the two were mixed up, the first would answer "second".
  second.reset();

  const auto first = Load();
  ASSERT_TRUE(first);
  EXPECT_EQ(Name(*first), "first");
  // Loaded again while the first is loaded too.
  second = host.Open(resident);
  ASSERT_TRUE(second);
  EXPECT_EQ(Name(*second), "second");
  // Asked again, as opening the other file a second time must not redirect the one already loaded.
  EXPECT_EQ(Name(*first), "first");
}

// Each case spoils one thing about a fresh copy and returns the path to open. The untouched copy
// is among them, to show that the refusals come from the change and not from the set-up.
TEST_F(PluginHostTest, FilesAnotherCouldHaveWrittenAreRefused) {
  const struct {
    const char* name;
    std::function<fs::path(const fs::path& plugin)> prepare;
    bool opens = false;
  } cases[] = {
      {"the plug-in as installed", [](const fs::path& p) { return p; }, true},
      {"a missing file", [](const fs::path& p) { return p.parent_path() / "missing.so"; }},
      {"a relative path", [](const fs::path& p) { return fs::relative(p); }},
      {"a link to the plug-in",
       [](const fs::path& p) {
         fs::create_symlink(p, p.parent_path() / "link.so");
         return p.parent_path() / "link.so";
       }},
      {"a folder", [](const fs::path& p) { return p.parent_path(); }},
      {"a group-writable file",
       [](const fs::path& p) {
         // Adds to the mode instead of replacing it: 0755 becomes 0775, and the write bit is the
         // only difference from the copy that opens.
         fs::permissions(p, fs::perms::group_write, fs::perm_options::add);
         return p;
       }},
      {"an other-writable file",
       [](const fs::path& p) {
         fs::permissions(p, fs::perms::others_write, fs::perm_options::add);
         return p;
       }},
      {"a file that is no shared object",
       [](const fs::path& p) {
         // Owner and mode stay as they were, so only the content can be the reason for the
         // refusal.
         fs::resize_file(p, 100);
         return p;
       }},
  };
  for (const auto& c : cases) {
    // The case's name becomes the folder's name, so the names must differ and no case sees the
    // changes of another.
    const fs::path path = c.prepare(Install(c.name));
    EXPECT_EQ(host.Open(path) != nullptr, c.opens) << c.name;
  }
}

TEST_F(PluginHostTest, AFileOwnedByAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  ASSERT_EQ(::chown(plugin.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(host.Open(plugin));
  // Giving the file back and opening it again shows that the owner alone caused the refusal.
  ASSERT_EQ(::chown(plugin.c_str(), 0, 0), 0);
  EXPECT_TRUE(host.Open(plugin));
}

TEST_F(PluginHostTest, AFailedCallLeavesTheArgumentsAndTheProcessAsTheyWere) {
  const auto loaded = Load();
  ASSERT_TRUE(loaded);
  // A valid answer with one by-reference value, matching the single by-reference argument sent
  // below. The cut and the lengthened answers are made from it, each one byte off.
  const Bytes done = *EncodeAnswer(Answer::Done(true, {std::int64_t{1}}));
  Bytes longer = done;
  longer.push_back(0);
  const struct {
    const char* name;
    std::string method;
    Bytes answer;  // what "raw" answers
  } cases[] = {
      {"an unknown method", "nosuch", {}},
      {"a method that fails", "fail", {}},
      {"an entry that returns 1", "refuse", {}},
      {"an answer longer than allowed", "overlong", {}},
      {"an empty answer", "raw", {}},
      {"a cut answer", "raw", Bytes(done.begin(), done.end() - 1)},
      {"bytes after the answer", "raw", longer},
      {"garbage", "raw", {'G', 'I', 'F', '8', '9', 'a'}},
      {"two values for one by-reference argument", "raw",
       *EncodeAnswer(Answer::Done(true, {std::int64_t{1}, std::int64_t{2}}))},
  };
  for (const auto& c : cases) {
    // The first argument carries the bytes that "raw" answers with, the second is the by-reference
    // one that a wrongly accepted answer would overwrite.
    std::vector<Argument> arguments{{c.answer}, {std::string("kept"), true}};
    const std::vector<Argument> before = arguments;
    EXPECT_FALSE(loaded->Call(c.method, arguments)) << c.name;
    EXPECT_EQ(arguments, before) << c.name;
    // Refusing an answer does not free the host from returning its memory to the plug-in, so the
    // count must be 0 after each failure too.
    EXPECT_EQ(Outstanding(*loaded), 0) << c.name << ": the answer was not handed back";
  }
  // The same way, a well-formed answer is taken.
  std::vector<Argument> arguments{{done}, {std::string("kept"), true}};
  EXPECT_EQ(loaded->Call("raw", arguments), Variant(true));
  EXPECT_EQ(arguments[1].value, Variant(std::int64_t{1}));
}

TEST(FakePluginHostTest, OpensTheMethodsGivenForAPath) {
  FakePluginHost host;
  host.plugins["/p/props.so"] = {{"twice", [](std::span<Variant> a) -> std::optional<Variant> {
                                    a[0] = std::get<std::int64_t>(a[0].value) * 2;
                                    return true;
                                  }}};
  EXPECT_FALSE(host.Open("/p/other.so"));
  const auto loaded = host.Open("/p/props.so");
  ASSERT_TRUE(loaded);
  // The path that was refused is recorded as well, in the order of the attempts.
  EXPECT_EQ(host.opened, (std::vector<fs::path>{"/p/other.so", "/p/props.so"}));

  std::vector<Argument> arguments{{std::int64_t{21}, true}};
  EXPECT_EQ(loaded->Call("twice", arguments), Variant(true));
  // The method doubles its span's element in place, 21 to 42, and the fake carries that back to
  // the by-reference argument.
  EXPECT_EQ(arguments[0].value, Variant(std::int64_t{42}));
  EXPECT_FALSE(loaded->Call("thrice", arguments));
}

}  // namespace
