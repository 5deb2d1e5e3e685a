// Cost of one flush of the preference store: a game-sized save (the economy writes about 40
// keys, most of them amount texts) and a flush with nothing changed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/PreferenceStore.h"

namespace {

std::string TempPath() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "zentara-bench-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) return {};
  return tmpl + "/prefs.db";
}

void BM_SaveChangedKeys(benchmark::State& state) {
  const std::string path = TempPath();
  const int keys = static_cast<int>(state.range(0));
  {
    engine::PreferenceStore store(path);
    int g = 0;
    for (auto _ : state) {
      ++g;
      for (int i = 0; i < keys; ++i) {
        store.SetString("Amount_" + std::to_string(i), std::to_string(g * 1.37));
      }
      store.SetInt("Lvl", g);
      if (!store.Save()) state.SkipWithError("save failed");
    }
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_SaveNothingChanged(benchmark::State& state) {
  const std::string path = TempPath();
  {
    engine::PreferenceStore store(path);
    store.SetInt("Lvl", 1);
    store.Save();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveNothingChanged);

}  // namespace
