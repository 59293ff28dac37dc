// Writes the plug-in answer fuzzer's seeds: well-formed answers of every status and every kind of
// value, so the fuzzer starts from answers the decoder takes in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/plugin/wire/plugin_wire.h"
#include "seed_files.h"

using namespace platform::plugin;

int main(int argc, char** argv) {
  const auto base = fuzz::seeds::BaseFolder(argc, argv);
  if (!base) return 2;
  const std::vector<Answer> answers{
      Answer::Failure(Status::UnknownMethod),
      Answer::Failure(Status::Failed),
      Answer::Done(Empty{}),
      Answer::Done(true, {std::int64_t{-1}, 0.5, false}),
      Answer::Done(std::string("道具"), {Bytes{0, 1, 0xFF}, std::string()}),
      Answer::Done(Array{Array{std::int64_t{3}, std::string("x")}, Bytes{}, Array{}}, {Array{0.25, true}}),
  };
  const auto folder = fuzz::seeds::FreshFolder(*base / "fuzz_plugin_answer");
  for (std::size_t i = 0; i < answers.size(); ++i)
    fuzz::seeds::Write(folder, "answer" + std::to_string(i), EncodeAnswer(answers[i]).value());
  return 0;
}
