// The plan text's two readers, the plan file and the index lists.

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Cibles.h"
#include "common/uCommun.h"
#include "plan/uBlomaMath.h"
#include "planfile/PlanTexte.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::fuzz {

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

std::string Texte(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// A plan's tables are allocated at full capacity: megabytes that a new plan
// per input would spend most of the run faulting in. The targets reuse a
// few, set back member by member to the state of a new plan (the wall index
// and the walls' measures are set only while a plan is read or measured).
static_assert(sizeof(TBlomaPlan) == 424, "TBlomaPlan changed: set its new members back in PlanNeuf");
TBlomaPlan& PlanNeuf(size_t numero) {
  static const auto neuf = std::make_unique<TBlomaPlan>();
  static std::array<std::unique_ptr<TBlomaPlan>, 3> plans;
  auto& plan = plans.at(numero);
  if (!plan) plan = std::make_unique<TBlomaPlan>();
  TBlomaPlan& p = *plan;
  const TBlomaPlan& n = *neuf;
  p.OnStatusText = n.OnStatusText;
  p.OnPictureNeeded = n.OnPictureNeeded;
  p.x0 = n.x0;
  p.y0 = n.y0;
  p.ViewWidth = n.ViewWidth;
  p.ViewHeight = n.ViewHeight;
  p.zx = n.zx;
  p.zy = n.zy;
  p.HandleSize = n.HandleSize;
  p.SelIndex = n.SelIndex;
  p.SelKind = n.SelKind;
  p.GuideX = n.GuideX;
  p.GuideY = n.GuideY;
  p.MeasureStart = n.MeasureStart;
  p.MeasureEnd = n.MeasureEnd;
  p.DefaultThickness = n.DefaultThickness;
  p.ShowDimensions = n.ShowDimensions;
  p.ShowProblems = n.ShowProblems;
  p.ShowRooms = n.ShowRooms;
  p.ShowRoomNames = n.ShowRoomNames;
  p.ShowRoomSurfaces = n.ShowRoomSurfaces;
  p.ShowObjects = n.ShowObjects;
  p.ShowObjectNames = n.ShowObjectNames;
  p.CornerCount = n.CornerCount;
  p.Corners = n.Corners;
  p.WallCount = n.WallCount;
  p.Walls = n.Walls;
  p.OpeningCount = n.OpeningCount;
  p.Openings = n.Openings;
  p.OutlinePoints = n.OutlinePoints;
  p.RoomCount = n.RoomCount;
  p.Rooms = n.Rooms;
  p.RoomNames = n.RoomNames;
  p.RoomKinds = n.RoomKinds;
  p.RoomColours = n.RoomColours;
  p.TotalSurface = n.TotalSurface;
  p.ObjectCount = n.ObjectCount;
  for (TObjet& objet : p.Objects) objet = TObjet{};  // pictures are not copied
  p.LastGroup = n.LastGroup;
  return p;
}

// A plan that reads must read again once written: otherwise saving it would
// lose the user's work.
void RelireEcrit(const TBlomaFichier& fichier) {
  const std::string ecrit = fichier.EcrireXml();
  try {
    if (!TBlomaFichier(PlanNeuf(1)).LireXml(ecrit)) Echec("le plan écrit se relit");
  } catch (const std::exception&) {
    Echec("le plan écrit se relit sans exception");
  }
}

// LireXml's answer; its documented refusals of the line format read as false.
bool Lire(TBlomaFichier& fichier, const std::string& texte) {
  try {
    return fichier.LireXml(texte);
  } catch (const std::invalid_argument&) {
    return false;
  } catch (const std::out_of_range&) {
    return false;
  }
}

void LireEtRelire(const std::string& texte) {
  TBlomaFichier fichier(PlanNeuf(0));
  if (Lire(fichier, texte)) RelireEcrit(fichier);
}

// One file per process, so that parallel fuzzers and tests never share it.
class FichierDuProcessus {
 public:
  FichierDuProcessus()
      : chemin_(
            (std::filesystem::temp_directory_path() / ("ostralune-fuzz-" + std::to_string(::getpid()) + ".Ostralune"))
                .string()) {}
  ~FichierDuProcessus() {
    std::error_code ignoree;
    std::filesystem::remove(chemin_, ignoree);
  }
  const std::string& Chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

bool Charger(const std::string& octets) {
  static const FichierDuProcessus fichier;
  RemplacerFichier(fichier.Chemin(), octets);
  TBlomaFichier lecteur(PlanNeuf(0));
  try {
    return lecteur.ChargerFichier(fichier.Chemin());
  } catch (const std::invalid_argument&) {
    return false;
  } catch (const std::out_of_range&) {
    return false;
  }
}

}  // namespace

int FuzzLireXml(const uint8_t* data, size_t size) {
  std::string texte = Texte(data, size);
  if (!planfile::CommenceParXml(texte)) texte.insert(0, kDeclaration);
  LireEtRelire(texte);
  return 0;
}

int FuzzLireAncien(const uint8_t* data, size_t size) {
  std::string texte = Texte(data, size);
  if (planfile::CommenceParXml(texte)) texte.insert(0, "\r\n");
  LireEtRelire(texte);
  return 0;
}

int FuzzChargerFichier(const uint8_t* data, size_t size) {
  const std::string octets = Texte(data, size);
  // The cipher keeps the length and undoes itself, whatever the bytes.
  const std::string clair = Dechiffrer(octets);
  if (clair.size() != octets.size() || Chiffrer(clair) != octets) Echec("Chiffrer défait Dechiffrer");
  // The bytes as a file holds them, then as the plain text of an
  // enciphered file, which the fuzzer could never write itself.
  Charger(octets);
  const std::string chiffre = Chiffrer(octets);
  if (!planfile::CommenceParXml(chiffre)) {
    TBlomaFichier fichier(PlanNeuf(2));
    if (Charger(chiffre) != Lire(fichier, octets)) Echec("un fichier chiffré se lit comme son texte");
  }
  return 0;
}

int FuzzTexteListe(const uint8_t* data, size_t size) {
  TIndexList liste;
  try {
    liste = TextToList(Texte(data, size));
  } catch (const std::out_of_range&) {
    return 0;  // more entries than a list holds
  }
  if (liste.Count() >= TIndexList::kCapacity) return 0;
  // "(n),a,b": the count reads as 0, then every entry comes back.
  const TIndexList relue = TextToList(ListToText(liste));
  if (relue.Count() != liste.Count() + 1 || relue[1] != 0) Echec("ListToText se relit");
  for (int i = 1; i <= liste.Count(); ++i)
    if (relue[i + 1] != liste[i]) Echec("ListToText se relit entrée par entrée");
  return 0;
}

}  // namespace ostralune::fuzz
