// Object pictures come from the cache folder, or once from the service into
// the cache; bad object numbers or keys change nothing, and no key reaches a
// file outside the cache.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <filesystem>

#include "EditorFixture.h"
#include "app/FichierOctets.h"
#include "render/ObjectPicture.h"

namespace ostralune::testing {
namespace {

namespace fs = std::filesystem;

QImage Filled(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

bool SavePng(const std::string& path, int w, int h) { return Filled(w, h).save(QString::fromStdString(path), "PNG"); }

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
    f.editor->DataFolder = folder;
    f.Plan().AddObject(12000, 10000, 600, 600, 0, 0, 1, "", "");
    f.Plan().AddObject(14000, 10000, 600, 600, 0, 0, 1, "", "");
    f.editor->PictureAddress = [this](const std::string& key) {
      addressRequests.push_back(key);
      return address;
    };
    f.editor->Download = [this](const std::string& from) {
      downloads.push_back(from);
      return served;
    };
  }
  const TObjet& Object(int32_t k) { return f.Plan().Objects[static_cast<size_t>(k)]; }
  QSize PictureSize(int32_t k) {
    const QImage* image = PictureImage(Object(k).picture.get());
    return image ? image->size() : QSize();
  }
  // Every file under the data folder, relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir dir_;
  EditorFixture f;
  std::string folder, cache;
  std::string address = "https://pictures.test/chaise.png";
  std::string served = PngBytes(8, 5);
  std::vector<std::string> addressRequests, downloads;
};

TEST_F(Pictures, ACachedFileIsUsedWithoutAskingTheService) {
  fs::create_directories(cache);
  ASSERT_TRUE(SavePng(cache + "chaise.img", 4, 3));
  f.editor->AttachObjectPicture(2, "chaise");
  EXPECT_EQ(PictureSize(2), QSize(4, 3));
  EXPECT_EQ(Object(2).cle, "chaise");
  EXPECT_EQ(Object(1).picture, nullptr);
  EXPECT_TRUE(addressRequests.empty());
  EXPECT_TRUE(downloads.empty());
}

TEST_F(Pictures, AMissingFileIsDownloadedIntoTheCacheOnce) {
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(addressRequests, std::vector<std::string>{"chaise"});
  EXPECT_EQ(downloads, std::vector<std::string>{address});
  EXPECT_EQ(LireFichierOctets(cache + "chaise.img"), served);
  EXPECT_EQ(PictureSize(1), QSize(8, 5));
  EXPECT_EQ(Object(1).cle, "chaise");

  f.editor->AttachObjectPicture(2, "chaise");
  EXPECT_EQ(addressRequests.size(), 1u);
  EXPECT_EQ(downloads.size(), 1u);
  EXPECT_EQ(PictureSize(2), QSize(8, 5));
}

struct IgnoredCase {
  const char* name;
  int32_t object;
  const char* key;
};

class PicturesIgnored : public Pictures, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(PicturesIgnored, LeaveObjectsCacheAndServiceAlone) {
  const IgnoredCase& c = GetParam();
  // A picture lying just outside the cache, where "../x" would lead.
  fs::create_directories(cache);
  ASSERT_TRUE(SavePng(folder + "x.img", 2, 2));
  const std::vector<std::string> before = Files();
  f.editor->AttachObjectPicture(c.object, c.key);
  for (int32_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(Object(k).picture, nullptr);
    EXPECT_EQ(Object(k).cle, "");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(addressRequests.empty());
}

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

TEST_P(PicturesFromAFailingService, LeaveTheObjectWithoutAPicture) {
  const ServiceCase& c = GetParam();
  address = c.address;
  served = c.served;
  f.editor->AttachObjectPicture(1, "chaise");
  EXPECT_EQ(Object(1).picture, nullptr);
  EXPECT_EQ(Object(1).cle, "");
  if (address.empty()) {
    EXPECT_TRUE(downloads.empty());
  }
  if (served.empty()) {
    EXPECT_FALSE(fs::exists(cache + "chaise.img"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, PicturesFromAFailingService,
                         ::testing::Values(ServiceCase{"NoAddress", "", PngBytes(8, 5)},
                                           ServiceCase{"NoData", "https://pictures.test/a.png", ""},
                                           ServiceCase{"NotAnImage", "https://pictures.test/a.png", "pas une image"}),
                         CaseName());

}  // namespace
}  // namespace ostralune::testing
