// The pictures of a plan opened in the window: the plan opens at once and
// its pictures show as they arrive, keys whose pictures cannot be had stay
// in the plan and its saves, and a broken picture is asked for again.
#include <gtest/gtest.h>

#include <chrono>

#include "MainWindowFixture.h"
#include "common/FichierOctets.h"
#include "common/Identite.h"
#include "support/ServeurImages.h"

namespace ostralune::testing {
namespace {

using Envoi = ServeurImages::Envoi;

// Two chairs share a key; the table has none.
const std::vector<std::string> kKeys = {"chaise", "chaise", "", "canape-12", "lit_double"};

std::vector<std::string> Keys(const TBlomaPlan& plan) {
  std::vector<std::string> keys;
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) keys.push_back(plan.Object(k).cle);
  return keys;
}

std::string RedPicture() { return LireFichierOctets(OSTRALUNE_TEST_DATA "/red_picture.png"); }

class ObjectPictures : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    if (!oldService_.empty()) UrlService = oldService_;
  }
  // The window, its service being the picture server.
  void StartWithPictures() {
    Start();
    oldService_ = std::exchange(UrlService, pictures.Adresse());
  }
  void Open() {
    prompts().openFiles = {OSTRALUNE_TEST_DATA "/objects_with_picture_keys.Ostralune"};
    window->vmlOuvrirOfflineClick();
  }
  bool Shown(std::initializer_list<int32_t> objects) const {
    for (const int32_t k : objects)
      if (Editor().Plan.Object(k).picture == nullptr) return false;
    return true;
  }

  ServeurImages pictures;

 private:
  std::string oldService_;
};

TEST_F(ObjectPictures, APlanOpensAtOnceAndItsPicturesFollow) {
  StartWithPictures();
  for (const char* key : {"chaise", "canape-12", "lit_double"})
    pictures.Servir(key, {RedPicture(), 200, Envoi::Entier, std::chrono::milliseconds(1500)});
  Open();
  ASSERT_EQ(Keys(Editor().Plan), kKeys);
  EXPECT_EQ(pictures.Envoyees(), 0) << "the plan did not wait for its pictures";
  EXPECT_FALSE(Shown({1}));

  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown({1, 2, 4, 5}); }, 30000));
  EXPECT_EQ(Editor().Plan.Objects[3].picture, nullptr);
  EXPECT_EQ(pictures.Telechargements("chaise"), 1) << "two chairs, one picture";
  EXPECT_EQ(Editor().Journal.Count(), 1u) << "a picture arriving is no edit";
  EXPECT_FALSE(window->PlanModifie());
}

TEST_F(ObjectPictures, KeysWhosePicturesCannotBeHadAreSavedWithThePlan) {
  StartWithPictures();  // the service knows none of the keys
  Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.Adresses() == 3; }, 30000));
  const std::string copy = (Base() / "copie.Ostralune").string();
  prompts().saveFiles = {copy};
  ASSERT_TRUE(window->vmlEnregistrerSousOfflineClick());
  TBlomaPlan saved;
  ASSERT_TRUE(TBlomaFichier(saved).ChargerFichier(copy));
  EXPECT_EQ(Keys(saved), kKeys);
}

TEST_F(ObjectPictures, ABrokenPictureIsNotKeptAndIsAskedForAgain) {
  StartWithPictures();
  pictures.Servir("chaise", {RedPicture(), 200, Envoi::Coupe});
  pictures.Servir("canape-12", {RedPicture()});
  pictures.Servir("lit_double", {"<html>pas une image</html>"});
  Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown({4}) && pictures.Envoyees() == 3; }, 30000));
  EXPECT_FALSE(Shown({1})) << "cut off";
  EXPECT_FALSE(Shown({5})) << "not an image";

  pictures.Servir("chaise", {RedPicture()});
  pictures.Servir("lit_double", {RedPicture()});
  // Each open asks again for what is missing; a fetch still ending is not
  // asked twice, so the user may need more than one.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        Open();
        return Shown({1, 2, 5});
      },
      30000));
  EXPECT_EQ(LireFichierOctets(DossierCache + "chaise.img"), RedPicture());
  EXPECT_EQ(pictures.Telechargements("lit_double"), 2);
}

}  // namespace
}  // namespace ostralune::testing
