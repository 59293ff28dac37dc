// The cost of putting a picture resource into a control: the first load of a picture (resource
// lookup and decoding) and a load that finds it decoded already (every hover change of a button).

#include <benchmark/benchmark.h>

#include "resources/picture_loader.h"

namespace {

// A control's Picture without the widget behind it, so only the loader is measured.
class PictureHolder final : public forms::PictureTarget {
  QPixmap GetPicture() const override { return picture_; }
  void SetPicture(const QPixmap& picture) override { picture_ = picture; }
  QPixmap picture_;
};

// Arguments: a play button (66 x 38), a large card face (92 x 122), an emoticon (85 x 85, animated).
void Ids(benchmark::internal::Benchmark* b) {
  b->Arg(179)->Arg(3)->Arg(1000);
}

void BM_LoadResPictureCached(benchmark::State& state) {
  resources::PictureState pictures;
  PictureHolder target;
  const int id = static_cast<int>(state.range(0));
  if (resources::LoadResPicture(pictures, id, "GIF", target) != 1) state.SkipWithError("no such picture");
  for (auto _ : state) benchmark::DoNotOptimize(resources::LoadResPicture(pictures, id, "GIF", target));
}
BENCHMARK(BM_LoadResPictureCached)->Apply(Ids);

void BM_LoadResPictureUncached(benchmark::State& state) {
  PictureHolder target;
  const int id = static_cast<int>(state.range(0));
  for (auto _ : state) {
    resources::PictureState pictures;  // an empty cache: the picture is decoded anew
    benchmark::DoNotOptimize(resources::LoadResPicture(pictures, id, "GIF", target));
  }
}
BENCHMARK(BM_LoadResPictureUncached)->Apply(Ids);

}  // namespace
