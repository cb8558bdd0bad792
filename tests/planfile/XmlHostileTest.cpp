// Plan texts come from files and from the network: a hostile one must fail
// fast, without expanding entity bombs, nesting without end, or reading any
// file or address it names.

#include <chrono>

#include "PlanfileTestUtil.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune {
namespace {

// A plan that would load, with a document type declaration in front of it
// and `objets` holding the given content.
std::string Plan(const std::string& doctype, const std::string& objets) {
  // With an empty doctype this document loads (the first test relies on that), so any failure
  // comes from the doctype or the objets content.
  return "<?xml version=\"1.0\"?>\n" + doctype +
         "\n<Ostralune><affichage><x0>0</x0><y0>0</y0><zx>0.5</zx><zy>1</zy></affichage>"
         "<plan><objets>" +
         objets + "</objets></plan></Ostralune>";
}

std::string Repeter(const std::string& motif, int n) {
  std::string texte;
  for (int i = 0; i < n; ++i) texte += motif;
  return texte;
}

// Ten levels of ten references each: 10^9 times "lol" once expanded.
std::string MilliardDeRires() {
  // Each entity refers only to the one declared before it, so the declarations are well formed and
  // the cost lies only in expanding them.
  std::string entites = "<!ENTITY lol0 \"lol\">";
  for (int i = 1; i <= 9; ++i)
    entites += "<!ENTITY lol" + std::to_string(i) + " \"" + Repeter("&lol" + std::to_string(i - 1) + ";", 10) + "\">";
  return "<!DOCTYPE Ostralune [" + entites + "]>";
}

// The outcome, the status texts, the names of the objects read, and how long reading took in
// seconds.
struct Resultat {
  bool lu;
  std::vector<std::string> statuts;
  std::vector<std::string> noms;
  double secondes;
};

// Only the LireXml call is timed, with a steady clock; names are gathered afterwards from objects
// 1 to ObjectCount.
Resultat Lire(const std::string& texte) {
  TBlomaPlan plan;
  planfile_test::StatusLog statuts(plan);
  const auto debut = std::chrono::steady_clock::now();
  const bool lu = TBlomaFichier(plan).LireXml(texte);
  const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
  Resultat r{lu, statuts.textes, {}, duree.count()};
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) r.noms.push_back(plan.Object(k).nom);
  return r;
}

TEST(XmlHostile, APlainPlanStillLoads) {
  // The predefined entity and a character reference are still decoded when there is no document
  // type.
  const Resultat r = Lire(Plan("", R"(<objet nom="a &amp; b &#233;"/>)"));
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(r.noms, std::vector<std::string>{"a & b \xC3\xA9"});
}

TEST(XmlHostile, EntityBombsAndDeepNestingFailFast) {
  // One entity of 10000 characters, used 10000 times below, would expand to 10^8 characters.
  const std::string quadratique = "<!DOCTYPE Ostralune [<!ENTITY a \"" + std::string(10000, 'A') + "\">]>";
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"billion laughs in content", Plan(MilliardDeRires(), "<objet>&lol9;</objet>")},
      {"billion laughs in an attribute", Plan(MilliardDeRires(), R"(<objet nom="&lol9;"/>)")},
      {"quadratic blow-up in an attribute", Plan(quadratique, "<objet nom=\"" + Repeter("&a;", 10000) + "\"/>")},
      {"quadratic blow-up in content", Plan(quadratique, "<objet>" + Repeter("&a;", 10000) + "</objet>")},
      {"100000-deep nesting", Plan("", Repeter("<objet>", 100000) + Repeter("</objet>", 100000))},
      {"any document type", Plan("<!DOCTYPE Ostralune>", "<objet/>")},
  };
  for (const auto& [nom, texte] : cas) {
    const Resultat r = Lire(texte);
    EXPECT_FALSE(r.lu) << nom;
    // The two-second bound checks that reading fails before doing any expansion work.
    EXPECT_LT(r.secondes, 2.0) << nom;
  }
}

TEST(XmlHostile, ExternalEntitiesAreNeverRead) {
  DossierTemporaire dossier;
  const std::string secret = (dossier / "secret.txt").string();
  // A marker file in a scratch folder; its text must never show up in a status text.
  planfile_test::EcrireOctets(secret, "MARQUEUR-SECRET");
  const std::string url = "file://" + secret;
  // File entities named by URL and by plain path, a parameter entity, an external subset, a system
  // file, and network entities and subsets.
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"file entity in content",
       Plan("<!DOCTYPE Ostralune [<!ENTITY x SYSTEM \"" + url + "\">]>", "<objet nom=\"a\">&x;</objet>")},
      {"file entity in an attribute",
       Plan("<!DOCTYPE Ostralune [<!ENTITY x SYSTEM \"" + secret + "\">]>", R"(<objet nom="&x;"/>)")},
      {"parameter entity", Plan("<!DOCTYPE Ostralune [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]>", "<objet/>")},
      {"external subset", Plan("<!DOCTYPE Ostralune SYSTEM \"" + url + "\">", "<objet/>")},
      {"/etc/passwd",
       Plan(R"(<!DOCTYPE Ostralune [<!ENTITY x SYSTEM "file:///etc/passwd">]>)", R"(<objet nom="a">&x;</objet>)")},
      {"http entity",
       Plan(R"(<!DOCTYPE Ostralune [<!ENTITY x SYSTEM "http://192.0.2.1/plan">]>)", R"(<objet nom="a">&x;</objet>)")},
      {"http subset", Plan(R"(<!DOCTYPE Ostralune SYSTEM "http://192.0.2.1/plan.dtd">)", "<objet/>")},
  };
  for (const auto& [nom, texte] : cas) {
    const Resultat r = Lire(texte);
    EXPECT_FALSE(r.lu) << nom;
    EXPECT_LT(r.secondes, 2.0) << nom;
    // Status texts are the only output checked for leaked content: the marker, or text from the
    // named system file.
    for (const std::string& s : r.statuts) {
      EXPECT_EQ(s.find("MARQUEUR"), std::string::npos) << nom;
      EXPECT_EQ(s.find("root:"), std::string::npos) << nom;
    }
  }
}

}  // namespace
}  // namespace ostralune
