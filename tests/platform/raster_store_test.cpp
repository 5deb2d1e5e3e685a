#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageCache.h"
#include "platform/RasterStore.h"
#include "render_support.h"

namespace {

namespace fs = std::filesystem;

// A picture folder holding copies of the test pictures, and a store folder, both removed
// afterwards; every cache made here is a start of the game on them.
class PictureStore : public testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "zentara-pictures-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ / "images");
    for (const char* name : {"tall.svg", "bands.svg", "checker.svg"})
      fs::copy_file(fs::path(ZENTARA_TEST_DIR "/platform") / name, root_ / "images" / name);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string images() const { return (root_ / "images").string(); }
  std::string store() const { return (root_ / "store").string(); }
  std::string shipped() const { return (root_ / "shipped").string(); }
  static std::set<std::string> Files(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder, ec)) names.insert(f.path().filename());
    return names;
  }
  std::set<std::string> Stored() const { return Files(store()); }

  // One start: the pictures drawn at these sizes, then filed; returns their pixels, row by row.
  struct Drawn {
    std::string name;
    int width, height;
  };
  struct Start {
    int loads = 0, fromStore = 0;
    std::vector<std::vector<uint8_t>> pixels;
  };
  // `withShipped`: the game came with the rasterizations in shipped().
  Start Run(const std::vector<Drawn>& drawn, bool ahead = false, bool withShipped = false) {
    Start out;
    SoftwareTarget target(16, 16, images());
    platform::ImageCache& cache = target.images();
    cache.SetStore(
        std::make_unique<platform::RasterStore>(store(), withShipped ? shipped() : std::string()));
    if (ahead) {
      std::vector<platform::ImageCache::Wanted> wanted;
      for (const Drawn& d : drawn) wanted.push_back({d.name, d.width, d.height});
      cache.Prefetch(wanted);
    }
    for (const Drawn& d : drawn) {
      const platform::ImageCache::Picture* p = cache.Exact(d.name, d.width, d.height);
      EXPECT_NE(p, nullptr) << d.name;
      if (!p || !p->surface) continue;
      std::vector<uint8_t> rows;
      for (int y = 0; y < p->height; ++y) {
        const auto* row = static_cast<const uint8_t*>(p->surface->pixels) + y * p->surface->pitch;
        rows.insert(rows.end(), row, row + p->width * 4);
      }
      out.pixels.push_back(std::move(rows));
    }
    cache.StoreDecoded();
    out.loads = cache.loads();
    out.fromStore = cache.loadsFromStore();
    return out;  // the cache goes with the target, once its store has written
  }

  // Flips the bits of one byte among the pixels, past the header.
  static void Damage(const std::string& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const auto at = static_cast<std::streamoff>(fs::file_size(file) / 2);
    f.seekg(at);
    const char c = static_cast<char>(f.get());
    f.seekp(at);
    f.put(static_cast<char>(~c));
  }

  fs::path root_;
};

TEST_F(PictureStore, ALaterStartReadsWhatTheFirstRasterizedWithTheSamePixels) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when drawn");
    std::error_code ec;
    fs::remove_all(store(), ec);
    const std::vector<Drawn> drawn = {{"tall", 62, 109}, {"checker", 96, 72}};
    const Start first = Run(drawn, ahead);
    EXPECT_EQ(first.loads, 2);
    EXPECT_EQ(first.fromStore, 0);
    EXPECT_EQ(Stored(), (std::set<std::string>{"tall.raster", "checker.raster"}));

    const Start later = Run(drawn, ahead);
    EXPECT_EQ(later.loads, 2);
    EXPECT_EQ(later.fromStore, 2);
    EXPECT_EQ(later.pixels, first.pixels);
  }
}

