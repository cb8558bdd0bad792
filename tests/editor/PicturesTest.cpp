// Object pictures come from the cache folder, or once from the service into
// the cache, and only a whole image is cached; a plan read never waits for a
// missing picture, which shows on arrival on every object of its key; bad
// object numbers or keys change nothing, and no key reaches a file outside
// the cache.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <filesystem>

#include "EditorFixture.h"
#include "common/FichierOctets.h"
#include "render/ObjectPicture.h"
#include "support/DossierDonneesTemporaire.h"

namespace ostralune::testing {
namespace {

namespace fs = std::filesystem;

// A plain red fill, so one pixel tells a drawn picture from the white background.
QImage Filled(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

bool SavePng(const std::string& path, int w, int h) { return Filled(w, h).save(QString::fromStdString(path), "PNG"); }

// PNG bytes in memory, as the fake service serves them.
std::string PngBytes(int w, int h) {
  const QImage image = Filled(w, h);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder = dir_.path().toStdString() + "/";
    cache = folder + "cache/";
    // The data folder is switched to the temporary one, and the cache is expected at folder +
    // "cache/".
    DossierDonneesTemporaire::Changer(folder);
    // Objects 1 and 2 start with no key and no picture.
    f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
    f.Plan().AddObject(14000, 10000, 600, 600, 0, 0, 1, "", "");
    // The fake service records each key and answers with `address`, which a test may change before
    // calling.
    f.editor->PictureAddress = [this](const std::string& key) {
      addressRequests.push_back(key);
      return address;
    };
    // Each download is recorded, and the answer is whatever `served` holds at call time.
    f.editor->Download = [this](const std::string& from) {
      downloads.push_back(from);
      return served;
    };
    f.editor->OnPictureMissing = [this](const std::string& key) { missing.push_back(key); };
    // The plan's request for a picture goes to the editor, so objects added with a key reach the
    // editor's cache logic.
    f.Plan().OnPictureNeeded = [this](int32_t object, const std::string& key) { f.editor->PictureNeeded(object, key); };
  }
  const TObjet& Object(int32_t k) { return f.Plan().Object(k); }
  QSize PictureSize(int32_t k) {
    // PictureImage can give null; an empty QSize then stands for "no picture".
    const QImage* image = PictureImage(Object(k).picture.get());
    return image ? image->size() : QSize();
  }
  // Every file under the data folder, relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Walks every folder, and the sorted names make lists from two moments comparable. Only names
    // are listed, so only files added or removed show.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // dir_ is declared first, so it is destroyed last, after the editor and the data folder setting.
  QTemporaryDir dir_;
  DossierDonneesTemporaire donnees_{""};
  EditorFixture f;
  std::string folder, cache;
  std::string address = "https://pictures.test/chaise.png";
  std::string served = PngBytes(8, 5);
  std::vector<std::string> addressRequests, downloads, missing;
};

TEST_F(Pictures, ACachedFileIsUsedWithoutAskingTheService) {
  fs::create_directories(cache);
  // A key's cache file is the key followed by ".img".
  ASSERT_TRUE(SavePng(cache + "chaise.img", 4, 3));
  f.editor->AttachObjectPicture(2, "chaise");
  EXPECT_EQ(PictureSize(2), QSize(4, 3));
  EXPECT_EQ(Object(2).cle, "chaise");
  // Only the object named in the call receives a picture.
  EXPECT_EQ(Object(1).picture, nullptr);
  EXPECT_TRUE(addressRequests.empty());
  EXPECT_TRUE(downloads.empty());
}

TEST_F(Pictures, AMissingFileIsDownloadedIntoTheCacheOnce) {
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(addressRequests, std::vector<std::string>{"chaise"});
  EXPECT_EQ(downloads, std::vector<std::string>{address});
  // The downloaded bytes are stored unchanged.
  EXPECT_EQ(LireFichierOctets(cache + "chaise.img"), served);
  EXPECT_EQ(PictureSize(1), QSize(8, 5));
  EXPECT_EQ(Object(1).cle, "chaise");

  // The second object with the same key reads the cache file written by the first call, so neither
  // count grows.
  f.editor->AttachObjectPicture(2, "chaise");
  EXPECT_EQ(addressRequests.size(), 1u);
  EXPECT_EQ(downloads.size(), 1u);
  EXPECT_EQ(PictureSize(2), QSize(8, 5));
}

// What an older version cached from a broken download is no picture: it is
// fetched again and replaced.
TEST_F(Pictures, ACacheFileThatIsNoImageIsFetchedAgain) {
  fs::create_directories(cache);
  // The file exists but holds bytes that are no image.
  RemplacerFichier(cache + "chaise.img", "pas une image");
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(downloads, std::vector<std::string>{address});
  EXPECT_EQ(PictureSize(1), QSize(8, 5));
  // The bad file is overwritten with the good download.
  EXPECT_EQ(LireFichierOctets(cache + "chaise.img"), served);
}

struct IgnoredCase {
  const char* name;
  int32_t object;
  const char* key;
};

// Combines the shared setup with a table of ignored calls.
class PicturesIgnored : public Pictures, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(PicturesIgnored, LeaveObjectsCacheAndServiceAlone) {
  const IgnoredCase& c = GetParam();
  // A picture lying just outside the cache, where "../x" would lead.
  fs::create_directories(cache);
  // cache + "../x.img" would reach this file, so reading it would give object 1 a picture.
  ASSERT_TRUE(SavePng(folder + "x.img", 2, 2));
  // Any file written or removed anywhere under the data folder will show in the comparison below.
  const std::vector<std::string> before = Files();
  f.editor->AttachObjectPicture(c.object, c.key);
  for (int32_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(Object(k).picture, nullptr);
    EXPECT_EQ(Object(k).cle, "");
  }
  // No file was added or removed, inside the cache or outside it.
  EXPECT_EQ(Files(), before);
  // Bad calls stop before the service is asked for an address.
  EXPECT_TRUE(addressRequests.empty());
}

// Object 3 is above the two objects present; each key case contains a path separator or is a
// parent reference.
INSTANTIATE_TEST_SUITE_P(Calls, PicturesIgnored,
                         ::testing::Values(IgnoredCase{"EmptyKey", 1, ""}, IgnoredCase{"ObjectZero", 0, "chaise"},
                                           IgnoredCase{"ObjectAboveTheCount", 3, "chaise"},
                                           IgnoredCase{"ParentFolder", 1, "../x"},
                                           IgnoredCase{"SubFolder", 1, "sous/x"},
                                           IgnoredCase{"BackslashParent", 1, "..\\x"}, IgnoredCase{"DotDot", 1, ".."}),
                         CaseName());

struct ServiceCase {
  const char* name;
  const char* address;
  std::string served;
};

class PicturesFromAFailingService : public Pictures, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(PicturesFromAFailingService, LeaveTheObjectWithoutAPictureUntilAGoodAnswer) {
  const ServiceCase& c = GetParam();
  address = c.address;
  served = c.served;
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(Object(1).picture, nullptr);
  EXPECT_EQ(Object(1).cle, "");
  // With no address there is nothing to download from.
  if (address.empty()) {
    EXPECT_TRUE(downloads.empty());
  }
  // After any of these failures no cache file exists, so nothing partial is kept.
  EXPECT_FALSE(fs::exists(cache + "chaise.img")) << "only a whole image is cached";

