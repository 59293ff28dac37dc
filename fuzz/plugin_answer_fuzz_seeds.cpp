// Writes the plug-in answer fuzzer's seeds into the folder given: well-formed answers of every
// status and every kind of value, so the fuzzer starts from answers the decoder takes in.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/plugin/wire/plugin_wire.h"

using namespace platform::plugin;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  const std::vector<Answer> answers{
      Answer::Failure(Status::UnknownMethod),
      Answer::Failure(Status::Failed),
      Answer::Done(Empty{}),
      Answer::Done(true, {std::int64_t{-1}, 0.5, false}),
      Answer::Done(std::string("道具"), {Bytes{0, 1, 0xFF}, std::string()}),
      Answer::Done(Array{Array{std::int64_t{3}, std::string("x")}, Bytes{}, Array{}}, {Array{0.25, true}}),
  };
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Bytes bytes = EncodeAnswer(answers[i]).value();
    std::ofstream(folder / ("answer" + std::to_string(i)), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
