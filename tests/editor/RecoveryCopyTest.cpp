// The crash-recovery copy: every journalled edit of the user's own plan
// reaches the disk, enciphered, written off the user's path, and a copy that
// cannot be written never costs an edit nor the copy written before.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "EditorFixture.h"
#include "common/FichierOctets.h"
#include "common/uCommun.h"
#include "support/DossierDonneesTemporaire.h"

namespace ostralune::testing {
namespace {

namespace fs = std::filesystem;

class RecoveryCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder = dir_.path().toStdString() + "/";
    DossierDonneesTemporaire::Changer(folder);
  }
  std::string CopyPath() const { return folder + "LastUndo.plan"; }
  // The copy once its writer is done.
  std::string ReadCopy() {
    f.editor->WaitForRecoveryCopy();
    return LireFichierOctets(CopyPath());
  }
  bool CopyExists() {
    f.editor->WaitForRecoveryCopy();
    return fs::exists(CopyPath());
  }
  std::string LastSnapshot() { return f.editor->Journal.Snapshot(f.editor->Journal.Count() - 1); }
  // One traced wall per call, each further down the view.
  void Edit() {
    const int y = 100 + 40 * static_cast<int>(f.editor->Journal.Count());
    f.Key(Qt::Key_M);
    f.Drag(QPoint(600, y), QPoint(800, y));
  }
  std::vector<std::string> FolderEntries() {
    f.editor->WaitForRecoveryCopy();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  QTemporaryDir dir_;
  DossierDonneesTemporaire donnees_{""};
  EditorFixture f;
  std::string folder;
};

TEST_F(RecoveryCopy, HoldsTheLastSnapshotEnciphered) {
  f.editor->PlanFile.CleChiffrement = "une autre phrase";
  Edit();
  Edit();
  ASSERT_EQ(f.editor->Journal.Count(), 2u);
  const std::string bytes = ReadCopy();
  EXPECT_NE(bytes.substr(0, 5), "<?xml");
  EXPECT_EQ(Dechiffrer(bytes, "une autre phrase"), LastSnapshot());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LastUndo.plan"});
}

TEST_F(RecoveryCopy, IsNotRewrittenByUndoButByTheNextEdit) {
  Edit();
  Edit();
  const std::string afterTwo = ReadCopy();
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(f.editor->Journal.Count(), 1u);
  EXPECT_EQ(ReadCopy(), afterTwo);
  Edit();
  EXPECT_EQ(Dechiffrer(ReadCopy()), LastSnapshot());
}

struct OwnerCase {
  const char* name;
  const char* creator;
  const char* login;  // nullptr: no login setting to read
  bool written;
};

class RecoveryCopyOwner : public RecoveryCopy, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RecoveryCopyOwner, IsWrittenOnlyForTheUsersOwnPlans) {
  const OwnerCase& c = GetParam();
  f.editor->PlanInfo.LoginCree = c.creator;
  if (c.login) f.editor->SettingsLogin = [login = std::string(c.login)] { return login; };
  Edit();
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
  EXPECT_EQ(CopyExists(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Creators, RecoveryCopyOwner,
                         ::testing::Values(OwnerCase{"NewPlan", "", "marie", true},
                                           OwnerCase{"TheUsersOwn", "paul", "paul", true},
                                           OwnerCase{"AnotherUsers", "paul", "marie", false},
                                           OwnerCase{"AnotherUsersWhileLoggedOut", "paul", "", false},
                                           OwnerCase{"NoLoginSetting", "paul", nullptr, false}),
                         CaseName());

TEST_F(RecoveryCopy, AFolderThatCannotBeWrittenStillLetsEditsAndUndoWork) {
  // A folder inside a plain file can be neither created nor written, even
  // by root.
  std::ofstream(folder + "plain") << "x";
  DossierDonneesTemporaire::Changer(folder + "plain/data/");
  Edit();
  const std::string afterOne = f.editor->PlanFile.EcrireXml();
  Edit();
  ASSERT_EQ(f.editor->Journal.Count(), 2u);
  f.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.editor->PlanFile.EcrireXml(), afterOne);
  EXPECT_EQ(f.editor->Journal.Count(), 1u);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plain"});
}

// Files of this process may not grow past `bytes` while it lives; writes
// beyond fail with EFBIG instead of raising SIGXFSZ. Root is bound too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(RecoveryCopy, AFailedWriteKeepsThePreviousCopyWhole) {
  Edit();
  const std::string first = ReadCopy();
  {
    const FileSizeLimit limit(first.size());
    Edit();
    f.editor->WaitForRecoveryCopy();  // written while the limit holds
  }
  ASSERT_EQ(f.editor->Journal.Count(), 2u);
  ASSERT_GT(LastSnapshot().size(), first.size());  // so the second copy could not be written
  EXPECT_EQ(ReadCopy(), first);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"LastUndo.plan"});
  // Once the disk takes it again, the copy catches up.
  Edit();
  EXPECT_EQ(Dechiffrer(ReadCopy()), LastSnapshot());
}

// The writer always ends on the newest state it was handed, and what is
// pending when it goes is still written.
TEST(EcrivainSecours, WritesTheNewestStateAndWhatIsPendingAtTheEnd) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("copie").toStdString();
  {
    TEcrivainSecours writer;
    for (int i = 0; i < 200; ++i) writer.Deposer(path, "<plan>" + std::to_string(i) + "</plan>", "cle");
    writer.Attendre();
    EXPECT_EQ(Dechiffrer(LireFichierOctets(path), "cle"), "<plan>199</plan>");
    writer.Deposer(path, "<plan>dernier</plan>", "cle");
  }
  EXPECT_EQ(Dechiffrer(LireFichierOctets(path), "cle"), "<plan>dernier</plan>");
}

}  // namespace
}  // namespace ostralune::testing