// What the store holds is used only for the very picture file, fit and size it was made for;
// anything else, damaged or not, is rasterized as if there were no store.
TEST_F(PictureStore, AnythingButTheSamePictureAndSizeIsRasterizedAgain) {
  const Start fresh = Run({{"tall", 62, 109}});
  const std::string file = store() + "/tall.raster";
  struct Case {
    const char* what;
    void (*change)(const std::string& images, const std::string& file);
    Drawn drawn;
  } cases[] = {
      {"another size", [](const std::string&, const std::string&) {}, {"tall", 85, 150}},
      {"the picture changed",
       [](const std::string& images, const std::string&) {
         std::ofstream(images + "/tall.svg", std::ios::app) << "<!-- retouched -->\n";
       },
       {"tall", 62, 109}},
      {"the file cut short",
       [](const std::string&, const std::string& file) {
         fs::resize_file(file, fs::file_size(file) - 7);
       },
       {"tall", 62, 109}},
      {"the file's header damaged",
       [](const std::string&, const std::string& file) {
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(9);
         f.put('\x5A');
       },
       {"tall", 62, 109}},
      {"a pixel damaged",
       [](const std::string&, const std::string& file) { Damage(file); },
       {"tall", 62, 109}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove_all(store(), ec);
    fs::copy_file(fs::path(ZENTARA_TEST_DIR "/platform") / "tall.svg", images() + "/tall.svg",
                  fs::copy_options::overwrite_existing);
    Run({{"tall", 62, 109}});
    ASSERT_TRUE(fs::exists(file));
    c.change(images(), file);
    const Start again = Run({c.drawn});
    EXPECT_EQ(again.loads, 1);
    EXPECT_EQ(again.fromStore, 0);
    // And that start files its own rasterization, which the next one reads.
    EXPECT_EQ(Run({c.drawn}).fromStore, 1);
  }
  // Unchanged, the same pixels came back as at first.
  std::error_code ec;
  fs::remove_all(store(), ec);
  fs::copy_file(fs::path(ZENTARA_TEST_DIR "/platform") / "tall.svg", images() + "/tall.svg",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(Run({{"tall", 62, 109}}).pixels, fresh.pixels);
}

// The store holds the pictures of the last start only: one no longer drawn goes, and a start
// that read everything from it writes nothing.
TEST_F(PictureStore, ItKeepsTheLastStartsPicturesOnly) {
  Run({{"tall", 62, 109}, {"bands", 100, 100}});
  EXPECT_EQ(Stored(), (std::set<std::string>{"tall.raster", "bands.raster"}));
  const auto written = fs::last_write_time(store() + "/tall.raster");

  const Start next = Run({{"tall", 62, 109}, {"checker", 96, 72}});
  EXPECT_EQ(next.fromStore, 1);
  EXPECT_EQ(Stored(), (std::set<std::string>{"tall.raster", "checker.raster"}));
  EXPECT_EQ(fs::last_write_time(store() + "/tall.raster"), written) << "read, not written again";

  EXPECT_EQ(Run({{"tall", 62, 109}, {"checker", 96, 72}}).fromStore, 2);
  EXPECT_EQ(Stored(), (std::set<std::string>{"tall.raster", "checker.raster"}));
}

// What the game was shipped with is read first and never written: a start on a new install reads
// it and files nothing; a shipped file that is damaged is left alone and rasterized again, as if
// it were not there, and that rasterization is filed in the store as usual.
TEST_F(PictureStore, ShippedRasterizationsAreReadButNeverWritten) {
  const std::vector<Drawn> drawn = {{"tall", 62, 109}, {"checker", 96, 72}};
  const Start rasterized = Run(drawn);
  fs::rename(store(), shipped());
  const auto shippedFiles = Files(shipped());
  ASSERT_EQ(shippedFiles, (std::set<std::string>{"tall.raster", "checker.raster"}));

  const Start fresh = Run(drawn, true, true);
  EXPECT_EQ(fresh.fromStore, 2);
  EXPECT_EQ(fresh.pixels, rasterized.pixels);
  EXPECT_TRUE(Stored().empty()) << "a shipped picture copied into the store";

  Damage(shipped() + "/tall.raster");
  const auto damagedAt = fs::last_write_time(shipped() + "/tall.raster");
  const Start damaged = Run(drawn, true, true);
  EXPECT_EQ(damaged.loads, 2);
  EXPECT_EQ(damaged.fromStore, 1);
  EXPECT_EQ(damaged.pixels, rasterized.pixels);
  EXPECT_EQ(Stored(), (std::set<std::string>{"tall.raster"}));
  EXPECT_EQ(Files(shipped()), shippedFiles);
  EXPECT_EQ(fs::last_write_time(shipped() + "/tall.raster"), damagedAt);
  EXPECT_EQ(Run(drawn, false, true).fromStore, 2) << "the store's own file read next time";
}

}  // namespace