  // Good answers are restored. The retry succeeds, so a failure is not remembered.
  address = "https://pictures.test/chaise.png";
  served = PngBytes(8, 5);
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(PictureSize(1), QSize(8, 5));
  EXPECT_EQ(Object(1).cle, "chaise");
}

// CutOffImage serves the first 40 bytes of a valid PNG.
INSTANTIATE_TEST_SUITE_P(Answers, PicturesFromAFailingService,
                         ::testing::Values(ServiceCase{"NoAddress", "", PngBytes(8, 5)},
                                           ServiceCase{"NoData", "https://pictures.test/a.png", ""},
                                           ServiceCase{"NotAnImage", "https://pictures.test/a.png", "pas une image"},
                                           ServiceCase{"CutOffImage", "https://pictures.test/a.png",
                                                       PngBytes(8, 5).substr(0, 40)}),
                         CaseName());

struct CacheCase {
  const char* name;
  std::string cached;  // the cache file's bytes; empty: no file
  bool shown;
};

class PicturesOfAPlanRead : public Pictures, public ::testing::WithParamInterface<CacheCase> {};

// The document keeps the key; the picture comes from the cache at once, or
// is asked for in the background, never through the waiting path.
TEST_P(PicturesOfAPlanRead, ComeFromTheCacheOrAreAskedForWithoutWaiting) {
  const CacheCase& c = GetParam();
  // An empty string means no cache file is written.
  if (!c.cached.empty()) {
    fs::create_directories(cache);
    RemplacerFichier(cache + "chaise.img", c.cached);
  }
  // The key goes in as the last argument, as when a plan is read. The new object is number 3.
  f.Plan().AddObject(6000, 6000, 600, 600, 0, 0, 1, "", "chaise");
  EXPECT_EQ(Object(3).cle, "chaise");
  // A good cache file gives its 4 by 3 picture at once.
  EXPECT_EQ(PictureSize(3), c.shown ? QSize(4, 3) : QSize());
  // Without a usable cache file, the key is reported as missing once.
  EXPECT_EQ(missing, c.shown ? std::vector<std::string>{} : std::vector<std::string>{"chaise"});
  // The read path never asks the service, whether the file was found or not.
  EXPECT_TRUE(addressRequests.empty());
  EXPECT_TRUE(downloads.empty());
}

INSTANTIATE_TEST_SUITE_P(Cache, PicturesOfAPlanRead,
                         ::testing::Values(CacheCase{"Cached", PngBytes(4, 3), true}, CacheCase{"Missing", "", false},
                                           CacheCase{"NotAnImage", "pas une image", false},
                                           CacheCase{"CutOff", PngBytes(4, 3).substr(0, 40), false}),
                         CaseName());

TEST_F(Pictures, AnArrivingPictureShowsOnEveryObjectOfItsKey) {
  f.Plan().ShowObjects = true;
  f.Plan().AddObject(6000, 6000, 600, 600, 0, 0, 1, "", "chaise");
  f.Plan().AddObject(7000, 6000, 600, 600, 0, 0, 1, "", "table");
  f.Plan().AddObject(8000, 7000, 600, 600, 0, 0, 1, "", "chaise");
  // The key "chaise" is reported twice, once for each object that needs it.
  EXPECT_EQ(missing, (std::vector<std::string>{"chaise", "table", "chaise"}));
  // Meanwhile the user deletes the first chair, which renumbers the last,
  // and copies that one.
  f.Plan().DeleteObject(3);
  ASSERT_TRUE(f.Plan().DuplicateObject(3));
  f.editor->Repaint();
  const size_t entries = f.editor->Journal.Count();
  // The second chair's centre, where a white pixel shows that no picture is drawn yet.
  const QPoint chair = f.At({8000, 7000});
  ASSERT_EQ(f.editor->grab().toImage().pixel(chair), QColor(Qt::white).rgb());

  fs::create_directories(cache);
  ASSERT_TRUE(SavePng(cache + "chaise.img", 8, 5));
  // The file is already in the cache when the arrival is announced.
  f.editor->PictureArrived("chaise");
  // Both chairs get the picture: the renumbered one and its copy.
  for (const int32_t k : {3, 5}) EXPECT_EQ(PictureSize(k), QSize(8, 5)) << k;
  for (const int32_t k : {1, 2, 4}) EXPECT_EQ(Object(k).picture, nullptr) << k;
  // A picture arriving changes what is drawn, not the plan, so the journal stays as it was.
  EXPECT_EQ(f.editor->Journal.Count(), entries) << "the plan itself did not change";
  // Red at the chair's centre shows the view was painted again as the picture arrived.
  EXPECT_EQ(f.editor->grab().toImage().pixel(chair), QColor(Qt::red).rgb()) << "shown at once";
}

}  // namespace
}  // namespace ostralune::testing
