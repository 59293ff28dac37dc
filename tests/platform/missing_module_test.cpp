// A copy of the program without one of its modules still plays; the standard error says once which
// module it could not load, where, why and what is off without it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/http/on_demand_http_client.h"
#include "platform/video/on_demand_camera.h"

namespace {

using ::testing::HasSubstr;

// Each module path is either never written to disk or names a plain text file, which gives the two
// reasons, missing and refused.
TEST(MissingModule, IsSaidOnceWithItsPathWhyAndWhatIsOff) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The temporary QFile creates an empty video0 and closes it at the end of the statement; the
  // file stays in the folder that the camera gets as its device folder.
  ASSERT_TRUE(QFile(folder.filePath("video0")).open(QIODevice::WriteOnly)) << "a video device is listed";
  QFile notAnObject(folder.filePath("not-an-object.so"));
  // The text must be on disk before a module is loaded from it, so the write is checked here and
  // the close below flushes it.
  ASSERT_TRUE(notAnObject.open(QIODevice::WriteOnly) && notAnObject.write("not a shared object") > 0);
  notAnObject.close();
  const std::string missing = folder.filePath("missing.so").toStdString();
  const std::string refused = notAnObject.fileName().toStdString();
  const std::string devices = folder.path().toStdString();

  // Two uses each: a camera started twice, two downloads.
  const std::function<void(const std::string&)> startCamera = [&](const std::string& module) {
    platform::OnDemandCamera camera(module, devices);
    // Both starts must fail, and the second shows that a repeated failure adds no second line.
    for (int start = 0; start < 2; ++start) EXPECT_FALSE(camera.Start({}));
  };
  const std::function<void(const std::string&)> download = [](const std::string& module) {
    platform::OnDemandHttpClient http(module);
    for (int get = 0; get < 2; ++get) http.Get(QStringLiteral("http://127.0.0.1:9/a"), [](const auto&) {});
  };
  struct Case {
    std::string module;
    std::function<void(const std::string&)> use;
    const char* why;
    const char* off;
  };
  const Case kCases[] = {{missing, startCamera, "is missing", "the camera is off"},
                         {refused, startCamera, "was refused", "the camera is off"},
                         {missing, download, "is missing", "downloads are off"},
                         {refused, download, "was refused", "downloads are off"}};
  // Both paths serve the camera as well as the downloads, and each use builds a new object. The
  // line is therefore due once in each of the four cases, not once per path.
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.module + " / " + k.off);
    ::testing::internal::CaptureStderr();
    k.use(k.module);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // One newline for two uses means one line; anything else written to standard error with a
    // newline would also fail here.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr("the module " + k.module + " " + k.why));
    EXPECT_THAT(said, HasSubstr(k.off));
  }
}

}  // namespace
