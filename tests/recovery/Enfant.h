#pragma once
// The program's side of the crash tests: the real program started by
// LancerOstralune in a process of its own, either tracing walls on command
// until it is killed, or starting again after the crash and reporting what it
// offered and reopened.

#include <filesystem>
#include <string>

namespace ostralune::testing {

// The command-line roles of the test program.
inline constexpr const char* kRoleTracer = "--tracer";
inline constexpr const char* kRoleReprendre = "--reprendre";

// The tracing process's commands on its standard input, one a line; it
// answers each, and its start, with the line kPret.
inline constexpr const char* kMur = "mur";           // traces a whole wall
inline constexpr const char* kDemiMur = "demi-mur";  // starts a wall, the button held down
inline constexpr const char* kPret = "pret";

// What the processes write in their output folder.
struct TSortie {
  std::filesystem::path dossier;
  // The tracer: the journal's last entry, and the plan as it stands, after
  // each command.
  std::filesystem::path DerniereEntree() const { return dossier / "derniere-entree.xml"; }
  std::filesystem::path PlanEnCours() const { return dossier / "plan-en-cours.xml"; }
  // The restart: the plan and caption once the window is shown, and the
  // text of each dialog it opened, in order from 1.
  std::filesystem::path PlanRepris() const { return dossier / "plan-repris.xml"; }
  std::filesystem::path Titre() const { return dossier / "titre.txt"; }
  std::filesystem::path Dialogue(int rang) const { return dossier / ("dialogue-" + std::to_string(rang) + ".txt"); }
};

// Both return the program's exit code.
int Tracer(char* programme, const TSortie& sortie);
int Reprendre(char* programme, const TSortie& sortie);

}  // namespace ostralune::testing
